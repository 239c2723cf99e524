/*
 * Runs the visible countdown of four pop-ups and fills the headers of two of them. A reset goes
 * through start(), which sets the pop-up's flag in active_ and writes the full count through
 * view(); the Ready methods reset first and then lay their own header content over it. From then
 * on update(), driven by the frame clock, rewrites each active count from the state's deadline and
 * the server time, and clears the flag once the deadline has passed. slotOf(), view() and kCounted
 * have to cover the same types.
 */
#include "client/match/game_manager_ui_helper.h"

#include "client/match/game_manager.h"
#include "protocol/numbers.h"

namespace match {
namespace {

constexpr int kCountFrom = 20;
constexpr const char* kSeconds = " ثانیه";

// Index into active_, in the order noted at its declaration. A type without a case gets 3, and
// view() falls back to type12 for it, so flag and view still belong together.
std::size_t slotOf(PopupType type) {
    switch (type) {
        case PopupType::targetChoice:
            return 0;
        case PopupType::exchangePicker:
            return 1;
        case PopupType::newTurnMenu:
            return 2;
        case PopupType::decisionBoard:
            return 3;
    }
    return 3;
}

constexpr PopupType kCounted[] = {PopupType::targetChoice, PopupType::exchangePicker,
                                  PopupType::newTurnMenu, PopupType::decisionBoard};

/// Element `index` of `pictures`, element 0 when `index` is outside; "" for none.
std::string pictureAt(const std::vector<std::string>& pictures, int index) {
    if (pictures.empty())
        return {};
    // The index comes from a seat record, where it is checked only for not being negative, so it
    // can lie past the end: with 3 pictures, index 5 gives element 0.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size())
        index = 0;
    return pictures[static_cast<std::size_t>(index)];
}

}  // namespace

bool GameManagerUIHelper::active(PopupType type) const {
    return active_[slotOf(type)];
}

CountdownView& GameManagerUIHelper::view(PopupType type) {
    MatchPopups& p = owner_.popups_;
    switch (type) {
        case PopupType::targetChoice:
            return p.type7;
        case PopupType::exchangePicker:
            return p.type9;
        case PopupType::newTurnMenu:
            return p.type10;
        case PopupType::decisionBoard:
            return p.type12;
    }
    return p.type12;
}

// Shows 20 and a full slider until update() finds a usable deadline. update() computes its number
// from that deadline; it does not count _type1Timer down.
void GameManagerUIHelper::start(PopupType type) {
    _type1Timer = kCountFrom;
    active_[slotOf(type)] = true;
    CountdownView& v = view(type);
    v.slider = 1;
    v.text = std::to_string(_type1Timer) + kSeconds;
}

// Wipes the action text of the previous use, so a caller sets its own text after this call. The
// number is first the acting player's; fillHeader() replaces it with the local player's.
void GameManagerUIHelper::ResetType7() {
    start(PopupType::targetChoice);
    owner_.popups_.type7Header.actionName.clear();
    owner_.popups_.type7Header.number =
        owner_.state_.GetIndexOfUser(owner_.state_.hUserLastTurnerId);
}

void GameManagerUIHelper::ResetType9() {
    start(PopupType::exchangePicker);
    owner_.popups_.type9Header.number =
        owner_.state_.GetIndexOfUser(owner_.state_.hUserLastTurnerId);
}

void GameManagerUIHelper::ResetType10() {
    start(PopupType::newTurnMenu);
}

void GameManagerUIHelper::ResetType12() {
    start(PopupType::decisionBoard);
}

void GameManagerUIHelper::fillHeader(PickerHeader& header, const std::vector<std::string>* faces,
                                     bool cardBack) {
    const client::Connection& connection = owner_.connection();
    const SeatRecord* own = owner_.state_.Record(connection.id);
    // Without an own record the header keeps what it had, including the number the reset has just
    // written.
    if (own == nullptr)
        return;
    header.number = owner_.state_.GetIndexOfUser(connection.id);
    header.avatar = own->avatar;
    // The sprites are gathered into a plain list so that card backs get the same out-of-range
    // fallback as card faces.
    if (cardBack) {
        std::vector<std::string> backs;
        for (const auto& back : connection.backCarts)
            backs.push_back(back.sprite);
        header.cardPicture = pictureAt(backs, own->cardBack);
    } else if (faces != nullptr) {
        header.cardPicture = pictureAt(*faces, own->cardFace);
    }
}

void GameManagerUIHelper::ReadyPopupType7_killer() {
    ResetType7();
    owner_.popups_.type7Header.actionName = "برای آدم کشی";
    fillHeader(owner_.popups_.type7Header, &owner_.connection().killerFaces, false);
}

void GameManagerUIHelper::ReadyPopupType7_Farmande() {
    ResetType7();
    owner_.popups_.type7Header.actionName = "برای باج گیری";
    fillHeader(owner_.popups_.type7Header, &owner_.connection().farmandeFaces, false);
}

void GameManagerUIHelper::ReadyPopupType7_strako(bool forced) {
    ResetType7();
    owner_.popups_.type7Header.actionName =
        forced ? "بیشتر از ۱۰ سکه داری ، مجبوری استراکو کنی" : "برای استراکو کردن";
    fillHeader(owner_.popups_.type7Header, nullptr, true);
}

void GameManagerUIHelper::ReadyPopupType9_Safir() {
    ResetType9();
    fillHeader(owner_.popups_.type9Header, &owner_.connection().safirFaces, false);
}

void GameManagerUIHelper::update(double frameTime) {
    if (frameTime < nextTime_)
        return;
    // Adding one keeps a steady beat: with a step due at 5, a frame at 5.02 makes the next one due
    // at 6, while a frame at 9.4 makes it 10.4.
    nextTime_ += 1;
    if (nextTime_ <= frameTime)
        nextTime_ = frameTime + 1;  // a long frame skips the ticks it missed
    const std::string& expiry = owner_.state_.expiretTime;
    if (expiry == "0")
        return;
    const auto e = protocol::ParseInt64(expiry);
    const auto n = protocol::ParseInt64(owner_.connection().serverUnixTime);
    // A time that does not parse leaves the counts active and their text as it is; the next try
    // comes a second later, since nextTime_ has already moved.
    if (!e || !n || *e == 0)
        return;
    for (PopupType type : kCounted) {
        if (!active(type))
            continue;
        if (*e < *n) {
            active_[slotOf(type)] = false;
            continue;
        }
        // With deadline 1015 and server time 1000, left is 14 and the slider 0.7. When both are
        // equal, left is -1: the display stays and the count remains active until the server time
        // is past the deadline.
        const std::int64_t left = *e - *n - 1;
        if (left < 0)
            continue;
        CountdownView& v = view(type);
        v.slider = static_cast<float>(left) / kCountFrom;
        v.text = std::to_string(left) + kSeconds + " ";
    }
}

}  // namespace match

/*
 * Turns the packed game state text into a GameState and answers questions about it.
 * UnPackGameState() splits the text at "|", passes each "$" part of field 1 to ReadSeatRecord(),
 * checks the remaining fields and only then writes to the state. The seat lookups search the
 * resulting records, while the deck and face-up helpers split the stored text again at each call.
 * Working out a lost card compares two moments, so the caller has to keep the old hand or face-up
 * text from before the next unpacking.
 */
#include "client/match/game_state.h"

#include "protocol/fields.h"
#include "protocol/hidden_card.h"
#include "protocol/numbers.h"

namespace match {
namespace {

// This one is a count, covering fields 0 to 9. The next two are indexes, so such a field is
// present when the number of fields is greater than its index.
constexpr std::size_t kRequiredStateFields = 10;
constexpr std::size_t kDeleteCartsField = 10;
constexpr std::size_t kExpiryField = 11;
constexpr std::size_t kDealSeatFields = 9;
constexpr int kHighestCardId = 14;

std::optional<int> ReadCount(std::string_view text) {
    const auto value = protocol::ParseInt32(text);
    if (!value || *value < 0)
        return std::nullopt;
    return *value;
}

/// A card list ("" for none): every part a card id or a marker.
bool ReadsAsCards(std::string_view text) {
    // Splitting an empty text gives one empty part, so an empty list has to be accepted before the
    // split.
    if (text.empty())
        return true;
    for (const auto& part : protocol::SplitFields(text, ','))
        if (!IsCardOrMarker(part))
            return false;
    return true;
}

/// Field 10: empty, "0" (nobody lost a hand at once) or card ids.
bool ReadsAsLostHand(std::string_view text) {
    return text == "0" || ReadsAsCards(text);
}

}  // namespace

bool IsCardId(std::string_view part) {
    const auto value = protocol::ParseInt32(part);
    return value && *value >= 0 && *value <= kHighestCardId;
}

bool IsCardOrMarker(std::string_view part) {
    return part == protocol::kHiddenCardId || IsCardId(part);
}

std::optional<SeatRecord> ReadSeatRecord(std::string_view text) {
    const auto fields = protocol::SplitFields(text, ';');
    if (fields.size() < kDealSeatFields || fields[0].empty())
        return std::nullopt;
    const auto coins = ReadCount(fields[2]);
    const auto status = ReadCount(fields[4]);
    const auto avatar = ReadCount(fields[5]);
    const auto back = ReadCount(fields[6]);
    const auto face = ReadCount(fields[7]);
    const auto field8 = ReadCount(fields[8]);
    // The upper bound on the status makes the later cast to SeatStatus land on a named value. The
    // picture indexes get no upper bound here, because the length of the picture lists is not
    // known at this point.
    if (!coins || !status || *status > 2 || !avatar || !back || !face || !field8)
        return std::nullopt;
    if (!ReadsAsCards(fields[3]))
        return std::nullopt;
    SeatRecord record;
    record.userId = fields[0];
    record.userName = fields[1];
    record.coins = *coins;
    record.handText = fields[3];
    // An empty hand must stay an empty vector: the split would give one empty part, which the hand
    // counts would take for a card.
    if (!fields[3].empty())
        record.hand = protocol::SplitFields(fields[3], ',');
    record.status = static_cast<SeatStatus>(*status);
    record.avatar = *avatar;
    record.cardBack = *back;
    record.cardFace = *face;
    record.field8 = *field8;
    // The tenth field is optional, but when present it must be exactly "True" or "False". Fields
    // after it are ignored.
    if (fields.size() > kDealSeatFields) {
        if (fields[9] != "True" && fields[9] != "False")
            return std::nullopt;
        record.connected = fields[9] == "True";
    }
    return record;
}

bool UnPackGameState(std::string_view text, GameState& state) {
    if (text.size() <= 1)
        return false;
    const auto fields = protocol::SplitFields(text, '|');
    if (fields.size() < kRequiredStateFields)
        return false;
    std::vector<SeatRecord> records;
    for (const auto& recordText : protocol::SplitFields(fields[1], '$')) {
        auto record = ReadSeatRecord(recordText);
        if (!record)
            return false;
        records.push_back(std::move(*record));
    }
    const auto bank = ReadCount(fields[4]);
    const auto turn = ReadCount(fields[5]);
    const auto status = ReadCount(fields[6]);
    // The turn is an index into the records just read: with three seats, 0 to 2 pass and 3 is
    // rejected.
    if (!bank || !turn || !status || *turn >= static_cast<int>(records.size()))
        return false;
    if (!ReadsAsCards(fields[2]) || !ReadsAsCards(fields[3]))
        return false;
    if (fields.size() > kDeleteCartsField && !ReadsAsLostHand(fields[kDeleteCartsField]))
        return false;
    if (fields.size() > kExpiryField) {
        // Parsed only as a check; the state keeps the field as text, and the countdown parses it
        // again.
        const auto expiry = protocol::ParseInt64(fields[kExpiryField]);
        if (!expiry || *expiry < 0)
            return false;
    }

    // No return false may follow from here on, or a rejected text would leave the state half
    // replaced. New checks belong above this line.
    state.roomID = fields[0];
    state.usersInDetails = fields[1];
    state.backCart = fields[2];
    state.frontCart = fields[3];
    state.coins = *bank;
    state.userTurn = *turn;
    state.hStatus = *status;
    state.hUserAssign = fields[7];
    state.hUserChallenger = fields[8];
    state.hUserLastTurnerId = fields[9];
    if (fields.size() > kDeleteCartsField)
        state.deleteCarts = fields[kDeleteCartsField];
    if (fields.size() > kExpiryField)
        state.expiretTime = fields[kExpiryField];
    // Replaces the whole vector, so pointers obtained earlier from Record() are no longer valid.
    state.records = std::move(records);
    return true;
}

const SeatRecord* GameState::Record(std::string_view userId) const {
    for (const auto& record : records)
        if (record.userId == userId)
            return &record;
    return nullptr;
}

std::string GameState::GetIndexOfUser(std::string_view userId) const {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].userId == userId)
            return std::to_string(i + 1);
    return {};
}

std::string GameState::GetUserTurnId() const {
    // The fields are public and a fresh state has turn 0 with no records, so the range is checked
    // here as well as during unpacking.
    if (userTurn < 0 || userTurn >= static_cast<int>(records.size()))
        return {};
    return records[static_cast<std::size_t>(userTurn)].userId;
}

int GameState::HowManyThisUserIDHaveCart(std::string_view userId) const {
    const SeatRecord* record = Record(userId);
    if (record == nullptr || record->hand.empty())
        return 0;
    return record->hand.size() == 2 ? 2 : 1;
}

// Markers count like card ids, so a masked deck still gives its size: a deck text of three parts
// gives "3".
std::string GameState::GetCountBackCart() const {
    return std::to_string(protocol::SplitFields(backCart, ',').size());
}

// Returns a copy, which stays usable after the next unpacking and can then serve as `oldCarts` for
// WhatsCartDeleted().
std::vector<std::string> GameState::cartInHandUser(std::string_view userId) const {
    const SeatRecord* record = Record(userId);
    return record == nullptr ? std::vector<std::string>{} : record->hand;
}

// Looks through all records of the user, not just the first, and goes by status alone: an empty
// hand does not matter here, unlike in SeatRecord::inPlay(). An unknown user gives true.
bool GameState::userIsDieWithUserID(std::string_view userId) const {
    for (const auto& record : records)
        if (record.userId == userId && record.status == SeatStatus::inPlay)
            return false;
    return true;
}

int GameState::PlayersInPlay() const {
    int count = 0;
    for (const auto& record : records)
        if (record.status == SeatStatus::inPlay)
            ++count;
    return count;
}

std::vector<std::string> FaceUpCardsAddedSince(std::string_view oldFrontCart,
                                               const GameState& now) {
    std::vector<std::string> before;
    // Without this guard an empty old text would count as one card, and the first card to turn
    // face up would go unreported.
    if (!oldFrontCart.empty())
        before = protocol::SplitFields(oldFrontCart, ',');
    std::vector<std::string> after;
    if (!now.frontCart.empty())
        after = protocol::SplitFields(now.frontCart, ',');
    // Only the lengths are compared, relying on new cards being appended: "3,7" followed by
    // "3,7,12" gives "12". A list that is no longer than before gives nothing.
    if (after.size() <= before.size())
        return {};
    return {after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end()};
}

std::string GameState::LastFaceUpCard() const {
    if (frontCart.empty())
        return {};
    return protocol::SplitFields(frontCart, ',').back();
}

std::string RoleCodeOfCard(const std::string& cardId) {
    if (!IsCardId(cardId))
        return cardId;
    // Three consecutive ids share a role: 0 to 2 give "1", 7 gives 7 / 3 + 1 = "3", and 12 to 14
    // give "5". The IsCardId() test above guarantees that the parse has a value.
    return std::to_string(*protocol::ParseInt32(cardId) / 3 + 1);
}

std::string WhatsCartDeleted(const GameState& now, std::string_view userId,
                             const std::vector<std::string>& oldCarts) {
    if (oldCarts.empty())
        return RoleCodeOfCard(now.LastFaceUpCard());
    // There is no break in the loop, so the last matching record wins, whereas Record() returns
    // the first.
    const SeatRecord* last = nullptr;
    for (const auto& record : now.records)
        if (record.userId == userId)
            last = &record;
    // Assumes the first old card is gone unless it now leads the hand. From {4, 11} to {4} the
    // lost card is 11, role "4"; from {4, 11} to {11} it is 4, role "2". With an empty hand or no
    // record, the first old card is reported.
    std::string lost = oldCarts[0];
    if (last != nullptr && !last->hand.empty() && oldCarts.size() > 1 &&
        oldCarts[0] == last->hand[0])
        lost = oldCarts[1];
    // Another player's hand arrives masked: the card it gave up is the one that
    // turned face up last.
    if (lost == protocol::kHiddenCardId)
        lost = now.LastFaceUpCard();
    return RoleCodeOfCard(lost);
}

}  // namespace match

// The table: the first draw when the match starts, the redraw after every state, the
// turn signs, the turn banner and the deal animation.
#include "client/match/game_manager.h"

#include "engine/clock.h"
#include "protocol/fields.h"

namespace match {
namespace {

// Order in which the other players get their seats on the first draw: the first one met in the
// records sits at Y, the second at W, then X and Z.
constexpr SeatLetter kOtherLetters[] = {SeatLetter::Y, SeatLetter::W, SeatLetter::X, SeatLetter::Z};

TableSeat& seatAt(TableModel& table, SeatLetter letter) {
    return table.seats[static_cast<std::size_t>(letter)];
}

/// The standard bouncing ease-out.
double OutBounce(double t) {
    // n equals d squared, so the first arc reaches exactly 1 at t = 1/d. The later arcs are the
    // same parabola shifted, with low points at 0.75, 0.9375 and 0.984375. For t = 0.5 the second
    // arc gives 7.5625 * 0.04545² + 0.75, about 0.7656.
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

}  // namespace

// Sets what belongs to a seat for the whole match. The userId stored here is the key by which
// ResetEnvironment and the turn sign find the seat again.
void GameManager::bindSeat(TableSeat& seat, const SeatRecord& record) {
    seat.used = true;
    seat.environment = record.field8;
    seat.frameKind = 1;
    seat.userId = record.userId;
    seat.avatar = record.avatar;
    seat.xp = "0";
}

void GameManager::drawOwnSeat(const SeatRecord& record, bool firstDraw) {
    TableSeat& seat = seatAt(table_, SeatLetter::Me);
    if (firstDraw) {
        bindSeat(seat, record);
        modelCartSelected_ = record.cardFace;
        const auto& backs = connection_->backCarts;
        // An index past the end of the backs falls to 0: with 5 backs, a cardBack of 7 gives 0.
        table_.deckBack = record.cardBack < static_cast<int>(backs.size()) ? record.cardBack : 0;
    } else if (!record.inPlay()) {
        seat.out = true;  // the labels keep their last values
        return;
    } else {
        seat.xp = std::to_string(record.field8);
        seat.disconnected = !record.connected;
    }
    // Cards are appended, so the caller must have emptied the seat first. The last value is true
    // just for parts that are card ids; the other seats' cards get false whatever their text.
    for (const auto& part : record.hand)
        seat.cards.push_back({part, record.cardFace, IsCardId(part)});
    seat.number = state_.GetIndexOfUser(record.userId);
    seat.name = record.userName;
    seat.coins = std::to_string(record.coins);
}

// Unlike the own seat, an out player still gets number, name, coins and xp refreshed here, but no
// cards.
void GameManager::drawOtherSeat(TableSeat& seat, const SeatRecord& record, bool firstDraw) {
    if (firstDraw) {
        bindSeat(seat, record);
        for (const auto& part : record.hand)
            seat.cards.push_back({part, record.cardBack, false});
    } else if (record.inPlay()) {
        for (const auto& part : record.hand)
            seat.cards.push_back({part, record.cardBack, false});
        seat.disconnected = !record.connected;
        seat.xp = std::to_string(record.field8);
    } else {
        // Out or left: the out sign, whatever the hand field holds.
        seat.out = true;
        seat.xp = std::to_string(record.field8);
    }
    seat.number = state_.GetIndexOfUser(record.userId);
    seat.name = record.userName;
    seat.coins = std::to_string(record.coins);
}

// Starts from an empty table and binds each player to a seat; later redraws rely on these bindings
// and on me_ and hasMe_.
void GameManager::initScreenGame() {
    table_ = TableModel{};
    hasMe_ = false;
    std::size_t nextOther = 0;
    for (std::size_t i = 0; i < state_.records.size(); ++i) {
        const SeatRecord& record = state_.records[i];
        if (record.userId == connection_->id && !hasMe_) {
            me_ = static_cast<int>(i);
            hasMe_ = true;
            drawOwnSeat(record, true);
            continue;
        }
        // With the four other seats taken, further records are skipped, but the loop goes on
        // because the own record may still follow.
        if (nextOther >= std::size(kOtherLetters))
            continue;
        const SeatLetter letter = kOtherLetters[nextOther++];
        TableSeat& seat = seatAt(table_, letter);
        seat.cardRotation = (letter == SeatLetter::Y || letter == SeatLetter::W) ? -90 : 90;
        drawOtherSeat(seat, record, true);
    }
    DeActiveUserTurnerSigne();
    if (myTurn())
        startRoutine(OpenNewTurnPopUp(2));
    SetActiveUserTurnerSigne();
    table_.deckCount = state_.GetCountBackCart();
    popups_.buttonBox = true;
    startRoutine(CartAnimation());
    initScreenGameEnd_ = true;
    ++table_.revision;
    if (connection_->isReconnected) {
        connection_->SetNewMessage("این دور از مشاهده بازی محروم هستید صبر کنید");
        CleanPopUp();
    }
}

void GameManager::DrawRevealedPile() {
    table_.revealed.clear();
    if (state_.frontCart.empty())
        return;
    const auto ids = protocol::SplitFields(state_.frontCart, ',');
    // Three consecutive ids share a role, so id / 3 picks one of five groups and ids must stay
    // within 0 to 14. For "0,1,7" the counts are 2 for group 0 and 1 for group 2, and the pile
    // becomes {0, 2} and {7, 1}.
    int counts[5] = {};
    for (const auto& id : ids)
        if (IsCardId(id))
            ++counts[std::stoi(id) / 3];
    bool shown[5] = {};
    for (const auto& id : ids) {
        if (!IsCardId(id))
            continue;
        const int card = std::stoi(id);
        if (shown[card / 3])
            continue;
        // The first id of a group stands for the whole group, which keeps the pile in the order
        // the groups first appear.
        shown[card / 3] = true;
        table_.revealed.push_back({card, counts[card / 3]});
    }
}

void GameManager::ResetEnvironment() {
    CleanPopUp();
    DeActiveUserTurnerSigne();
    DrawRevealedPile();
    // Must come before the seats are drawn: both draw methods append to cards, so without this
    // each state would add its hand to the previous one. It also leaves an out player's seat
    // without cards.
    for (auto& seat : table_.seats)
        seat.cards.clear();
    CheckLose();
    for (const SeatRecord& record : state_.records) {
        if (hasMe_ && record.userId == connection_->id) {
            drawOwnSeat(record, false);
            continue;
        }
        // Seats are matched by user id and not by position, so a changed record order doesn't move
        // anyone. A record whose id was not bound on the first draw is not shown.
        for (SeatLetter letter : kOtherLetters) {
            TableSeat& seat = seatAt(table_, letter);
            if (seat.used && seat.userId == record.userId) {
                drawOtherSeat(seat, record, false);
                break;
            }
        }
    }
    // Only set here, not cleared, so the flag holds once two players have remained.
    if (state_.PlayersInPlay() == 2)
        twoPlayerInGame_ = true;
    if (state_.hStatus == 100) {
        if (myTurn())
            startRoutine(OpenNewTurnPopUp(0));
        PlayTurnerBox(state_.userTurn);
    }
    SetActiveUserTurnerSigne();
    table_.deckCount = state_.GetCountBackCart();
    ++table_.revision;
}

void GameManager::DeActiveUserTurnerSigne() {
    for (auto& seat : table_.seats)
        seat.turnSign = false;
}

void GameManager::SetActiveUserTurnerSigne() {
    // All signs go out first, so at most one is lit, and none when the state has no turn id.
    DeActiveUserTurnerSigne();
    const std::string turnId = state_.GetUserTurnId();
    if (turnId.empty())
        return;
    for (SeatLetter letter :
         {SeatLetter::Me, SeatLetter::W, SeatLetter::X, SeatLetter::Y, SeatLetter::Z}) {
        TableSeat& seat = seatAt(table_, letter);
        if (seat.used && seat.userId == turnId) {
            seat.turnSign = true;
            return;
        }
    }
}

void GameManager::PlayTurnerBox(int index) {
    // The index counts from 0 and the banner from 1: index 2 announces player 3. The counter below
    // rises even when the title repeats, which tells two shows of the same text apart.
    table_.bannerTitle = "نوبت بازیکن شماره " + std::to_string(index + 1) + " است";
    ++table_.bannerShows;
}

engine::Routine GameManager::CartAnimation() {
    table_.dealScale = 0;
    co_await engine::WaitSeconds{1};
    constexpr double kGrow = 0.75;
    const double begin = frameClock().now();
    while (true) {
        // Progress comes from the clock and not from a frame count, so growth takes 0.75 seconds
        // at any frame rate: 0.375 seconds in, t is 0.5 and the scale about 0.77.
        const double t = (frameClock().now() - begin) / kGrow;
        if (t >= 1)
            break;
        table_.dealScale = static_cast<float>(OutBounce(t));
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing t >= 1, so the exact final size is set here.
    table_.dealScale = 1;
}

}  // namespace match

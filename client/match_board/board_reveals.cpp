// The decision board's reveals of a challenged card and its lost-card displays.
//
// A reveal turns the challenged player's card (the view's "rotate") or shows the bluff
// ("failed"), marks the challenger's challenge card with the verdict a second later,
// and five seconds after that changes the seats into exchange or card-loss views:
// a proven card is swapped (exchange view) and the challenger loses a card; a bluff
// costs the bluffer a card.
#include "client/match_board/card_catalogue.h"
#include "client/match_board/decision_board.h"
#include "engine/routine.h"
#include "protocol/fields.h"
#include "ui/animator.h"

namespace match_board {

namespace {

constexpr double kVerdictWait = 5;
constexpr double kMarkChallengeAfter = 1;

// Accepts null, so the result of UserBox can be passed straight in; callers need only test the
// animator.
ui::Animator* firstAnimator(ui::Widget* box) {
    return box == nullptr ? nullptr : box->findDeep<ui::Animator>("Anim");
}

/// The first live picture of that name under `under` that is shown in the tree.
ui::Image* activePicture(ui::Widget& under, const std::string& name) {
    for (const auto& child : under.children()) {
        // Hidden and dying branches are skipped whole, so a view being replaced can't supply its
        // picture in place of the new one.
        if (child->dying() || !child->active())
            continue;
        // A widget with the right name that is not an image doesn't end the search; its children
        // are still visited.
        if (child->name() == name) {
            if (auto* image = dynamic_cast<ui::Image*>(child.get()))
                return image;
        }
        if (ui::Image* found = activePicture(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

// Describes one kind of reveal: whose card is turned, what to rebuild beforehand, how long to
// wait, and which special loss rule applies.
struct HandleGame::Reveal {
    enum class Who { acting, assign };
    enum class Special { none, killerClaim, shahdokhtBlock };
    Who revealed;
    int rebuild = 0;  // 1 the two-coin build first, 2 the three-coin build
    double firstWait = 4;
    Special special = Special::none;
};

void HandleGame::startReveal(const Reveal& reveal, bool flag) {
    startRoutine(revealRoutine(reveal, flag));
}

// Takes the description by value because startReveal is handed a temporary that is gone before the
// first wait ends. With a firstWait of 4, the card turns at 4 seconds, the challenge card is
// marked at 5 and the loss views appear at 9.
engine::Routine HandleGame::revealRoutine(Reveal reveal, bool flag) {
    const match::GameState& g = game();
    // The ids are copied now, so the later steps stay with the same players even if the state
    // changes during the waits.
    const std::string revealed =
        reveal.revealed == Reveal::Who::acting ? g.hUserLastTurnerId : g.hUserAssign;
    const std::string challenger = g.hUserChallenger;
    const std::string target = g.hUserAssign;
    auto countOf = [this](const std::string& id) { return game().HowManyThisUserIDHaveCart(id); };
    // Card counts are read before the wait, so the loss views use the hands as they stood when the
    // reveal began.
    int revealedCount = countOf(revealed);
    int challengerCount = countOf(challenger);
    int targetCount = countOf(target);
    if (reveal.rebuild == 1)
        initUsers_ReadyPopup12_2Coin();
    else if (reveal.rebuild == 2)
        initUsers_ReadyB2();
    co_await engine::WaitSeconds{reveal.firstWait};
    // The three-coin reveal is the exception: it takes its counts after the first wait.
    if (reveal.rebuild == 2) {
        revealedCount = countOf(revealed);
        challengerCount = countOf(challenger);
        targetCount = countOf(target);
    }
    ThisUserHaveOrNotCart(revealed, flag);
    // Started as a routine of its own, so its one-second delay runs inside the verdict wait below.
    // The flag is inverted because a held card means the challenge failed.
    startRoutine(UserChallangerUpdateStatus(!flag));
    co_await engine::WaitSeconds{kVerdictWait};

    // True when deleteCarts lists two cards, as "3,7" does. It is read after the waits, from the
    // state current at that moment.
    const bool wholeHand = protocol::SplitFields(game().deleteCarts, ',').size() == 2;
    if (flag) {
        addNewUserChangeCart(seatOf(revealed));
        // A challenger who is also the target can lose twice, once for the failed challenge and
        // once to the claim. Both losses fall on one seat, so they need the double view and not
        // two single ones.
        if (reveal.special == Reveal::Special::killerClaim && challenger == target) {
            if (wholeHand)
                addNewUserDeleteDuble(seatOf(target));
            else
                lossView(target, challengerCount);
        } else if (reveal.special == Reveal::Special::killerClaim) {
            // Here the two losses fall on different players, so each seat gets a view with its own
            // count.
            lossView(challenger, challengerCount);
            lossView(target, targetCount);
        } else {
            lossView(challenger, challengerCount);
        }
    } else if (reveal.special == Reveal::Special::shahdokhtBlock && wholeHand) {
        addNewUserDeleteDuble(seatOf(revealed));
    } else {
        lossView(revealed, revealedCount);
    }
}

void HandleGame::lossView(const std::string& userId, int count) {
    addNewUserDelete(seatOf(userId), count);
}

void HandleGame::ThisUserHaveOrNotCart(const std::string& userId, bool haveOrNot) {
    if (ui::Animator* anim = firstAnimator(UserBox(seatOf(userId))))
        anim->setTrigger(haveOrNot ? "rotate" : "failed");
}

// `status` is true when the challenge was right and picks entry 1 of cartChallange; false picks
// entry 2. With fewer than three entries the card is left unmarked.
engine::Routine HandleGame::UserChallangerUpdateStatus(bool status) {
    co_await engine::WaitSeconds{kMarkChallengeAfter};
    ui::Widget* box = UserBox(seatOf(game().hUserChallenger));
    if (box == nullptr || state_.cartChallange.size() < 3)
        co_return;
    if (ui::Image* card = activePicture(*box, "cartImage"))
        card->setPictureKey(state_.cartChallange[status ? 1 : 2]);
}

// `held` says whether the revealed player had the claimed card. The revealed player here is the
// target, whose block was challenged; onB2WeHaveChallanger reveals the acting player instead.
void HandleGame::onCoin2WeHaveChallanger(bool held) {
    startReveal({Reveal::Who::assign, 1, kVerdictWait, Reveal::Special::none}, held);
}

void HandleGame::onB2WeHaveChallanger(bool held) {
    startReveal({Reveal::Who::acting, 2, kVerdictWait, Reveal::Special::none}, held);
}

void HandleGame::onKillerWeHaveChallangerKiller(bool held) {
    startReveal({Reveal::Who::acting, 0, 4, Reveal::Special::killerClaim}, held);
}

void HandleGame::onKillerWeHaveChallangerShahdokht(bool held) {
    startReveal({Reveal::Who::assign, 0, 4, Reveal::Special::shahdokhtBlock}, held);
}

void HandleGame::onFarmandeWeHaveChallangerFarmande(bool held) {
    startReveal({Reveal::Who::acting, 0, 4, Reveal::Special::none}, held);
}

void HandleGame::onFarmandeWeHaveChallangerAssigner(bool held) {
    startReveal({Reveal::Who::assign, 0, 4, Reveal::Special::none}, held);
}

void HandleGame::onSafirWeHaveChallangerSafir(bool held) {
    startReveal({Reveal::Who::acting, 0, 4, Reveal::Special::none}, held);
}

void HandleGame::onSafirStartChange() {
    startRoutine(safirStartChange());
}

engine::Routine HandleGame::safirStartChange() {
    co_await engine::WaitSeconds{0.5};
    addNewUserChangeCart(seatOf(game().hUserLastTurnerId));
}

// ---- lost cards -----------------------------------------------------------------------

void HandleGame::setCartDeletedAndShowIt(const std::string& userId, const std::string& roleCode) {
    startRoutine(showLostCard(userId, roleCode));
}

// Both strings are taken by value, since the routine continues after its caller has returned.
engine::Routine HandleGame::showLostCard(std::string userId, std::string roleCode) {
    ui::Widget* box = UserBox(seatOf(userId));
    if (box == nullptr)
        co_return;
    if (ui::Image* lost = activePicture(*box, "CartBoxHolderDeletedMustChanged")) {
        for (int role = 1; role <= 5; ++role) {
            // Only the texts "1" to "5" match; any other code leaves the picture as it is, and the
            // animation still plays.
            if (roleCode == std::to_string(role))
                lost->setPictureKey(RoleFace(state_, role, 0));
        }
    }
    co_await engine::WaitSeconds{0.3};
    // The box is looked up again because the view may have been rebuilt during the wait.
    if (ui::Animator* anim = firstAnimator(UserBox(seatOf(userId)))) {
        anim->setTrigger("stop");
        anim->setTrigger("startDelete");
    }
}

void HandleGame::setCartDubleDelete(const std::string& userId,
                                    const std::vector<std::string>& cardIds) {
    startRoutine(showBothLostCards(userId, cardIds));
}

engine::Routine HandleGame::showBothLostCards(std::string userId,
                                              std::vector<std::string> cardIds) {
    if (UserBox(seatOf(userId)) == nullptr)
        co_return;
    // A hidden-card marker or any other text has no role: its picture stays the back.
    const char* holders[] = {"CartBoxHolderDeletedMustChanged", "CartBoxHolderDeletedMustChanged2"};
    // Handles at most two cards, and a shorter list fills only the first holder.
    for (std::size_t i = 0; i < 2 && i < cardIds.size(); ++i) {
        const auto id = CardIdOf(cardIds[i]);
        if (!id)
            continue;
        // Searches from the root and not from the seat's box, so it takes the first visible holder
        // of that name on the board. Card 7 shows role 7 / 3 + 1 = 3.
        if (ui::Image* lost = activePicture(*root_, holders[i]))
            lost->setPictureKey(RoleFace(state_, *id / 3 + 1, 0));
    }
    co_await engine::WaitSeconds{0.1};
    if (ui::Animator* anim = firstAnimator(UserBox(seatOf(userId)))) {
        anim->setTrigger("stopShake");
        anim->setTrigger("rotateCarts");
    }
}

}  // namespace match_board

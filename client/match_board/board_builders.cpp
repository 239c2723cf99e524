// The decision board's builders: each walks the seats of the state in order, empties
// each seat's box and gives it the first view of its list that matches, comparing the
// seat's id with the acting player, the target or blocker and the challenger in that
// order.
#include "client/match_board/decision_board.h"
#include "protocol/fields.h"

namespace match_board {

using T = TypeOfUserGamer;

/// The roles of the decision under way.
struct Roles {
    // One player can hold two of these roles at once, which is why the order of the tests in each
    // builder matters.
    std::string acting, assign, challenger;
};

// Calls `choose` once per seat before returning, so the builders may capture their parameters by
// reference.
template <class Choose>
void HandleGame::build(Choose choose) {
    const match::GameState& g = game();
    const Roles roles{g.hUserLastTurnerId, g.hUserAssign, g.hUserChallenger};
    splitArrayUsers = protocol::SplitFields(g.usersInDetails, '$');
    for (const std::string& record : splitArrayUsers) {
        const std::string id = protocol::SplitFields(record, ';')[0];
        const std::string index = seatOf(id);
        // The box is emptied before the choice, so a branch that adds no view leaves the seat
        // blank instead of showing the previous one.
        ResetUsersBox(index);
        choose(roles, id, index);
    }
}

void HandleGame::initUsers_ReadyPopup12_2Coin() {
    build([this](const Roles& r, const std::string& id, const std::string& index) {
        // The double role has to be tested first; the plain acting test below would otherwise
        // catch this player and the challenger's part would be lost.
        if (id == r.acting && id == r.challenger)
            addNewUserGamerDuble(index, T::challangerUserAsk2CoinSameTurner);
        else if (id == r.acting)
            addNewUserGamer(index, T::readyForAsk2Coin, 0);
        else if (id == r.assign)
            addNewUserGamer(index, T::dontAllow2CoinWaitChallanger, 0);
        else if (id == r.challenger)
            addNewUserGamer(index, T::challangerUserAsk2Coin, 0);
        else
            addNewUserWait(index);
    });
}

void HandleGame::initUsers_ReadyB2() {
    build([this](const Roles& r, const std::string& id, const std::string& index) {
        // There is no view for a double role here: an acting player who is also the challenger
        // gets the acting view.
        if (id == r.acting)
            addNewUserGamer(index, T::readyForAsk3Coin, 0);
        else if (id == r.assign)
            addNewUserGamer(index, T::none, 0);
        else if (id == r.challenger)
            addNewUserGamer(index, T::challangerUserAsk3Coin, 0);
        else
            addNewUserWait(index);
    });
}

void HandleGame::ResetAndReadyForViteB2() {
    initUsers_ReadyB2();
}

// The target's id is not consulted, so a player who is neither acting nor challenging waits.
void HandleGame::initUsers_ReadyPopup12_Safir() {
    build([this](const Roles& r, const std::string& id, const std::string& index) {
        if (id == r.acting)
            addNewUserGamer(index, T::SafirReady, 0);
        else if (id == r.challenger)
            addNewUserGamer(index, T::SafirChallenger, 0);
        else
            addNewUserWait(index);
    });
}

// `crossplayActive` and `type` together choose the views. With type 1 and no crossplay, the target
// waits unless also the challenger, and a separate challenger gets killerChallangerKiller.
void HandleGame::ResetAndReadyForViteA2(int type, bool crossplayActive) {
    build([&](const Roles& r, const std::string& id, const std::string& index) {
        if (id == r.acting && id == r.challenger) {
            addNewUserGamerDuble(index, T::killerChallangerShahdokhtTurnerSame);
        } else if (id == r.acting) {
            // The last argument is 1 only for type 0 without crossplay; any other combination
            // passes 0.
            addNewUserGamer(index, T::KillerReady, type == 0 && !crossplayActive ? 1 : 0);
        } else if (id == r.assign) {
            // Crossplay outranks the rest, and type 4 outranks the double role: a target who is
            // also the challenger still gets the card-loss view for type 4, with the present card
            // count.
            if (crossplayActive)
                addNewUserGamer(index, T::KillerAssigner, 0);
            else if (type == 4)
                addNewUserDelete(index, game().HowManyThisUserIDHaveCart(id));
            else if (id == r.challenger)
                addNewUserGamer(index, T::killerAssignerChallangerSame, 0);
            else
                addNewUserWait(index);
        } else if (id == r.challenger) {
            // Types other than 1 and 2 add nothing, so a challenger's seat stays empty after the
            // reset.
            if (type == 2)
                addNewUserGamer(index, T::killerChallangerAssigner, 0);
            else if (type == 1)
                addNewUserGamer(index, T::killerChallangerKiller, 0);
        } else {
            addNewUserWait(index);
        }
    });
}

// Follows the same order of roles as ResetAndReadyForViteA2, but has no card-loss case.
// `isFarmande` matters only during crossplay, where it picks between the Farmande and the Safir
// variant of a view.
void HandleGame::ResetAndReadyForViteF(int type, bool crossplayActive, bool isFarmande) {
    build([&](const Roles& r, const std::string& id, const std::string& index) {
        if (id == r.acting && id == r.challenger) {
            addNewUserGamerDuble(index, T::FarmandeChallangerAssignerSame);
        } else if (id == r.acting) {
            addNewUserGamer(index, T::FarmandeReady, type == 0 && !crossplayActive ? 1 : 0);
        } else if (id == r.assign) {
            if (crossplayActive)
                addNewUserGamer(
                    index, isFarmande ? T::FarmandeAssignerFarmande : T::FarmandeAssignerSafir, 0);
            else if (id == r.challenger)
                addNewUserGamer(index, T::FarmandeOneChallangeFarmande, 0);
            else
                addNewUserWait(index);
        } else if (id == r.challenger) {
            // The crossplay cases come before the plain ones because type 2 occurs in both. Type 2
            // with crossplay and isFarmande false gives the long Safir variant; without crossplay
            // it gives FarmandeOneChallangeSafir. In crossplay each other type still gets a view,
            // while without it only 1 and 2 do.
            if (crossplayActive && type == 2)
                addNewUserGamer(
                    index,
                    isFarmande
                        ? T::FarmandeCrossPlayedBuyAssignerThatHaveFarmandeOneChallengedAssigner
                        : T::FarmandeCrossPlayedBuyAssignerThatHaveSafirOneChallengedAssigner,
                    0);
            else if (crossplayActive)
                addNewUserGamer(
                    index,
                    isFarmande ? T::FarmandeOneChallangeFarmande : T::FarmandeOneChallangeSafir, 0);
            else if (type == 2)
                addNewUserGamer(index, T::FarmandeOneChallangeSafir, 0);
            else if (type == 1)
                addNewUserGamer(index, T::FarmandeOneChallangeFarmande, 0);
        } else {
            addNewUserWait(index);
        }
    });
}

// The target is treated as a bystander while showAssigner is false, so the first pass doesn't
// reveal who was hit.
void HandleGame::ResetAndReadyForStrako(bool showAssigner) {
    build([&](const Roles& r, const std::string& id, const std::string& index) {
        if (id == r.acting)
            addNewUserGamer(index, showAssigner ? T::StrakoTurnerReady : T::StrakoTurnerReadyWait,
                            0);
        else
            addNewUserWait(index);
    });
    // Runs after the build, since the build empties each seat's box and would wipe a loss view
    // added earlier.
    if (showAssigner) {
        const std::string target = game().hUserAssign;
        addNewUserDelete(seatOf(target), game().HowManyThisUserIDHaveCart(target));
    }
}

}  // namespace match_board

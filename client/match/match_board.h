// What the match's reactions ask of the decision board and of the card and player
// lists that sit in its pop-ups.
//
// The board (`HandleGame`) is pop-up 12: a box per seat filled with a view of what that
// player claims, challenges, exchanges or loses, and one action panel with the local
// player's decision buttons. It reads the state from the match controller
// (match_hooks.h) at each call; it sends nothing itself. Builders and reveals that
// take time run as routines on the board's own component: the caller starts them and
// goes on. The board's component registers itself in `engine::InstanceSlot<MatchBoard>`
// and the lists' in `engine::InstanceSlot<MatchLists>` while they live; `SilentBoard`
// stands in while none is there.
#pragma once

#include <string>
#include <vector>

#include "client/connection/client_records.h"
#include "engine/single_instance.h"

namespace match {

/// The action panels; at most one shows. Panel index = value - 1.
enum class TypeOfActionController {
    none = 0,
    Wait = 1,
    DecisionOnYou = 2,
    ChallangeOnAsk3Coin = 3,
    DeleteOneCart = 4,
    ChallangeOnAsk2Coin = 5,
    ChallangeAssigner2Coin = 6,
    KillerCrossPlay = 7,
    KillerChallanger = 8,
    HaveShahdokhtChallenger = 9,
    HaveSafirChallenger = 10,
    FarmandeCrossPlay = 11,
    FarmandeChallanger = 12,
    HaveSafirNoBaj = 13,
    HaveFarmandeNoBaj = 14,
};

class MatchBoard {
  public:
    virtual ~MatchBoard() = default;

    // --- Panels.
    virtual void ManageActionController(TypeOfActionController panel) = 0;
    /// Hides every panel, then shows panel `index` (0 = `Wait`).
    virtual void ShowActionList(int index) = 0;
    virtual void CleanActionList() = 0;

    // --- Builders: refill every seat box from the state as it stands.
    virtual void initUsers_ReadyPopup12_2Coin() = 0;
    virtual void ResetAndReadyForViteB2() = 0;
    virtual void initUsers_ReadyPopup12_Safir() = 0;
    /// type 0 claim open, 1 claim challenged, 2 block challenged, 4 target accepted.
    virtual void ResetAndReadyForViteA2(int type, bool crossplayActive) = 0;
    /// type 0 demand or block open, 1 demand challenged, 2 block challenged.
    virtual void ResetAndReadyForViteF(int type, bool crossplayActive, bool isFarmande) = 0;
    virtual void ResetAndReadyForStrako(bool showAssigner) = 0;

    // --- Reveals: the flag says whether the challenged player held the card.
    virtual void onCoin2WeHaveChallanger(bool userAssignHaveBozorgzade) = 0;
    virtual void onB2WeHaveChallanger(bool userTurnHaveBozorgzade) = 0;
    virtual void onKillerWeHaveChallangerKiller(bool userTurnHaveKiller) = 0;
    virtual void onKillerWeHaveChallangerShahdokht(bool userAssignHaveShahdokht) = 0;
    virtual void onFarmandeWeHaveChallangerFarmande(bool userTurnHaveFarmande) = 0;
    virtual void onFarmandeWeHaveChallangerAssigner(bool userAssignerHaveCart) = 0;
    virtual void onSafirWeHaveChallangerSafir(bool userTurnHaveSafir) = 0;
    virtual void onSafirStartChange() = 0;

    // --- Lost cards.
    /// The face of role code `roleCode` ("1" to "5") as the card `userId` lost.
    virtual void setCartDeletedAndShowIt(const std::string& userId,
                                         const std::string& roleCode) = 0;
    /// Both cards of a hand lost at once (card ids).
    virtual void setCartDubleDelete(const std::string& userId,
                                    const std::vector<std::string>& cardIds) = 0;

    // --- Chat: one line or sticker over the sender's seat box.
    virtual void HaveNewConnectionLogItem(const client::ConnectionLog& log) = 0;
};

/// The lists inside the pop-ups, filled from the state as it stands.
class MatchLists {
  public:
    virtual ~MatchLists() = default;
    /// The card-loss list: the local player's own cards (never a marker).
    virtual void InitDeleteCarts() = 0;
    /// The exchange picker: the own cards followed by the first two deck cards; as
    /// many must be kept as the player holds.
    virtual void InitExchangeCarts() = 0;
    /// The target list of pop-up 7: every record but the own, out players disabled.
    virtual void InitTargets() = 0;
    /// The player list of pop-up 11.
    virtual void InitPlayers() = 0;
};

/// Does nothing.
class SilentBoard final : public MatchBoard, public MatchLists {
  public:
    void ManageActionController(TypeOfActionController) override {}
    void ShowActionList(int) override {}
    void CleanActionList() override {}
    void initUsers_ReadyPopup12_2Coin() override {}
    void ResetAndReadyForViteB2() override {}
    void initUsers_ReadyPopup12_Safir() override {}
    void ResetAndReadyForViteA2(int, bool) override {}
    void ResetAndReadyForViteF(int, bool, bool) override {}
    void ResetAndReadyForStrako(bool) override {}
    void onCoin2WeHaveChallanger(bool) override {}
    void onB2WeHaveChallanger(bool) override {}
    void onKillerWeHaveChallangerKiller(bool) override {}
    void onKillerWeHaveChallangerShahdokht(bool) override {}
    void onFarmandeWeHaveChallangerFarmande(bool) override {}
    void onFarmandeWeHaveChallangerAssigner(bool) override {}
    void onSafirWeHaveChallangerSafir(bool) override {}
    void onSafirStartChange() override {}
    void setCartDeletedAndShowIt(const std::string&, const std::string&) override {}
    void setCartDubleDelete(const std::string&, const std::vector<std::string>&) override {}
    void HaveNewConnectionLogItem(const client::ConnectionLog&) override {}
    void InitDeleteCarts() override {}
    void InitExchangeCarts() override {}
    void InitTargets() override {}
    void InitPlayers() override {}
};

/// The registered board, or a silent one.
inline MatchBoard& Board() {
    static SilentBoard silent;
    MatchBoard* board = engine::InstanceSlot<MatchBoard>::Instance();
    return board != nullptr ? *board : silent;
}

/// The registered lists, or silent ones.
inline MatchLists& Lists() {
    static SilentBoard silent;
    MatchLists* lists = engine::InstanceSlot<MatchLists>::Instance();
    return lists != nullptr ? *lists : silent;
}

}  // namespace match

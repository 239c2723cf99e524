// HandleGame: the decision board, pop-up 12 of the match screen.
//
// Five seat boxes (seat number N in box N, right to left) and fourteen action panels,
// at most one shown. The reactions to the game codes call its builders, reveals and
// lost-card displays (match::MatchBoard); each build empties the box of every seat in
// the state and places the seat's view, but only while the board is shown: hidden by
// the reconnect rule, a build leaves the boxes empty. Chat lines and stickers show for
// 3.5 s over the sender's box while the board is shown.
//
// The board reads the live match (`match::CurrentMatch()`) at each call and sends
// nothing: its panels' buttons are the match controller's decision buttons.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "client/connection/client_records.h"
#include "client/connection/client_state.h"
#include "client/match/match_board.h"
#include "client/match/match_hooks.h"
#include "client/match_board/seat_views.h"
#include "engine/component.h"
#include "ui/widget.h"

namespace match_board {

class HandleGame : public engine::Component, public match::MatchBoard {
  public:
    struct Hooks {
        /// Whether pop-up 12 shows; left empty, the board's own active flag decides.
        std::function<bool()> boardShown;
    };

    /// Builds the board (hidden) under `parent`, a canvas-sized widget.
    HandleGame(ui::Widget& parent, const client::ClientState& state, Hooks hooks = {});

    void awake() override;
    void onDestroy() override;
    void update() override;

    ui::Widget& root() { return *root_; }
    /// Seat box "1" to "5"; nullptr for any other text.
    ui::Widget* UserBox(const std::string& index) const;
    /// The panels, index = `TypeOfActionController` value - 1.
    ui::Widget& panel(std::size_t index) { return *actionsList_[index]; }
    /// The index of the panel shown, or -1.
    int shownPanel() const;

    // --- match::MatchBoard.
    void ManageActionController(match::TypeOfActionController t) override;
    void ShowActionList(int index) override;
    void CleanActionList() override;
    void initUsers_ReadyPopup12_2Coin() override;
    void ResetAndReadyForViteB2() override;
    void initUsers_ReadyPopup12_Safir() override;
    void ResetAndReadyForViteA2(int type, bool crossplayActive) override;
    void ResetAndReadyForViteF(int type, bool crossplayActive, bool isFarmande) override;
    void ResetAndReadyForStrako(bool showAssigner) override;
    void onCoin2WeHaveChallanger(bool userAssignHaveBozorgzade) override;
    void onB2WeHaveChallanger(bool userTurnHaveBozorgzade) override;
    void onKillerWeHaveChallangerKiller(bool userTurnHaveKiller) override;
    void onKillerWeHaveChallangerShahdokht(bool userAssignHaveShahdokht) override;
    void onFarmandeWeHaveChallangerFarmande(bool userTurnHaveFarmande) override;
    void onFarmandeWeHaveChallangerAssigner(bool userAssignerHaveCart) override;
    void onSafirWeHaveChallangerSafir(bool userTurnHaveSafir) override;
    void onSafirStartChange() override;
    void setCartDeletedAndShowIt(const std::string& userId, const std::string& roleCode) override;
    void setCartDubleDelete(const std::string& userId,
                            const std::vector<std::string>& cardIds) override;

    /// One chat line or sticker over its sender's box, for 3.5 s.
    void HaveNewConnectionLogItem(const client::ConnectionLog& con);

    /// The three-coin claim's build (the routine's work).
    void initUsers_ReadyB2();

  private:
    /// Who a reveal is about and how it ends (board_reveals.cpp).
    struct Reveal;

    void buildPanels();
    bool boardActive();
    /// The match's state, or an empty one outside a match.
    const match::GameState& game() const;
    SeatViewContext context() const { return {state_, game()}; }

    // Placement (decision_board.cpp).
    void ResetUsersBox(const std::string& index);
    /// The box of seat `index` for a new view (emptied first when asked), or nullptr
    /// when there is no such box or the board is hidden.
    ui::Widget* boxForView(const std::string& index, bool emptyFirst);
    void addNewUserGamer(const std::string& index, TypeOfUserGamer t, int forceActive);
    void addNewUserGamerDuble(const std::string& index, TypeOfUserGamer t);
    void addNewUserWait(const std::string& index);
    void addNewUserChangeCart(const std::string& index);
    void addNewUserDelete(const std::string& index, int cartCount);
    void addNewUserDeleteDuble(const std::string& index);
    /// The record of seat `index` from the last build; empty when there is none.
    std::string recordOf(const std::string& index) const;
    /// Starts a build: splits the seats and walks them, emptying each seat's box.
    template <class Choose>
    void build(Choose choose);
    std::string seatOf(const std::string& userId) const { return game().GetIndexOfUser(userId); }

    // Reveals (board_reveals.cpp).
    void startReveal(const Reveal& reveal, bool flag);
    engine::Routine revealRoutine(Reveal reveal, bool flag);
    engine::Routine UserChallangerUpdateStatus(bool status);
    engine::Routine safirStartChange();
    engine::Routine showLostCard(std::string userId, std::string roleCode);
    engine::Routine showBothLostCards(std::string userId, std::vector<std::string> cardIds);
    void ThisUserHaveOrNotCart(const std::string& userId, bool haveOrNot);
    void lossView(const std::string& userId, int count);

    // Bubbles (board_bubbles.cpp).
    engine::Routine bubble(client::ConnectionLog con);

    const client::ClientState& state_;
    Hooks hooks_;
    ui::Widget* root_ = nullptr;
    std::array<ui::Widget*, 5> boxes_{};
    std::array<ui::Widget*, 14> actionsList_{};
    std::vector<std::string> splitArrayUsers;
};

}  // namespace match_board

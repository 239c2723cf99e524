// MatchTableView: the table the match controller draws, as widgets: the five seats
// with their frames and card rows, and the revealed strip; and the lists inside the
// pop-ups (match::MatchLists): the card-loss picker, the exchange picker, the target
// selector and the player list.
//
// Seat frames are built at the first drawing of the table, from each player's theme;
// every later redraw (a new revision of the controller's table) rewrites the seats and
// lays their cards out again. Each list's holder shows while its pop-up does; the
// card-loss picker while the board shows its card-loss panel.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "client/connection/client_state.h"
#include "client/match/match_board.h"
#include "client/match_board/card_lists.h"
#include "client/match_board/player_views.h"
#include "client/match_board/seat_frames.h"
#include "engine/component.h"

namespace match_board {

class MatchTableView : public engine::Component, public match::MatchLists {
  public:
    struct Hooks {
        /// Whether the match pop-up of that type (7, 9, 11, 12) shows; empty: never.
        std::function<bool(int popupType)> popupShown;
        /// The local player picked the card to lose (the board's wait panel).
        std::function<void()> cardPicked;
        /// Whether the board asks the local player for a card (its card-loss panel
        /// shows); empty: never.
        std::function<bool()> lossPanelShown;
    };

    MatchTableView(ui::Widget& parent, const client::ClientState& state, Hooks hooks);

    void awake() override;
    void onDestroy() override;
    void update() override;

    SeatController& seat(UserType letter) { return *seats_[static_cast<std::size_t>(letter)]; }
    MainCartListController& revealed() { return *revealed_; }
    CartListController& exchangeList() { return *exchange_; }
    CartListDeleteController& lossList() { return *loss_; }
    UserSelectorController& targets() { return *targets_; }
    UserControllerMain& players() { return *players_; }

    /// Builds the card-loss picker again as the last child of `parent`: it is shown on
    /// the board's card-loss panel, so it must lie above the board.
    void PlaceLossPickerAbove(ui::Widget& parent);

    void InitDeleteCarts() override;
    void InitExchangeCarts() override;
    void InitTargets() override;
    void InitPlayers() override;

  private:
    void draw(match::MatchTable& table);
    ui::Widget& holder(ui::Widget& parent, const char* name, ui::Rect rect);
    void buildLossPicker(ui::Widget& parent);

    const client::ClientState& state_;
    Hooks hooks_;
    CartRepository repo_;
    std::array<SeatController*, 5> seats_{};
    MainCartListController* revealed_;
    ui::Widget* lossHolder_;
    ui::Widget* exchangeHolder_;
    ui::Widget* targetsHolder_;
    ui::Widget* playersHolder_;
    CartListDeleteController* loss_;
    CartListController* exchange_;
    UserSelectorController* targets_;
    UserControllerMain* players_;
    bool framesBuilt_ = false;
    std::uint64_t drawnRevision_ = 0;
};

}  // namespace match_board

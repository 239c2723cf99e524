/*
 * Draws the controller's table as widgets and shows the pop-ups' lists. The constructor builds
 * every seat, list and holder once, with the seats and holders inactive; after that `update` runs
 * two separate jobs. It switches the holders on and off from the hooks, and it redraws the seats
 * and the revealed strip when the table's revision has moved. The lists are filled apart from
 * this, when the controller calls the `Init...` methods through `match::MatchLists`, for which
 * `awake` registers this object.
 */
#include "client/match_board/match_table_view.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace match_board {

namespace {

// Ties a seat's two names together: `letter` is the index into `seats_`, `slot` the key into the
// table model, and `at` its place on the layer. Both the constructor and `draw` walk this table,
// so a seat's widget and its data cannot be paired differently in the two.
struct SeatPlace {
    UserType letter;
    match::SeatLetter slot;
    ui::Vec2 at;
};

// The own seat at the foot of the table, the others around it right to left.
constexpr std::array<SeatPlace, 5> kSeats{{
    {UserType::me, match::SeatLetter::Me, {480, 392}},
    // The side seats stand below the upper seats' card rows.
    {UserType::y, match::SeatLetter::Y, {940, 256}},
    {UserType::w, match::SeatLetter::W, {720, 8}},
    {UserType::x, match::SeatLetter::X, {240, 8}},
    {UserType::z, match::SeatLetter::Z, {20, 256}},
}};

}  // namespace

MatchTableView::MatchTableView(ui::Widget& parent, const client::ClientState& state, Hooks hooks)
    : state_(state), hooks_(std::move(hooks)) {
    auto& layer = parent.add<ui::Widget>("MatchTable");
    layer.setFillParent(true);
    for (const SeatPlace& place : kSeats) {
        auto& seat = layer.add<SeatController>(place.letter, state_, repo_);
        seat.setPosition(place.at);
        seat.setActive(false);
        // Stored by letter, not by the order of `kSeats`, so the values of `UserType` used there
        // must be distinct and lie in 0 to 4.
        seats_[static_cast<std::size_t>(place.letter)] = &seat;
    }
    revealed_ = &layer.add<MainCartListController>("cartList", state_, repo_);
    revealed_->setRect(1044, 20, 226, 100);  // right of the top seats

    buildLossPicker(layer);
    exchangeHolder_ = &holder(layer, "ExchangePicker", {190, 200, 900, 240});
    exchange_ = &exchangeHolder_->add<CartListController>("CartList", state_, repo_);
    exchange_->setRect(20, 60, 860, 150);
    targetsHolder_ = &holder(layer, "TargetSelector", {140, 180, 1000, 300});
    targets_ = &targetsHolder_->add<UserSelectorController>("UserSelector", state_);
    targets_->setRect(20, 60, 960, 220);
    playersHolder_ = &holder(layer, "PlayerList", {340, 100, 600, 420});
    players_ = &playersHolder_->add<UserControllerMain>("UserList", state_);
    players_->setRect(20, 60, 560, 340);
}

// Sets both `lossHolder_` and `loss_`, so it can run again under another parent. The callback
// looks up `hooks_` at the time of the pick and does nothing when `cardPicked` is empty.
void MatchTableView::buildLossPicker(ui::Widget& parent) {
    // On the board's panel, below its title and right of its countdown.
    lossHolder_ = &holder(parent, "LossPicker", {420, 400, 700, 196});
    loss_ = &lossHolder_->add<CartListDeleteController>("CartListDelete", state_, repo_, [this] {
        if (hooks_.cardPicked)
            hooks_.cardPicked();
    });
    loss_->setRect(20, 30, 660, 150);
}

// Cards already in the old picker are not carried over, and references taken from `lossList()`
// before this call point to the old one. It therefore belongs to the setup, before
// `InitDeleteCarts`.
void MatchTableView::PlaceLossPickerAbove(ui::Widget& parent) {
    lossHolder_->destroy();
    buildLossPicker(parent);
}

// Starts inactive, so a pop-up's panel stays hidden until `update` finds its pop-up showing.
ui::Widget& MatchTableView::holder(ui::Widget& parent, const char* name, ui::Rect rect) {
    auto& panel = parent.add<ui::Image>(name, "ui/panel");
    panel.setRect(rect.x, rect.y, rect.w, rect.h);
    panel.setActive(false);
    return panel;
}

void MatchTableView::awake() {
    engine::InstanceSlot<match::MatchLists>::Register(this);
}

// Pairs with `awake`: once the component is destroyed, the controller must no longer find it as
// its `MatchLists`.
void MatchTableView::onDestroy() {
    engine::InstanceSlot<match::MatchLists>::Unregister(this);
}

void MatchTableView::update() {
    // With no `popupShown` hook the holders are left as they are, which is hidden after
    // construction.
    if (hooks_.popupShown) {
        // The picker needs cards as well as the open panel, so an empty frame never lies over the
        // board.
        lossHolder_->setActive(LiveItems<CartPrefab>(*loss_).size() > 0 && hooks_.lossPanelShown &&
                               hooks_.lossPanelShown());
        exchangeHolder_->setActive(hooks_.popupShown(9));
        targetsHolder_->setActive(hooks_.popupShown(7));
        playersHolder_->setActive(hooks_.popupShown(11));
    }
    if (match::MatchTable* table = match::CurrentMatch())
        draw(*table);
}

void MatchTableView::draw(match::MatchTable& table) {
    const match::TableModel& model = table.Table();
    // `update` calls this each time, but the work is done once per revision. The count starts at 0
    // here, so a table still at revision 0 counts as already drawn.
    if (model.revision == drawnRevision_)
        return;
    drawnRevision_ = model.revision;
    for (const SeatPlace& place : kSeats) {
        const match::TableSeat& seat = model.seat(place.slot);
        SeatController& controller = *seats_[static_cast<std::size_t>(place.letter)];
        if (!framesBuilt_ && seat.used)
            controller.createBoxWithType(seat.environment);
        controller.Refresh(seat);
    }
    // Set after the loop, not inside it, so that all five seats go through the same first pass and
    // each used one gets its frame there.
    framesBuilt_ = true;
    revealed_->Show(model.revealed, table.modelCartSelected());
}

// Without a current match the picker keeps what it had, since the cards come from both the packed
// state and the live table.
void MatchTableView::InitDeleteCarts() {
    if (match::MatchTable* table = match::CurrentMatch())
        loss_->InitCarts(state_.GameInit, *table);
}

void MatchTableView::InitExchangeCarts() {
    if (match::MatchTable* table = match::CurrentMatch())
        exchange_->InitCarts(*table);
}

void MatchTableView::InitTargets() {
    targets_->InitUsers(state_.GameInit);
}

void MatchTableView::InitPlayers() {
    players_->InitUsers(state_.GameInit);
}

}  // namespace match_board

/*
 * Runs a real client against an in-process server over a memory network, with both clocks moved
 * together, so that a whole match can be played without sockets or waiting. The constructor fills
 * the database and then starts the client with matching saved credentials; step advances both
 * sides, and tests act through taps on shown widgets. Three functions reduce the server's room,
 * the client's table and the unpacked state to the same summary. Seats follow the room's order and
 * hands are sorted, so the summaries can be compared directly.
 */
#include "tests/client/match_scene/client_on_server.h"

#include <algorithm>
#include <cmath>

#include "client/match_scene/match_scene.h"
#include "engine/scene.h"
#include "platform/memory_transport.h"
#include "protocol/fields.h"
#include "protocol/numbers.h"
#include "protocol/wire.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/storage/device_credential.h"
#include "server/services/storage/mongo.h"
#include "tests/support/test_accounts.h"
#include "ui/asset_paths.h"

namespace match_scene_testing {
namespace {

constexpr const char* kPhone = "09121234567";
// The client stores this text as it is, while the account holds its digest; the two have to come
// from the same constant for the login to match.
constexpr const char* kDevice = "device-of-the-whole-match";
// Seconds per frame, given to the server's clock and to the client alike.
constexpr double kFrameStep = 0.05;

/// The client's transport to the in-process server, keeping a copy of every message
/// the server sends.
class RecordingTransport final : public platform::ClientTransport {
  public:
    // Keeps a reference to the list, which therefore has to outlive the transport.
    RecordingTransport(platform::MemoryNetwork& network, std::vector<protocol::Net_Message>& got)
        : inner_(network), got_(got) {}
    bool connect(const std::string& host, std::uint16_t port) override {
        return inner_.connect(host, port);
    }
    bool connected() const override { return inner_.connected(); }
    void update(int waitMs) override { inner_.update(waitMs); }
    platform::NetworkEvent pop() override {
        // The copy is made as the client takes an event, so messages still queued are not in the
        // list yet. The event is passed on unchanged, and a payload that does not decode is simply
        // not recorded.
        platform::NetworkEvent event = inner_.pop();
        if (event.type == platform::NetworkEvent::Type::Data) {
            if (auto message = protocol::DecodeServerPayload(event.payload))
                got_.push_back(std::move(*message));
        }
        return event;
    }
    bool send(platform::Channel channel, std::span<const std::uint8_t> payload) override {
        return inner_.send(channel, payload);
    }
    void disconnect() override { inner_.disconnect(); }

  private:
    platform::MemoryClientTransport inner_;
    std::vector<protocol::Net_Message>& got_;
};

/// The first shown widget of that name at or under `w`, depth first.
ui::Widget* FirstShown(ui::Widget& w, std::string_view name) {
    // A hidden widget ends the search of its whole branch, but the caller goes on with the
    // siblings, so a shown widget is found even if a hidden one of the same name comes first.
    if (!w.shownInTree())
        return nullptr;
    if (w.name() == name)
        return &w;
    for (const auto& child : w.children()) {
        if (ui::Widget* found = FirstShown(*child, name))
            return found;
    }
    return nullptr;
}

// A missing hand and an empty one both count as 0; "7,12" counts as 2.
int CardCount(const std::optional<std::string>& hand) {
    if (!hand || hand->empty())
        return 0;
    return static_cast<int>(protocol::SplitFields(*hand, ',').size());
}

std::vector<int> RoleCounts(const std::vector<std::string>& cardIds) {
    std::vector<int> roles(5, 0);
    for (const std::string& id : cardIds) {
        // Ids 0 to 14 make five roles of three cards: 13 / 3 = 4, the last role. Face-down cards
        // ("-1") and text that is not a number are left out.
        if (const auto card = protocol::ParseInt32(id); card && *card >= 0 && *card < 15)
            ++roles[static_cast<std::size_t>(*card / 3)];
    }
    return roles;
}

}  // namespace

std::string TableSummary::text() const {
    // Gives one line, such as "turn 20000001 seats 20000001:2c/2 hand 1 13 faceUp 0 0 1 0 0"; a
    // seat that is out ends in "/out".
    std::string out = "turn " + turnUserId + " seats";
    for (const SeatSummary& s : seats)
        out += " " + s.userId + ":" + std::to_string(s.coins) + "c/" + std::to_string(s.cards) +
               (s.out ? "/out" : "");
    out += " hand";
    for (const std::string& id : ownHand)
        out += " " + id;
    out += " faceUp";
    for (int n : faceUpRoles)
        out += " " + std::to_string(n);
    return out;
}

TableSummary SummaryOfRoom(const server::RoomData& room, const std::string& localId) {
    TableSummary s;
    for (const server::InRoomUserData& seat : room.inRoomUserDatas) {
        SeatSummary view;
        view.userId = seat.id;
        // A seat without cards counts as out even while its status still says it is in play.
        view.out = seat.isDead != server::SeatStatus::inPlay || CardCount(seat.cardInHand) == 0;
        // An out seat shows its out sign; what its labels keep is the screen's own.
        view.coins = view.out ? 0 : seat.coin;
        view.cards = view.out ? 0 : CardCount(seat.cardInHand);
        if (seat.id == localId && !view.out)
            s.ownHand = protocol::SplitFields(seat.cardInHand.value_or(""), ',');
        s.seats.push_back(view);
    }
    // Sorted as text, so "13" comes before "7". That is enough, because the order only has to be
    // the same in each summary.
    std::sort(s.ownHand.begin(), s.ownHand.end());
    const std::string faceUp = room.faceCart.value_or("");
    s.faceUpRoles = RoleCounts(faceUp.empty() ? std::vector<std::string>{}
                                              : protocol::SplitFields(faceUp, ','));
    // A turn index outside the seats leaves the turn id empty instead of reading past the list.
    if (room.userTurn >= 0 && static_cast<std::size_t>(room.userTurn) < room.inRoomUserDatas.size())
        s.turnUserId = room.inRoomUserDatas[static_cast<std::size_t>(room.userTurn)].id;
    return s;
}

// Walks the room's seats and looks each one up on the table, because the table has its own slot
// order. Returns nothing if a player of the room has no used slot there, so a half-filled table is
// not taken for a summary.
std::optional<TableSummary> SummaryOfTable(const match::GameManager& game,
                                           const server::RoomData& room) {
    const match::TableModel& table = game.Table();
    TableSummary s;
    for (const server::InRoomUserData& seat : room.inRoomUserDatas) {
        const auto slot =
            std::find_if(table.seats.begin(), table.seats.end(),
                         [&](const match::TableSeat& t) { return t.used && t.userId == seat.id; });
        if (slot == table.seats.end())
            return std::nullopt;
        SeatSummary view;
        view.userId = seat.id;
        view.out = slot->out;
        // The table keeps coins as text. Unreadable text becomes -1, so it cannot pass for a seat
        // with 0 coins.
        view.coins = view.out ? 0 : protocol::ParseInt32(slot->coins).value_or(-1);
        view.cards = view.out ? 0 : static_cast<int>(slot->cards.size());
        if (slot->turnSign)
            s.turnUserId = seat.id;
        if (seat.id == game.LocalUserId() && !view.out) {
            for (const match::TableCard& card : slot->cards)
                s.ownHand.push_back(card.cardId);
        }
        s.seats.push_back(view);
    }
    std::sort(s.ownHand.begin(), s.ownHand.end());
    s.faceUpRoles.assign(5, 0);
    for (const match::RevealedPileEntry& entry : table.revealed) {
        // An entry stands for a whole pile, so its count is assigned to the role and not added up
        // card by card. Roles without an entry keep the 0 set above.
        if (entry.cardId >= 0 && entry.cardId < 15)
            s.faceUpRoles[static_cast<std::size_t>(entry.cardId / 3)] = entry.count;
    }
    return s;
}

TableSummary SummaryOfState(const match::GameState& state, const server::RoomData& room,
                            const std::string& localId) {
    TableSummary s;
    for (const server::InRoomUserData& seat : room.inRoomUserDatas) {
        SeatSummary view;
        view.userId = seat.id;
        const match::SeatRecord* record = state.Record(seat.id);
        // A seat without a record counts as out. The lines below read the record only when the
        // seat is not out, which also keeps them from following a null pointer.
        view.out = record == nullptr || !record->inPlay();
        view.coins = view.out ? 0 : record->coins;
        view.cards = view.out ? 0 : static_cast<int>(record->hand.size());
        if (seat.id == localId && !view.out)
            s.ownHand = record->hand;
        s.seats.push_back(view);
    }
    std::sort(s.ownHand.begin(), s.ownHand.end());
    s.faceUpRoles =
        RoleCounts(state.frontCart.empty() ? std::vector<std::string>{}
                                           : protocol::SplitFields(state.frontCart, ','));
    s.turnUserId = state.GetUserTurnId();
    return s;
}

// The order matters: the bots and the account are in the database before the client is created, so
// its login can find them.
ClientOnServer::ClientOnServer(int bots) {
    server.frameClock.setStep(kFrameStep);
    // Remembered as the base from which step works out the server's wall clock.
    unixStart_ = server.unixClock.nowSeconds();
    server.frames(1);
    server.host->canPlay = 1;
    server.host->chanceBot = 1;
    Mongo& db = server.host->links.db;
    for (int i = 0; i < bots; ++i)
        db.CreateUserDemo(std::to_string(i), "ربات" + std::to_string(i));
    testing_support::TestAccount account;
    account.id = accountId = "20000001";
    account.userName = "بازیکن";
    account.phoneNumber = kPhone;
    account.deviceId = DeviceCredentialDigest(kDevice);
    account.coin = 1000;
    testing_support::InsertAccount(db, account);

    client = std::make_unique<client_testing::ClientFixture>(
        kFrameStep, client::MyAppStore::cafebazaar, [this](client::ConnectionSettings& s) {
            // Each transport made here adds to the same received list, so the record carries on if
            // the client connects again.
            s.makeTransport = [this] {
                return std::make_unique<RecordingTransport>(server.network, received);
            };
            // The saved login flag, phone number and device id stand in for a player who has
            // signed in on this device before.
            s.keyValueStore->SetInt(client::kLoginKey, 1);
            s.keyValueStore->SetString(client::kPhoneNumberKey, kPhone);
            s.keyValueStore->SetString(client::kDeviceIdKey, kDevice);
        });
    match_scene::MatchSceneSettings scene;
    scene.parts.assetRoot = ui::defaultAssetRoot();
    // Has to be registered before the client enters the game scene, where canvas and the taps look
    // for its widgets.
    match_scene::RegisterMatchScene(*client->engine, scene);
}

ClientOnServer::~ClientOnServer() {
    // The client goes first, whatever the order of the members, because its transport still refers
    // to the server's network and to the received list.
    client.reset();
}

void ClientOnServer::step() {
    client->frames(1);
    // The server runs for exactly the time the client's frame took, so timers on both sides stay
    // in step.
    server.runFor(client->frameClock.deltaTime());
    // Whole seconds are worked out from the start each time: 1.5 elapsed seconds give the start
    // plus 1. Adding the floor of a single 0.05 step would add 0 and the clock would stand still.
    server.unixClock.set(unixStart_ +
                         static_cast<std::int64_t>(std::floor(server.frameClock.now())));
}

bool ClientOnServer::runUntil(const std::function<bool()>& done, double seconds) {
    return testing_support::FrameDriver(client->frameClock, [this] { step(); })
        .runUntil(done, seconds);
}

bool ClientOnServer::loggedIn() {
    // The scene alone is not enough; the account id has to be filled in too, since
    // startMatchmaking builds its message from it.
    return client->activeSceneName() == client::kHomeSceneName && !client->connection->id.empty();
}

void ClientOnServer::startMatchmaking() {
    // Needs a finished login, or the id in front of ",0" would be empty.
    client->connection->dataSenderToServer.F_startMatchMaking(client->connection->id + ",0");
}

// Null outside the game scene, so a widget of another scene is not found by name.
ui::UiCanvas* ClientOnServer::canvas() const {
    if (client->activeSceneName() != client::kGameSceneName)
        return nullptr;
    return client->engine->activeScene().find<ui::UiCanvas>();
}

ui::Widget* ClientOnServer::shownWidget(std::string_view name) const {
    ui::UiCanvas* c = canvas();
    return c != nullptr ? FirstShown(c->root(), name) : nullptr;
}

bool ClientOnServer::tap(std::string_view name) {
    ui::Widget* w = shownWidget(name);
    // A shown widget implies a canvas, so the second lookup cannot be null. The click goes by the
    // path of the widget found, which ties it to that place in the tree and not just to a name.
    return w != nullptr && canvas()->click(w->path());
}

// Returns the server's own room for the room id the client holds, or null while the client has
// none.
server::RoomPtr ClientOnServer::room() const {
    const std::string& id = client->connection->roomId;
    return id.empty() ? nullptr : server.host->links.serverRoomManager.FindRoom(id);
}

}  // namespace match_scene_testing

// A whole server in-process with accounts stored directly, connections bound to
// them by hand, and the room tick driven one tick at a time on the fake frame clock.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/message_codes.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/host/request_fields.h"
#include "server/services/storage/mongo.h"
#include "tests/support/inbox.h"
#include "tests/support/server_harness.h"
#include "tests/support/test_accounts.h"

namespace rooms_test {

using protocol::Net_Message;
using protocol::NetMsg_Main;
using server::RoomPtr;

// The friend-room refusals that several requests share.
inline constexpr const char* kRoomGone = "متاسفانه اتاق بازی دوستانه حذف شده است.";
inline constexpr const char* kOwnerNotConfirmed = "مشکلی پیش آمده است.مالکیت اتاق بازی تایید نشد.";
inline constexpr int kFriendFee = 5000;  // the seeded friend room type's entry fee

inline constexpr int codeOf(NetMsg_Main m) {
    return protocol::code(m);
}

/// The profile of a stored test account.
struct AccountSpec {
    std::string id;
    int coins = 1000;
    int activeVip = 0;
    std::optional<std::string> dateVip;  // default: far ahead while VIP, else "0"
    int isCpu = 0;
    int backCart = 0;
    int modelCart = 0;
    int environment = 0;
};

/// One player: his client (null for an offline account) and the messages it has got.
struct Player : testing_support::Inbox {
    std::string id;
    std::unique_ptr<testing_support::TestClient> client;

    const std::vector<Net_Message>& pump() { return pumpFrom(client.get()); }
    std::vector<Net_Message> withCode(int oprator) { return withCodeFrom(client.get(), oprator); }
    std::vector<int> codes() { return codesFrom(client.get()); }
    void clear() { clearFrom(client.get()); }
};

inline protocol::ServerData RoomsServerData() {
    protocol::ServerData data = testing_support::TestServerData();
    data.startCoinUser = 2;
    data.roomCapacity = 5;
    return data;
}

class RoomsFixture : public ::testing::Test {
  protected:
    static constexpr double kFrameStep = 0.1;
    /// Far more frames than a tick's interval holds at any step a test sets.
    static constexpr int kMaxFramesToATick = 10'000;

    explicit RoomsFixture(protocol::ServerData data = RoomsServerData(),
                          std::unique_ptr<store::DocumentStore> store = nullptr)
        : server(std::move(data), std::move(store)) {
        // Ten frames a second keeps a tick cheap; every wait of the server is a multiple.
        server.frameClock.setStep(kFrameStep);
        server.frames(1);  // the first tick runs in the first frame
        server.host->canPlay = 1;
    }

    Mongo& db() { return server.host->links.db; }
    server::ServerRoomManager& registry() { return server.host->links.serverRoomManager; }

    /// Stores the four records of an account; `internalId` -1 = offline.
    void storeAccount(const AccountSpec& spec, int internalId) {
        testing_support::TestAccount a;
        a.id = spec.id;
        a.internalId = internalId;
        a.activeBanner = 3;
        a.cup = 7;
        a.xp = 11;
        a.coin = spec.coins;
        a.activeVip = spec.activeVip;
        a.dateVip = spec.dateVip ? *spec.dateVip : (spec.activeVip ? "4000000000" : "0");
        a.isCpu = spec.isCpu;
        a.activeBackCart = spec.backCart;
        a.activeModelCart = spec.modelCart;
        a.activeEnvironment = spec.environment;
        testing_support::InsertAccount(db(), a);
    }

    /// A connected player whose connection is bound to his stored account.
    Player online(AccountSpec spec) {
        Player player;
        player.id = spec.id;
        player.client = server.connect();
        server.frames(1);
        const auto internalId = static_cast<int>(player.client->serverSideId());
        storeAccount(spec, internalId);
        server::NetworkConnection connection{player.client->serverSideId()};
        server.host->BindUser(connection, spec.id);
        return player;
    }
    Player online(const std::string& id, int coins = 1000) {
        AccountSpec spec;
        spec.id = id;
        spec.coins = coins;
        return online(spec);
    }
    /// An account without a connection.
    Player offline(const std::string& id, int coins = 1000, int isCpu = 0) {
        AccountSpec spec;
        spec.id = id;
        spec.coins = coins;
        spec.isCpu = isCpu;
        storeAccount(spec, -1);
        Player player;
        player.id = id;
        return player;
    }

    /// Sends a request and lets the server handle it, in a frame without a tick (the
    /// network loop runs before the tick in a frame, so a request in a tick frame would
    /// be followed by that tick at once).
    void request(Player& player, NetMsg_Main what, const std::string& data) {
        const auto clearOfTheTick = [&] {
            return server.frameClock.now() + kFrameStep + 1e-6 < registry().nextTime;
        };
        ASSERT_TRUE(server.driver.framesUntil(clearOfTheTick, kMaxFramesToATick));
        player.client->send(codeOf(what), data);
        server.frames(1);
    }

    /// Runs frames until `n` more ticks have run.
    void ticks(int n = 1) {
        for (int i = 0; i < n; ++i) {
            const double due = registry().nextTime;
            ASSERT_TRUE(server.driver.framesUntil([&] { return registry().nextTime != due; },
                                                  kMaxFramesToATick))
                << "no tick ran";
        }
        server.frames(1);  // deliver what the last tick sent
    }

    /// The seat of a room built by hand.
    static server::InRoomUserData Seat(const std::string& id, bool connected = true,
                                       int enterType = 0, int isCpu = 0) {
        server::InRoomUserData seat;
        seat.id = id;
        seat.username = "player" + id;
        seat.coin = 2;
        seat.isConnect = connected;
        seat.enterType = enterType;
        seat.isCpu = isCpu;
        return seat;
    }

    /// A room made through the registry with these seats.
    RoomPtr makeRoom(std::vector<server::InRoomUserData> seats, int phase,
                     std::optional<std::string> owner = std::nullopt) {
        server::RoomCreateNeedData need;
        need.capacity = 5;
        need.inGame = phase;
        need.inRoomUserDatas = std::move(seats);
        need.ownerID = std::move(owner);
        need.liveAction = "";
        return registry().FindRoom(registry().CreateNewRoom(need));
    }

    /// The player texts (68) the player has got, in arrival order.
    static std::vector<std::string> texts(Player& p) {
        std::vector<std::string> out;
        for (const auto& m : p.withCode(codeOf(NetMsg_Main::haveMessage)))
            out.push_back(m.data.value_or(""));
        return out;
    }

    int balance(const std::string& id) { return db().FindFinancialsWithId(id)->coin; }

    std::vector<Model_UserBlanceCoin> ledgerOf(const std::string& id) {
        return db().userblance.find(store::FindOptions(store::Filter().eq("userID", id)));
    }

    testing_support::ServerHarness server;
};

}  // namespace rooms_test

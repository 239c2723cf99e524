// The user index: which connection speaks for which account, kept by the session
// binding, and the sends to users that go through it without reading the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "protocol/message_codes.h"
#include "server/core/rooms/online_user.h"
#include "server/store/sqlite_store.h"
#include "tests/support/counting_store.h"
#include "tests/support/server_harness.h"

namespace {

using protocol::NetMsg_Main;
using server::NetworkConnection;
using testing_support::ServerHarness;
using testing_support::TestClient;

// Builds the handle from the server's id for the connection, the same one BindUser and the index
// work with.
NetworkConnection Of(const TestClient& client) {
    return NetworkConnection{client.serverSideId()};
}

protocol::Net_Message Text(std::string data) {
    return protocol::MakeMessage(NetMsg_Main::haveMessage, std::move(data));
}

// Receiving empties the client's queue, so a second call returns just what came since. A message
// without data shows up as an empty string.
std::vector<std::string> Texts(TestClient& client) {
    std::vector<std::string> out;
    for (const auto& m : client.receive())
        out.push_back(m.data.value_or(""));
    return out;
}

class UserIndex : public ::testing::Test {
  protected:
    UserIndex() { server.frames(1); }
    // The frame after connecting lets the server open its side, which a test needs before it can
    // bind the connection.
    std::unique_ptr<TestClient> connected() {
        auto client = server.connect();
        server.frames(1);
        return client;
    }
    server::ServerHost& host() { return *server.host; }

    ServerHarness server;
};

TEST_F(UserIndex, ABoundAccountIsReachedOnItsConnectionAndNoOtherIs) {
    auto a = connected();
    auto b = connected();
    host().BindUser(Of(*a), "10000001");
    EXPECT_EQ(host().ConnectionOfUser("10000001"), Of(*a));
    // A failed lookup returns a connection that was never created, not an error, so callers have
    // to test IsCreated before using it.
    EXPECT_FALSE(host().ConnectionOfUser("10000002").IsCreated()) << "never bound";
    EXPECT_FALSE(host().ConnectionOfUser("").IsCreated());
    EXPECT_TRUE(host().SendToUser("10000001", Text("hi")));
    EXPECT_FALSE(host().SendToUser("10000002", Text("lost")));
    // The sends have already reported success or failure above, but the client can read the text
    // only after a frame has run.
    server.frames(1);
    EXPECT_EQ(Texts(*a), (std::vector<std::string>{"hi"}));
    EXPECT_TRUE(Texts(*b).empty()) << "an unbound connection gets nothing meant for a user";
}

// Binding again must also remove the index entry of the previous account. Otherwise messages for
// 10000001 would still reach a connection now used by 10000002.
TEST_F(UserIndex, ASecondLoginOnOneConnectionLeavesNothingOfTheFirstAccount) {
    auto a = connected();
    host().BindUser(Of(*a), "10000001");
    host().BindUser(Of(*a), "10000002");
    EXPECT_FALSE(host().ConnectionOfUser("10000001").IsCreated());
    EXPECT_EQ(host().ConnectionOfUser("10000002"), Of(*a));
    EXPECT_EQ(host().SessionOf(Of(*a))->userId, "10000002");
}

TEST_F(UserIndex, TheNewestConnectionOfAnAccountKeepsItWhenAnOlderOneCloses) {
    auto first = connected();
    auto second = connected();
    host().BindUser(Of(*first), "10000001");
    host().BindUser(Of(*second), "10000001");
    EXPECT_EQ(host().ConnectionOfUser("10000001"), Of(*second));
    // The index already points to the second connection when the first one closes. The clean-up
    // must therefore compare connections before erasing, because erasing by account alone would
    // cut off the newer login.
    first->disconnect();
    server.frames(2);
    EXPECT_EQ(host().ConnectionOfUser("10000001"), Of(*second));
    second->disconnect();
    server.frames(2);
    EXPECT_FALSE(host().ConnectionOfUser("10000001").IsCreated()) << "gone with the connection";
}

TEST_F(UserIndex, BindingNeedsAnOpenConnectionAndAnAccount) {
    auto a = connected();
    // Each call lacks one half of a binding: the first has no open connection, the second no
    // account. Neither may leave a trace in the index or the session.
    host().BindUser(NetworkConnection{}, "10000001");
    host().BindUser(Of(*a), "");
    EXPECT_FALSE(host().ConnectionOfUser("10000001").IsCreated());
    EXPECT_FALSE(host().SessionOf(Of(*a))->userId.has_value());
}

// A server over a store that counts its reads: the sends to users must not read it.
class SendsWithoutTheStore : public ::testing::Test {
  protected:
    // CountedStore runs while the members are still being initialised. It uses storeFolder and
    // sets counting, so both must be declared before server. If counting came later, its nullptr
    // initialiser would wipe out the pointer just set.
    SendsWithoutTheStore() : server(data, CountedStore()) {
        server.frames(1);
        for (int i = 0; i < 5; ++i) {
            seats.push_back(server.connect());
            server.frames(1);
            ids.push_back("1000000" + std::to_string(i));
            server.host->BindUser(Of(*seats.back()), ids.back());
        }
        server.frames(1);
        // Messages from connecting and binding are drained, and the reads they caused are reset,
        // so the tests see nothing but their own sends.
        for (auto& seat : seats)
            seat->receive();
        counting->resetReads();
    }
    std::unique_ptr<store::DocumentStore> CountedStore() {
        auto wrapped = std::make_unique<testing_support::CountingStore>(
            store::SqliteStore::open(storeFolder.path() / "counted.db"));
        // The plain pointer is taken before ownership passes to the server's storage. It stays
        // valid only as long as that storage does.
        counting = wrapped.get();
        return wrapped;
    }

    // Declared before server and so destroyed after it, which keeps the folder in place until the
    // server has let go of its database.
    testing_support::TempFolder storeFolder;
    protocol::ServerData data = testing_support::TestServerData();
    testing_support::CountingStore* counting = nullptr;  // owned by the server's storage
    ServerHarness server;
    std::vector<std::unique_ptr<TestClient>> seats;
    std::vector<std::string> ids;
};

TEST_F(SendsWithoutTheStore, ASendToAUserReadsNothing) {
    EXPECT_TRUE(server::SendToUserIfOnline(*server.host, ids[2], 68, "one"));
    EXPECT_TRUE(server::OnlineConnectionOfUser(*server.host, ids[3]).IsCreated());
    // The count is checked before the next frame runs, so reads made by the frame itself cannot
    // blur the result.
    EXPECT_EQ(counting->reads(), 0);
    server.frames(1);
    EXPECT_EQ(Texts(*seats[2]), (std::vector<std::string>{"one"}));
}

TEST_F(SendsWithoutTheStore, AFiveSeatBroadcastReadsNothingAndReachesEverySeat) {
    server.host->SendToUsers(ids, Text("all"));
    EXPECT_EQ(counting->reads(), 0);
    server.frames(1);
    for (auto& seat : seats)
        EXPECT_EQ(Texts(*seat), (std::vector<std::string>{"all"}));
}

TEST_F(SendsWithoutTheStore, APerSeatBroadcastShowsEachSeatItsOwnAndSkipsWhomItMustNot) {
    std::vector<std::string> asked;
    // The function is asked for each user's message in turn, and an empty optional means this user
    // gets none. It must not be called twice for a seat, which comparing the asked ids with the
    // whole list would reveal.
    server.host->SendToUsers(
        ids, [&](const std::string& userId) -> std::optional<protocol::Net_Message> {
            asked.push_back(userId);
            if (userId == ids[4])
                return std::nullopt;
            return Text("hand of " + userId);
        });
    EXPECT_EQ(counting->reads(), 0);
    EXPECT_EQ(asked, ids) << "in seat order, each once";
    server.frames(1);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Texts(*seats[i]), (std::vector<std::string>{"hand of " + ids[i]}));
    // The fifth seat is online and bound, so its silence comes from the empty optional and not
    // from a missing connection.
    EXPECT_TRUE(Texts(*seats[4]).empty());
}

TEST_F(SendsWithoutTheStore, AnOfflineSeatOfABroadcastIsPassedOver) {
    seats[1]->disconnect();
    // The index drops the account once the server has handled the disconnect, so the send finds no
    // connection for it. That must not end the broadcast or send it to the store for an answer.
    server.frames(2);
    counting->resetReads();  // the disconnect steps read the account; the sends must not
    server.host->SendToUsers(ids, Text("still"));
    EXPECT_EQ(counting->reads(), 0);
    server.frames(1);
    EXPECT_EQ(Texts(*seats[0]), (std::vector<std::string>{"still"}));
    EXPECT_TRUE(Texts(*seats[1]).empty());
}

}  // namespace

// A whole server in-process with clients bound to accounts, as after their login,
// for the lobby codes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "protocol/message_codes.h"
#include "server/services/storage/mongo.h"
#include "tests/support/server_harness.h"
#include "tests/support/test_accounts.h"

namespace lobby_test {

constexpr std::int64_t kNow = 1'800'000'000;  // the harness's Unix clock
constexpr const char* kPlayer = "10000001";

// What a client received: code, handler and data of each message, in order.
struct Reply {
    int code;
    int handler;
    std::string data;
    bool operator==(const Reply&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Reply& r) {
    return out << "{" << r.code << "/" << r.handler << " \"" << r.data << "\"}";
}
using Replies = std::vector<Reply>;

inline Replies RepliesOf(const std::vector<protocol::Net_Message>& messages) {
    Replies out;
    for (const auto& m : messages)
        out.push_back({m.oprator, m.handler, m.data.value_or("<null>")});
    return out;
}

class LobbyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.frames(1);
        client = Connect(kPlayer);
    }
    Mongo& db() { return server.host->links.db; }

    /// A new client whose connection speaks for `userId`.
    std::unique_ptr<testing_support::TestClient> Connect(const std::string& userId) {
        auto c = server.connect();
        server.frames(1);
        const server::NetworkConnection connection{c->serverSideId()};
        EXPECT_NE(server.host->SessionOf(connection), nullptr);
        server.host->BindUser(connection, userId);
        return c;
    }
    /// The account's four records with `coin` coins (and the rest from `seed`).
    void Account(const std::string& id, int coin = 0, testing_support::TestAccount seed = {}) {
        seed.id = id;
        seed.coin = coin;
        testing_support::InsertAccount(db(), seed);
    }
    /// Removes the four records of every account.
    void ForgetAccounts() {
        db().financials.deleteMany({});
        db().userAccounts.deleteMany({});
        db().values.deleteMany({});
        db().statistics.deleteMany({});
    }
    /// Sends one request, runs one frame, returns what arrived.
    Replies Ask(protocol::NetMsg_Main code, const std::string& data,
                testing_support::TestClient* from = nullptr) {
        testing_support::TestClient* c = from != nullptr ? from : client.get();
        c->send(protocol::code(code), data);
        server.frames(1);
        return RepliesOf(c->receive());
    }
    /// What arrives within `seconds` of frame time.
    Replies Within(double seconds, testing_support::TestClient* from = nullptr) {
        testing_support::TestClient* c = from != nullptr ? from : client.get();
        server.runFor(seconds);
        return RepliesOf(c->receive());
    }
    int Coin(const std::string& id = kPlayer) { return db().FindFinancialsWithId(id)->coin; }
    std::vector<Model_UserBlanceCoin> Ledger(const std::string& id = kPlayer) {
        return db().userblance.find(store::FindOptions(store::Filter().eq("userID", id)));
    }

    testing_support::ServerHarness server;
    std::unique_ptr<testing_support::TestClient> client;
};

}  // namespace lobby_test

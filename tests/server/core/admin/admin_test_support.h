// A whole server in-process with a console client and a stored admin token.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/message_codes.h"
#include "server/services/storage/mongo.h"
#include "tests/support/server_harness.h"
#include "tests/support/test_accounts.h"

namespace admin_test {

using protocol::NetMsg_Main;

inline const std::string kToken = "K3y0fTheConsole0123456789abcdefXYZ";  // 34 characters

/// What a client received: code, handler and data of one message.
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

/// A server, its console connection and the stored token.
class Console {
  public:
    Console() {
        server.frames(1);
        StoreToken(kToken);
    }

    Mongo& db() { return server.host->links.db; }
    void ChangeInformation(const std::function<void(Model_ServerInformations&)>& change) {
        auto info = db().ReturnServerInformations();
        ASSERT_TRUE(info);
        change(*info);
        ASSERT_TRUE(db().serverInformations.replaceOne({}, *info));
    }
    void StoreToken(const std::optional<std::string>& token) {
        ChangeInformation([&](Model_ServerInformations& info) { info.apiToken = token; });
    }
    void Account(const std::string& id, const std::string& phone, int coin = 1000) {
        testing_support::TestAccount a;
        a.id = id;
        a.phoneNumber = phone;
        a.coin = coin;
        testing_support::InsertAccount(db(), a);
    }
    /// Sends `code` with "token,rest" (just the token when `rest` is empty).
    void Send(NetMsg_Main code, const std::string& rest, const std::string& token = kToken) {
        console->send(protocol::code(code), rest.empty() ? token : token + "," + rest);
    }
    /// What the console has received since the last call.
    Replies Received() {
        Replies out;
        for (const auto& m : console->receive())
            out.push_back({m.oprator, m.handler, m.data.value_or("<null>")});
        return out;
    }
    /// Sends, runs `seconds` of frames (at least one frame), returns what arrived.
    Replies Ask(NetMsg_Main code, const std::string& rest, double seconds = 0) {
        Send(code, rest);
        server.frames(1);
        server.runFor(seconds);
        return Received();
    }

    testing_support::ServerHarness server;
    std::unique_ptr<testing_support::TestClient> console = server.connect();
};

class ConsoleFixture : public ::testing::Test, public Console {};

}  // namespace admin_test

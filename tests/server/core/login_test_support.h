// A whole server in-process with the harness's SMS service in frame time: helpers
// that walk a client through the SMS login and read what it got.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/message_codes.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/sms/sms_request.h"
#include "server/services/storage/mongo.h"
#include "tests/support/inbox.h"
#include "tests/support/server_harness.h"

namespace login_test {

using protocol::Net_Message;
using protocol::NetMsg_Main;

using protocol::code;

inline constexpr const char* kKey = "TestKey-abcdefghijklmnopqrstuvwxyz0123456789=";
inline constexpr const char* kTemplate = "abcde12345fghij";
inline constexpr const char* kSender = "+9810001234";
inline constexpr const char* kServiceAddress = "http://sms.invalid/api/v1/sms/pattern/normal/send";

/// One client and everything it has received so far.
struct Client : testing_support::Inbox {
    std::unique_ptr<testing_support::TestClient> link;

    const std::vector<Net_Message>& pump() { return pumpFrom(link.get()); }
    std::vector<Net_Message> withCode(int oprator) { return withCodeFrom(link.get(), oprator); }
    void clear() { clearFrom(link.get()); }
    server::NetworkConnection connection() const { return {link->serverSideId()}; }
};

/// Messages with the frame time each arrived at.
using Arrivals = std::vector<std::pair<Net_Message, double>>;

class LoginFixture : public ::testing::Test {
  protected:
    /// `store`: the storage's backend; none = a SQLite file in the data folder.
    explicit LoginFixture(std::unique_ptr<store::DocumentStore> store = nullptr)
        : server(testing_support::TestServerData(), std::move(store)) {
        server.host->serverSettings.sms = {kServiceAddress, kKey, kTemplate, kSender};
        server.frames(1);
    }

    Mongo& db() { return server.host->links.db; }
    server::ServerRoomManager& registry() { return server.host->links.serverRoomManager; }

    Client connect(const std::string& sourceAddress = "127.0.0.1") {
        Client client;
        client.link = server.connect(sourceAddress);
        server.frames(1);
        return client;
    }

    /// Sends a request and runs one frame.
    void request(Client& client, NetMsg_Main what, const std::string& data) {
        client.link->send(code(what), data);
        server.frames(1);
    }

    /// What `client` receives over `seconds` of frame time, each message with the
    /// time of the frame that brought it, counted from `origin`.
    Arrivals arrivals(Client& client, double seconds, double origin = 0) {
        Arrivals got;
        server.driver.runFor(seconds, [&] {
            for (auto& m : client.link->receive())
                got.emplace_back(m, server.frameClock.now() - origin);
        });
        return got;
    }

    /// Code 3 and its answer, frames run until it is in (nothing after the server's
    /// own deadline for the service).
    std::optional<std::string> askForCode(Client& client, const std::string& phone) {
        const std::size_t before = client.withCode(code(NetMsg_Main::sendsms)).size();
        request(client, NetMsg_Main::sendsms, phone);
        const auto answered = [&] {
            return client.withCode(code(NetMsg_Main::sendsms)).size() > before;
        };
        if (!server.runUntil(answered, sms::kAnswerDeadlineSeconds + 1))
            return std::nullopt;
        return client.withCode(code(NetMsg_Main::sendsms)).back().data.value_or("");
    }

    /// What reached the SMS service, in order.
    const std::vector<testing_support::FakeSmsSender::Sent>& delivered() {
        return server.sms->sent;
    }
    /// The last code the SMS service got.
    std::string lastDeliveredCode() {
        return delivered().empty() ? std::string() : delivered().back().code;
    }

    /// Code 4 and its answer ("" when none came).
    std::string verify(Client& client, const std::string& data) {
        client.clear();
        request(client, NetMsg_Main::VerifySmsCode, data);
        const auto answers = client.withCode(code(NetMsg_Main::VerifySmsCode));
        return answers.empty() ? std::string() : answers.back().data.value_or("");
    }

    /// 3, the code from the stand-in, 4: the phone ends verified on the connection.
    void verifyPhone(Client& client, const std::string& phone) {
        ASSERT_EQ(askForCode(client, phone), "1");
        ASSERT_EQ(verify(client, phone + "," + lastDeliveredCode()), "1");
    }

    /// A verified phone, then code 7; returns the new or found account's id after the
    /// push has run ("" when no account came).
    std::string loginByPhone(Client& client, const std::string& phone,
                             const std::string& deviceId = "device-0123456789abcdef") {
        verifyPhone(client, phone);
        request(client, NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber,
                deviceId + "," + phone);
        server.runFor(1.6);
        const auto account = db().FindAccountWithPhone(phone);
        return account ? account->id.value_or("") : std::string();
    }

    std::vector<Model_SmsCode> smsRecords() { return db().smss.find(); }

    /// A playing room made through the registry with seats for these ids.
    server::RoomPtr playingRoom(const std::vector<std::string>& ids, int phase = 2) {
        server::RoomCreateNeedData need;
        need.inGame = phase;
        for (const auto& id : ids) {
            server::InRoomUserData seat;
            seat.id = id;
            seat.username = "p" + id;
            seat.cardInHand = "0,1";
            need.inRoomUserDatas.push_back(seat);
        }
        return registry().FindRoom(registry().CreateNewRoom(need));
    }

    testing_support::ServerHarness server;
};

}  // namespace login_test

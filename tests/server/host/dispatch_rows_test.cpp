// The dispatch rows as the server registers them: every row declares whether a field
// names its sender, and for every row that does, a request speaking for another
// account is dropped before its handler.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/envelope.h"
#include "protocol/message_codes.h"
#include "server/host/dispatch_table.h"
#include "tests/support/server_harness.h"

namespace {

using protocol::NetMsg_Main;
using server::DispatchRow;
using server::DispatchTable;
using server::NetworkConnection;
using server::SenderField;

// The account the bound connection is logged in as; kOther is bound to no connection in these
// tests.
constexpr const char* kOwner = "10000001";
constexpr const char* kOther = "10000002";

/// Data whose field `index` is `userId`, the fields before it filler.
std::string DataNaming(int index, const std::string& userId) {
    // For index 2 and user 10000001 this gives "0,0,10000001". Each filler is two characters long,
    // which the too-short case below relies on.
    std::string data;
    for (int i = 0; i < index; ++i)
        data += "0,";
    return data + userId;
}

class RegisteredRows : public ::testing::Test {
  protected:
    // Both clients get a frame to be accepted before one is bound, since binding needs an open
    // connection. The second client stays unbound on purpose.
    RegisteredRows() {
        server.frames(1);
        bound = server.connect();
        unbound = server.connect();
        server.frames(1);
        server.host->BindUser(NetworkConnection{bound->serverSideId()}, kOwner);
        // The real rows' codes and declarations, each with a handler that only counts.
        for (const DispatchRow* row : server.host->dispatchTable().Rows()) {
            // The rows are copied so the tests can walk them, while a separate table takes the
            // same codes with harmless handlers. The real handlers never run, so the result
            // depends on the sender check alone.
            rows.push_back(*row);
            recording.Add(
                {{row->code, row->sender,
                  [this, code = row->code](const protocol::Net_Message&, const NetworkConnection&) {
                      reached.push_back(code);
                  }}});
        }
    }
    /// Whether a request with this code and data reaches the handler on `client`.
    bool reaches(std::int32_t code, const std::string& data, testing_support::TestClient& client) {
        // Clearing first makes the result speak for this request alone. The comparison at the end
        // wants exactly one entry with this code, so a handler run twice fails as much as one not
        // run. The envelope goes straight to Dispatch, without a trip over the client's
        // connection.
        reached.clear();
        protocol::Net_Message message;
        message.oprator = code;
        message.data = data;
        recording.Dispatch(protocol::WriteEnvelope(message),
                           NetworkConnection{client.serverSideId()}, *server.host);
        return reached == std::vector<std::int32_t>{code};
    }

    testing_support::ServerHarness server;
    std::unique_ptr<testing_support::TestClient> bound;
    std::unique_ptr<testing_support::TestClient> unbound;
    std::vector<DispatchRow> rows;
    DispatchTable recording;
    std::vector<std::int32_t> reached;
};

TEST_F(RegisteredRows, EveryRowKeepsItsSenderCheck) {
    ASSERT_FALSE(rows.empty());
    for (const DispatchRow& row : rows) {
        SCOPED_TRACE("code " + std::to_string(row.code));
        const std::optional<int> field = row.sender.index();
        if (!field) {
            // Such a row must let a request through even from a connection with no account and
            // with empty data, as is needed before a login.
            EXPECT_TRUE(reaches(row.code, "", *unbound)) << "a row without a sender field";
            continue;
        }
        // The owner's id on the owner's connection is the one combination that may pass. Each of
        // the next three checks changes one thing about it: the id, the connection or the length.
        EXPECT_TRUE(reaches(row.code, DataNaming(*field, kOwner), *bound));
        EXPECT_FALSE(reaches(row.code, DataNaming(*field, kOther), *bound))
            << "another account's id";
        EXPECT_FALSE(reaches(row.code, DataNaming(*field, kOwner), *unbound))
            << "a connection bound to no account";
        // Two characters per filler means the cut removes just the id: field 0 leaves an empty
        // text and field 2 leaves "0,0,".
        EXPECT_FALSE(reaches(row.code, DataNaming(*field, kOwner).substr(0, 2 * *field), *bound))
            << "a request too short to hold the field";
    }
}

// The requests whose data names their sender: each must say so in its row, or a
// connection could act for any account it names.
TEST_F(RegisteredRows, TheRequestsThatNameTheirSenderDeclareTheField) {
    struct Case {
        NetMsg_Main code;
        int field;
    };
    // Fields are counted from zero. This list is written out by hand because the test above takes
    // each row's own declaration as given, so it would accept a row that wrongly declares no
    // sender.
    const Case cases[] = {
        {NetMsg_Main::sayhelloToServer, 0},        {NetMsg_Main::WantActiveItem, 0},
        {NetMsg_Main::ClientUpdateLocalCoin, 0},   {NetMsg_Main::ChangeExpiretVip, 0},
        {NetMsg_Main::UpdateWheelDate, 0},         {NetMsg_Main::clientStartMatchMaking, 0},
        {NetMsg_Main::clientReadyToPlay, 0},       {NetMsg_Main::createFriendRoom, 0},
        {NetMsg_Main::friendRoomEnded, 0},         {NetMsg_Main::startPlayFriendlyGame, 0},
        {NetMsg_Main::addRelationRequest, 0},      {NetMsg_Main::relationRequestList, 0},
        {NetMsg_Main::acceptRelationRequest, 0},   {NetMsg_Main::ignoreRelationRequest, 0},
        {NetMsg_Main::friendListAvailable, 0},     {NetMsg_Main::friendListAvailableSearchName, 0},
        {NetMsg_Main::friendRequestAddToParty, 0}, {NetMsg_Main::getInviteParty, 0},
        {NetMsg_Main::acceptPartyRoom, 0},         {NetMsg_Main::ignorePartyRoom, 0},
        {NetMsg_Main::exitMeFromThisParty, 0},     {NetMsg_Main::adminRemoveUserFromThisParty, 2},
        {NetMsg_Main::LeaveMeFromRoom, 1},         {NetMsg_Main::ConnectionLog, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(protocol::code(c.code)));
        const DispatchRow* row = server.host->dispatchTable().Find(protocol::code(c.code));
        // Stops the test before the null pointer would be used on the next line.
        ASSERT_NE(row, nullptr);
        // A row that declares no sender yields an empty optional, which equals no number, so it
        // fails here just like a wrong index.
        EXPECT_EQ(row->sender.index(), std::optional<int>(c.field));
    }
}

TEST(DispatchTable, ACodeRegisteredTwiceStopsTheStart) {
    const auto row = [](std::int32_t code) {
        return DispatchRow{code, SenderField::None(),
                           [](const protocol::Net_Message&, const NetworkConnection&) {}};
    };
    DispatchTable inOneArea;
    // The duplicate lies within a single call, so comparing new rows with those already stored
    // before the call would not be enough.
    EXPECT_THROW(inOneArea.Add({row(5), row(5)}), std::logic_error);
    DispatchTable acrossAreas;
    acrossAreas.Add({row(5), row(6)});
    // Here code 6 came in with an earlier call. The refusal must leave the rows of that call in
    // place, which the lookup of code 5 confirms.
    EXPECT_THROW(acrossAreas.Add({row(7), row(6)}), std::logic_error);
    EXPECT_NE(acrossAreas.Find(5), nullptr);
}

}  // namespace

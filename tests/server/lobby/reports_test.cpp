// What players send for the operators (45, 60, 66): stored only for accounts that
// exist, bounded in size and capped per connection; and the news box (65).
#include "lobby_test_support.h"

#include "protocol/fixed_string.h"
#include "protocol/wire.h"
#include "server/services/lobby/handle_ui_function.h"

namespace {

using namespace lobby_test;
using protocol::NetMsg_Main;
using server::HandleUIFunction;

// Drives a lobby server through test connections and checks both the replies and what reaches the
// store. SetUp gives two accounts: kPlayer, who does the sending in most tests, and 10000002, who
// serves as somebody else. A request goes out through Ask, or is sent raw and handled by
// server.frames(1), and then the matching collection is read directly. Allowances belong to a
// connection, so tests open new ones with Connect where a spent allowance would blur the result.
struct Reports : LobbyTest {
    void SetUp() override {
        LobbyTest::SetUp();
        Account(kPlayer);
        Account("10000002");
    }
    std::string Token() {
        // The fallback text lets a token that was never set show up as a plain mismatch instead of
        // an exception.
        return db().FindStatisticsWithId(kPlayer)->fireBaseToken.value_or("<none>");
    }
};

// The data is split at commas into id, condition and stack trace. Whatever follows a third comma
// is dropped, so "a,b,c" after the id stores "a" and "b".
TEST_F(Reports, AnErrorReportKeepsThreeFieldsCutToTheirBounds) {
    // Ten bytes over the bound, so the stored condition must be a cut one.
    const std::string longCondition(Mongo::kMaxReportConditionBytes + 10, 'c');
    // A stack trace that would be cut inside a two-byte letter loses the whole letter.
    const std::string longStack = std::string(Mongo::kMaxReportStackBytes - 1, 's') + "ی";
    // The long stack is one byte over its bound: kMaxReportStackBytes - 1 letters plus a two-byte
    // one. A plain cut would keep half of that last letter, so the expected text is two bytes
    // shorter than what was sent.
    const struct {
        const char* name;
        std::string data;
        std::string condition, stack;
    } cases[] = {
        {"an empty stack trace", std::string(kPlayer) + ",a,", "a", ""},
        {"text after a third comma", std::string(kPlayer) + ",a,b,c", "a", "b"},
        {"long fields", std::string(kPlayer) + "," + longCondition + "," + longStack,
         longCondition.substr(0, Mongo::kMaxReportConditionBytes),
         longStack.substr(0, longStack.size() - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the single record found below can only come from this case.
        db().gameDebug.deleteMany({});
        // The player client frames its error reports at the larger size.
        client->sendRaw(protocol::EncodeClientMessage(
            protocol::MakeMessage(NetMsg_Main::ReportBug, c.data), protocol::kCapacity4096Limit));
        server.frames(1);
        const auto stored = db().gameDebug.find();
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].userID, kPlayer);
        EXPECT_EQ(stored[0].condition, c.condition);
        EXPECT_EQ(stored[0].stackTrace, c.stack);
    }
    // None of the reports above was answered; storing one is silent.
    EXPECT_TRUE(client->receive().empty());
    // A connection that speaks for an id without an account stores nothing.
    db().gameDebug.deleteMany({});
    auto ghost = Connect("99999999");
    Ask(NetMsg_Main::ReportBug, "99999999,a,b", ghost.get());
    EXPECT_EQ(db().gameDebug.count(), 0);
}

// Sends three more than the limit in one go and expects exactly the limit to be stored.
TEST_F(Reports, EachKindIsCappedPerConnection) {
    const struct {
        const char* name;
        NetMsg_Main code;
        int limit;
        std::function<std::string(int)> data;
        std::function<std::int64_t()> stored;
    } cases[] = {
        {"error reports", NetMsg_Main::ReportBug, HandleUIFunction::kErrorReportsPerConnection,
         [](int i) { return std::string(kPlayer) + ",e" + std::to_string(i) + ",s"; },
         [&] { return db().gameDebug.count(); }},
        {"name reports", NetMsg_Main::userInappropriateName,
         HandleUIFunction::kNameReportsPerConnection,
         [&](int i) {
             // Every index names a different account, because a repeated name report is stored
             // only once and would hide the cap.
             const std::string id = std::to_string(20000000 + i);
             if (!db().FindAccountWithId(id))
                 Account(id);
             return id;
         },
         [&] { return db().userNameAlert.count(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = Connect(kPlayer);
        for (int i = 0; i < c.limit + 3; ++i)
            fresh->send(protocol::code(c.code), c.data(i));
        server.frames(1);
        EXPECT_EQ(c.stored(), c.limit);
        // Another connection has its own allowance.
        auto other = Connect(kPlayer);
        // The index limit + 5 was not used by the loop above, which ends at limit + 2, so this
        // report cannot be mistaken for a duplicate.
        other->send(protocol::code(c.code), c.data(c.limit + 5));
        server.frames(1);
        EXPECT_EQ(c.stored(), c.limit + 1);
    }
}

// Of the four requests only the first is stored: the second repeats it, the third names no account
// and the last is empty.
TEST_F(Reports, ANameReportIsStoredOnceAndOnlyForAnAccount) {
    for (const char* id : {"10000002", "10000002", "99999999", ""})
        Ask(NetMsg_Main::userInappropriateName, id);
    const auto alerts = db().userNameAlert.find();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].userName, "10000002");
    // A report for a player whose own connection is not logged in is still taken.
    auto stranger = server.connect();
    server.frames(1);
    // Emptied so that the count of 1 below can only come from the connection that is not logged
    // in.
    db().userNameAlert.deleteMany({});
    Ask(NetMsg_Main::userInappropriateName, kPlayer, stranger.get());
    EXPECT_EQ(db().userNameAlert.count(), 1);
}

// The cases run in order and share one stored token: "tok1" from the first must survive the three
// refusals until the longest allowed token replaces it.
TEST_F(Reports, APushTokenIsTakenForTheOwnAccountWithinItsSize) {
    const std::string longest(Mongo::kMaxPushTokenBytes, 't');
    const struct {
        const char* name;
        std::string data;
        std::string token;
    } cases[] = {
        {"own account", std::string(kPlayer) + "|tok1", "tok1"},
        {"another account", "10000002|tok2", "tok1"},
        {"no token field", kPlayer, "tok1"},
        {"too long", std::string(kPlayer) + "|" + longest + "t", "tok1"},
        {"longest", std::string(kPlayer) + "|" + longest, longest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection for each case keeps the cap out of these results and leaves the
        // allowance of the default client whole for the last loop.
        auto fresh = Connect(kPlayer);
        EXPECT_EQ(Ask(NetMsg_Main::fireBaseToken, c.data, fresh.get()), Replies{});
        EXPECT_EQ(Token(), c.token);
    }
    // The refused "tok2" did not land on the account it named either.
    EXPECT_EQ(db().FindStatisticsWithId("10000002")->fireBaseToken, std::nullopt);
    // A connection that is not logged in sets nobody's token.
    auto stranger = server.connect();
    server.frames(1);
    Ask(NetMsg_Main::fireBaseToken, std::string(kPlayer) + "|tok9", stranger.get());
    EXPECT_EQ(Token(), longest);
    // The cap: a few per connection.
    for (int i = 0; i < HandleUIFunction::kPushTokensPerConnection + 2; ++i)
        Ask(NetMsg_Main::fireBaseToken, std::string(kPlayer) + "|n" + std::to_string(i));
    // Tokens count from n0, so with a cap of N the last one taken is n(N-1); the two sent after it
    // change nothing.
    EXPECT_EQ(Token(), "n" + std::to_string(HandleUIFunction::kPushTokensPerConnection - 1));
}

// The hidden item is inserted first and stays in the store, so the last reply shows that status
// decides and not only the order.
TEST_F(Reports, TheNewsBoxShowsTheFirstActiveItemOrNothing) {
    EXPECT_EQ(Ask(NetMsg_Main::checkNews, ""), Replies{});
    Model_News hidden;
    hidden.textTitle = "old";
    hidden.status = 0;
    db().news.insertOne(hidden);
    EXPECT_EQ(Ask(NetMsg_Main::checkNews, ""), Replies{});
    Model_News shown;
    // Each field gets a different text, so two swapped fields would change the reply.
    shown.textTitle = "T";
    shown.textBody = "B";
    shown.imageLink = "I";
    shown.btnText = "bt";
    shown.btnLink = "bl";
    shown.newsID = "7";
    shown.status = 1;
    db().news.insertOne(shown);
    EXPECT_EQ(Ask(NetMsg_Main::checkNews, ""), (Replies{{65, 0, "T|B|I|bt|bl|7"}}));
}

}  // namespace

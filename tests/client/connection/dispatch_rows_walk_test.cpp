// Walks every row the player client registers: each answers a code of the shared
// table, is for a scene the client has, runs only while that scene is loaded, and
// survives any text the server could send without stopping the dispatcher.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log.h"
#include "protocol/message_codes.h"
#include "tests/client/support/client_test_support.h"

namespace {

using client_testing::ClientFixture;
using client_testing::FakeMatch;
using client_testing::FakeUserBox;

// Builds messages for a walk over the connection's own list of dispatch rows, so a newly
// registered row is covered without touching these tests. The first test checks what each row
// declares, the second that a row bound to a scene answers only while that scene exists, and the
// third feeds every row awkward texts under several handler values. Messages go straight into the
// dispatch table, past the network and the cipher.
protocol::Net_Message messageOf(std::int32_t code, std::string data, std::uint8_t handler = 0) {
    protocol::Net_Message message;
    message.oprator = code;
    message.data = std::move(data);
    message.handler = handler;
    return message;
}

TEST(DispatchRowsWalk, EveryRowAnswersAKnownCodeForASceneTheClientHas) {
    ClientFixture f;
    const std::set<std::string> scenes = {"any",
                                          client::kLoginSceneName,
                                          client::kHomeSceneName,
                                          client::kMainSceneName,
                                          client::kShopSceneName,
                                          client::kProfileSceneName,
                                          client::kScoreSceneName,
                                          client::kFriendSceneName,
                                          client::kFriendMatchSceneName};
    const auto rows = f.connection->dispatchRows();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(rows.empty());
    for (const client::DispatchRow* row : rows) {
        SCOPED_TRACE(row->code);
        // A null name means the shared table does not know the code.
        EXPECT_NE(protocol::CodeName(row->code), nullptr);
        EXPECT_TRUE(row->handler);
        EXPECT_TRUE(scenes.count(row->scene.name)) << row->scene.name;
        // Code 20 is the clock's and 38 the chat log's: the dispatcher reads them itself.
        EXPECT_NE(row->code, protocol::code(protocol::NetMsg_Main::NeedTime));
        EXPECT_NE(row->code, protocol::code(protocol::NetMsg_Main::ConnectionLog));
    }
}

TEST(DispatchRowsWalk, ARowForASceneRunsOnlyWhileItsSceneIsLoaded) {
    ClientFixture f;
    f.connectAndClear();
    for (const client::DispatchRow* row : f.connection->dispatchRows()) {
        // A row without a loaded check is not tied to a scene, so there is no unloaded state to
        // test it in.
        if (row->scene.loaded == nullptr)
            continue;
        SCOPED_TRACE(row->code);
        // No fake scene exists yet in this round, so the table must report that nothing handled
        // the message.
        EXPECT_FALSE(f.connection->dispatchTable().dispatch(messageOf(row->code, "1")));
        // Created inside the loop so that the scenes are gone again before the next row is tried
        // without them.
        client_testing::AllFakeScenes scenes;
        EXPECT_TRUE(f.connection->dispatchTable().dispatch(messageOf(row->code, "1")));
    }
}

TEST(DispatchRowsWalk, NoTextStopsTheDispatcher) {
    // The texts aim at different readers: missing and surplus fields, other separators, a negative
    // number, and a row of twenty nines that does not fit in 64 bits.
    const std::string texts[] = {"",
                                 ",",
                                 "x",
                                 "-1",
                                 "1,,,,,",
                                 "a|b|c|d|e|f",
                                 ";;;;",
                                 "99999999999999999999",
                                 "1;",
                                 "0,1,2,3,4,5,6,7,8,9",
                                 std::string(600, ',')};
    ClientFixture f;
    f.connectAndClear();
    // All scenes, the user box and a match are present so that rows get past their scene checks
    // and really read the text.
    client_testing::AllFakeScenes scenes;
    FakeUserBox box;
    FakeMatch match;
    f.connection->_gameManager = &match;
    engine::LogCapture log;
    for (const client::DispatchRow* row : f.connection->dispatchRows()) {
        for (const std::string& text : texts) {
            // Code 8 chooses its part by the handler value, so every text is tried with 0 to 3 to
            // reach each part and also a value outside them.
            for (const int handler : {0, 1, 2, 3}) {
                SCOPED_TRACE(std::to_string(row->code) + " " + text);
                f.connection->dispatchTable().dispatch(
                    messageOf(row->code, text, static_cast<std::uint8_t>(handler)));
            }
        }
    }
    f.frames(3);  // the routines the rows started go on
    // An exception in a row shows up as a log line containing this word and does not reach the
    // test, so the log is what has to be searched.
    EXPECT_FALSE(log.contains("failed")) << "a row threw on a server text";
    // The match is destroyed before the fixture, so the pointer is cleared while both still exist.
    f.connection->_gameManager = nullptr;
}

}  // namespace

// The routing table: a row runs only for its own code and while its scene is
// loaded, and a handler that fails is logged without stopping the next message.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/net/dispatch_table.h"
#include "client/net/scene_registry.h"
#include "engine/log.h"

namespace {

// Has no members because just its type matters: `SceneOf` names it in the row for code 2, and the
// registration below is made for the same type.
struct FakeSceneManager {};

protocol::Net_Message messageOf(std::int32_t code) {
    protocol::Net_Message message;
    message.oprator = code;
    return message;
}

struct TableCase {
    const char* name;
    std::int32_t code;
    bool sceneLoaded;
    bool dispatched;
    std::vector<std::int32_t> ran;
    bool logsFailure;
};

class DispatchTableRows : public ::testing::TestWithParam<TableCase> {};

TEST_P(DispatchTableRows, RunOnlyWhereTheyMay) {
    const TableCase& c = GetParam();
    std::vector<std::int32_t> ran;
    client::DispatchTable table;
    table.add({
        {1, client::kAnyScene, [&](const protocol::Net_Message& m) { ran.push_back(m.oprator); }},
        {2, client::SceneOf<FakeSceneManager>("fake"),
         [&](const protocol::Net_Message& m) { ran.push_back(m.oprator); }},
        {3, client::kAnyScene,
         [&](const protocol::Net_Message&) -> void { throw std::runtime_error("bad field"); }},
        {4, client::kAnyScene, [](const protocol::Net_Message&) -> void { throw 7; }},
    });
    FakeSceneManager manager;
    // Stays empty unless the case wants the scene loaded. It is declared after `manager`, so the
    // registration ends before the object it points to.
    std::optional<client::ScopedSceneRegistration<FakeSceneManager>> registration;
    if (c.sceneLoaded)
        registration.emplace(&manager);

    // The capture starts before the dispatch so that a failure line falls within it.
    engine::LogCapture log;
    // False covers both a message that had no row to run and a handler that threw; the log tells
    // them apart. Code 2 without its scene gives false and no line, code 3 gives false and a line.
    EXPECT_EQ(table.dispatch(messageOf(c.code)), c.dispatched);
    // Compared before the closing dispatch of code 1, which adds a 1 to `ran`.
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(log.contains("client handler for code " + std::to_string(c.code) + " failed"),
              c.logsFailure);
    // Whatever happened, the next message is dispatched as usual.
    EXPECT_TRUE(table.dispatch(messageOf(1)));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchTableRows,
    ::testing::Values(TableCase{"any_scene", 1, false, true, {1}, false},
                      TableCase{"scene_not_loaded_drops", 2, false, false, {}, false},
                      TableCase{"scene_loaded_runs", 2, true, true, {2}, false},
                      TableCase{"no_row_ignored", 99, true, false, {}, false},
                      TableCase{"exception_logged", 3, false, false, {}, true},
                      TableCase{"any_throw_logged", 4, false, false, {}, true}),
    [](const ::testing::TestParamInfo<TableCase>& row) { return std::string(row.param.name); });

TEST(DispatchTable, ALaterRowForACodeReplacesTheEarlierOne) {
    std::string seen;
    client::DispatchTable table;
    table.add({5, client::kAnyScene, [&](const protocol::Net_Message&) { seen = "first"; }});
    table.add({5, client::kAnyScene, [&](const protocol::Net_Message&) { seen = "second"; }});
    EXPECT_TRUE(table.dispatch(messageOf(5)));
    EXPECT_EQ(seen, "second");
    // One row left shows that the second `add` replaced the entry; appending would leave two, even
    // if the later one won the dispatch.
    EXPECT_EQ(table.rows().size(), 1u);
}

}  // namespace

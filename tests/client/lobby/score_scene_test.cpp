// The score scene against a scripted server: the first pages of the four tables,
// their rows, and paging with its one-second gate until an empty page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/lobby/score_manager.h"
#include "tests/client/lobby/social_test_support.h"

namespace {

using lobby::itemListUserScorePrefab;
using lobby::ScoreKind;
using lobby::ScoreManager;
using lobby_testing::ClientInScene;
using lobby_testing::kOwnId;
using lobby_testing::LobbyClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The client asks for the first pages with 24, for a further page with 25 and for the player's own
// places with 26. Replies to 24 and 25 carry the table's kind, 1 to 4, as the extra argument of
// send.
constexpr int kTop = 24, kMore = 25, kMine = 26;

/// `count` rows, each followed by "|"; `fifth` adds the month or week field.
std::string page(int count, bool fifth, int first = 1) {
    std::string text;
    for (int i = first; i < first + count; ++i) {
        // The fields are name, avatar, all-time cups and experience, so row 1 reads "p1,1,99,480",
        // or "p1,1,99,480,1" with the fifth field. Cups fall as i grows, which keeps the rows in
        // ranking order.
        text += "p" + std::to_string(i) + ",1," + std::to_string(100 - i) + ",480";
        if (fifth)
            text += "," + std::to_string(i);
        text += "|";
    }
    return text;
}

// Reads the drawn place numbers in list order, so a test sees whether numbering runs on across
// pages instead of starting again at 1.
std::vector<std::string> numbers(ScoreKind kind) {
    std::vector<std::string> out;
    for (ui::Widget* row : ScoreManager::Instance()->table(kind).list().rows())
        out.push_back(dynamic_cast<itemListUserScorePrefab*>(row)->itemUserSort->text());
    return out;
}

// Only kinds 2 and 3, the month and week tables, have rows with a fifth field. Afterwards every
// table holds eight rows and its next page starts at offset 8.
std::unique_ptr<LobbyClient> withFirstPages() {
    auto c = ClientInScene(client::kScoreSceneName);
    for (int kind = 1; kind <= 4; ++kind) {
        c->server->send(kTop, page(8, kind == 2 || kind == 3), kind);
        c->frames(1);
    }
    c->frames(1);
    return c;
}

/// Scrolls the shown table to its end and lets frames run.
void scrollToEnd(LobbyClient& c, ScoreKind kind, int frames = 2) {
    // Counts a frame as 0.05 seconds, so the default of 2 lasts 0.1 seconds and 10 last half a
    // second.
    lobby_testing::ScrollToEnd(c, ScoreManager::Instance()->table(kind).list(), 0.05 * frames);
}

// A single request without data covers all four tables; the tables are then filled by separate
// replies, one for each kind.
TEST(ScoreScene, StartAsksForTheTablesAndThePlayersPlaces) {
    auto c = ClientInScene(client::kScoreSceneName);
    EXPECT_THAT(c->server->dataOf(kTop), ElementsAre(""));
    EXPECT_THAT(c->server->dataOf(kMine), ElementsAre(kOwnId));
}

TEST(ScoreScene, FirstPagesDrawEightNumberedRowsInEachTable) {
    auto c = withFirstPages();
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_THAT(numbers(static_cast<ScoreKind>(kind)),
                    ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
        EXPECT_EQ(ScoreManager::Instance()->table(static_cast<ScoreKind>(kind))._type, kind);
    }
}

// The cup column depends on the table: week and month show the fifth field, the other two the
// third. The rank is Silver in all four cases because it follows the 95 all-time cups, even where
// 12 or 40 is on show. Level 12 is worked out from the 480 experience points, as the rows without
// a fifth field show.
TEST(ScoreScene, ARowShowsItsTablesCountAndTheRankOfAllTimeCups) {
    struct Case {
        ScoreKind kind;
        std::string row;
        const char* cupColumn;
    } cases[] = {
        {ScoreKind::WeekCup, "Sara,3,95,480,12|", "12"},
        {ScoreKind::MonthCup, "Sara,3,95,480,40|", "40"},
        {ScoreKind::AllCup, "Sara,3,95,480|", "95"},
        {ScoreKind::AllXp, "Sara,3,95,480|", "95"},  // the experience table shows all-time cups
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.row);
        auto c = ClientInScene(client::kScoreSceneName);
        c->server->send(kTop, k.row, static_cast<int>(k.kind));
        c->frames(2);
        const auto rows = ScoreManager::Instance()->table(k.kind).list().rows();
        ASSERT_EQ(rows.size(), 1u);
        auto* row = dynamic_cast<itemListUserScorePrefab*>(rows[0]);
        EXPECT_EQ(row->itemUserName->text(), "Sara");
        EXPECT_EQ(row->itemUserCup->text(), k.cupColumn);
        EXPECT_EQ(row->itemUserRank->text(), "Silver");
        EXPECT_EQ(row->rankImg->pictureKey(), "ui/rank_3");
        EXPECT_EQ(row->itemUserAvatar->pictureKey(), "ui/avatar_3");
        EXPECT_EQ(row->itemUserXp->text(), "12 : سطح  - 480 : امتیاز ");
    }
}

TEST(ScoreScene, PagingAsksOncePerSecondAndStopsAtAnEmptyPage) {
    auto c = withFirstPages();
    auto* scores = ScoreManager::Instance();
    c->runFor(1.1);  // the first page's loading mark goes

    scrollToEnd(*c, ScoreKind::AllCup);
    // The data is "kind,offset". The first page brought eight rows, so the next one starts at 8.
    // The stored offset moves on to 16 with the request itself, before any reply has come.
    EXPECT_THAT(c->server->dataOf(kMore), ElementsAre("1,8"));
    EXPECT_EQ(scores->allScoreCupPagination, 16);
    c->server->send(kMore, page(8, false, 9), 1);
    c->frames(2);
    EXPECT_THAT(numbers(ScoreKind::AllCup), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                        "10", "11", "12", "13", "14", "15", "16"));

    // While the loading mark shows no table asks, however far the list is scrolled.
    scrollToEnd(*c, ScoreKind::AllCup, 10);
    EXPECT_EQ(c->server->count(kMore), 1u);
    // Together with the half second of scrolling and the two frames before it, this passes the
    // one-second mark, and the next scroll may ask again.
    c->runFor(0.6);
    scrollToEnd(*c, ScoreKind::AllCup);
    EXPECT_THAT(c->server->dataOf(kMore), ElementsAre("1,8", "1,16"));

    // A short page keeps paging; the empty answer after it ends it.
    c->server->send(kMore, page(3, false, 17), 1);
    c->runFor(1.2);
    scrollToEnd(*c, ScoreKind::AllCup);
    // The offset grows by a fixed 8 per request and not by the rows received: it reads 24 although
    // the table holds only 19 rows by now.
    EXPECT_THAT(c->server->dataOf(kMore), ElementsAre("1,8", "1,16", "1,24"));
    c->server->send(kMore, "", 1);
    c->runFor(1.2);
    scrollToEnd(*c, ScoreKind::AllCup);
    // Three more seconds rule out that the gate was merely still closed. What stops the paging is
    // _allowGetMoreData, which the empty page cleared. The rows already drawn stay: 8 + 8 + 3 =
    // 19.
    c->runFor(3);
    EXPECT_EQ(c->server->count(kMore), 3u);
    EXPECT_FALSE(scores->table(ScoreKind::AllCup).paging._allowGetMoreData);
    EXPECT_EQ(scores->table(ScoreKind::AllCup).list().rowCount(), 19u);
}

TEST(ScoreScene, OnlyTheShownTablePagesAndEachKeepsItsOwnOffset) {
    auto c = withFirstPages();
    c->runFor(1.1);
    // Switching tabs decides which table may page. The hidden all-time table keeps its offset of 8
    // although it is scrolled to its end as well.
    ASSERT_TRUE(c->click("tabWeekCup"));
    c->frames(1);
    scrollToEnd(*c, ScoreKind::WeekCup);
    // The all-time table is scrolled too but hidden: only the week table asks.
    scrollToEnd(*c, ScoreKind::AllCup);
    EXPECT_THAT(c->server->dataOf(kMore), ElementsAre("3,8"));
    EXPECT_EQ(ScoreManager::Instance()->weekScoreCupPagination, 16);
    EXPECT_EQ(ScoreManager::Instance()->allScoreCupPagination, 8);
}

TEST(ScoreScene, TheSeventhFurtherPageAsksOffsetFiftySix) {
    auto c = withFirstPages();
    auto* scores = ScoreManager::Instance();
    // Calling GetMoreData directly goes round the scroll check and the one-second gate, so seven
    // calls in a row give seven requests. Request n asks for offset 8 * n: the sixth 48, the
    // seventh 56.
    for (int n = 1; n <= 7; ++n)
        scores->GetMoreData(1);
    c->frames(2);
    const auto asked = c->server->dataOf(kMore);
    ASSERT_EQ(asked.size(), 7u);
    EXPECT_EQ(asked[5], "1,48");
    EXPECT_EQ(asked[6], "1,56");
    scores->GetMoreData(0);  // a kind outside 1 to 4 asks for nothing
    scores->GetMoreData(5);
    c->frames(2);
    EXPECT_EQ(c->server->count(kMore), 7u);
}

TEST(ScoreScene, RepliesAfterTheSceneClosedAreDropped) {
    auto c = ClientInScene(client::kScoreSceneName);
    // Escape leads to the home scene and takes the manager with it. Late replies then find
    // Instance() null and must be dropped without touching a table.
    c->sceneCanvas().pressKey(ui::Key::Escape);
    c->frames(2);
    ASSERT_EQ(c->sceneName(), client::kHomeSceneName);
    c->server->send(kTop, page(8, false), 1);
    c->server->send(kMore, page(8, false), 1);
    c->frames(2);
    EXPECT_EQ(ScoreManager::Instance(), nullptr);
}

}  // namespace

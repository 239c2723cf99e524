/*
 * Checks the table's seats and the two player lists from which a target is picked. Seat
 * controllers build a frame from a theme number and a card row from a table record; the table view
 * does the same for its seats from the fake match table when the engine runs a frame. Taps on
 * frames, tiles and entries end as calls recorded in that fake, in its reported and targets lists.
 * The fake is not handed to the controllers, so it has to be alive while they are tapped.
 */
#include <gtest/gtest.h>

#include "board_rig.h"
#include "client/match_board/match_table_view.h"

namespace match_board {
namespace {

using testing::Seat;
using testing::State;

constexpr const char* kMe = "11111111";

/// A used seat slot of `userId` with the theme `environment`.
match::TableSeat usedSeat(const std::string& userId, int environment = 0) {
    // Fields not set here keep their defaults, so the seat has no cards until a test adds them.
    match::TableSeat seat;
    seat.used = true;
    seat.userId = userId;
    seat.environment = environment;
    return seat;
}

TEST(SeatFrames, AThemeBuildsItsDesignAndAnyOtherNumberTheClassicOne) {
    struct Case {
        int theme;
        FrameDesign design;
        const char* picture;
        // Offset gained per second of update; 0 also means that the frame has no stars object.
        float starSpeed;
    };
    // Of the numbers tried, 3, 4 and 5 have a design of their own. 0, 7 and -2 share the classic
    // one, so an unknown or negative theme still yields a frame.
    const std::vector<Case> cases = {
        {0, FrameDesign::boxClassic, "match/frame_classic", 0},
        {7, FrameDesign::boxClassic, "match/frame_classic", 0},
        {-2, FrameDesign::boxClassic, "match/frame_classic", 0},
        {3, FrameDesign::InterstellarBox, "match/frame_interstellar", 0.01f},
        {4, FrameDesign::BoxFire, "match/frame_fire", 0.08f},
        {5, FrameDesign::boxIcy, "match/frame_icy", 0},
    };
    for (const auto& c : cases) {
        testing::Rig rig;
        CartRepository repo;
        // Two seats share one state and one repository, which lets the test see that building a
        // frame on one leaves the other without any.
        SeatController w(UserType::w, rig.state, repo);
        SeatController me(UserType::me, rig.state, repo);
        w.createBoxWithType(c.theme);
        ASSERT_NE(w.frame(), nullptr);
        EXPECT_EQ(w.frame()->design(), c.design) << c.theme;
        EXPECT_EQ(w.frame()->pictureKey(), c.picture) << c.theme;
        EXPECT_TRUE(w.frame()->bound());
        EXPECT_EQ(w.frame()->userType, UserType::w);
        EXPECT_EQ(me.frame(), nullptr);  // the own seat's frame is not touched
        EXPECT_EQ(w.frame()->stars != nullptr, c.starSpeed > 0) << c.theme;
        // Two seconds move the fire stars by 2 * 0.08 = 0.16 and the interstellar ones by 0.02;
        // designs without stars stay at 0.
        w.frame()->update(2.0);
        EXPECT_FLOAT_EQ(w.frame()->starOffset, 2.0f * c.starSpeed) << c.theme;
    }
}

TEST(SeatFrames, TheReportButtonReportsAnOpponentAndNeverTheOwnSeat) {
    testing::Rig rig;
    testing::FakeMatchTable table;
    table.table.seats[static_cast<std::size_t>(match::SeatLetter::X)] = usedSeat("33333333");
    table.table.seats[static_cast<std::size_t>(match::SeatLetter::Me)] = usedSeat(kMe);
    CartRepository repo;
    SeatController x(UserType::x, rig.state, repo);
    SeatController me(UserType::me, rig.state, repo);
    x.createBoxWithType(1);
    me.createBoxWithType(1);
    // The own frame goes first, while the list is still empty, so a report from it could not be
    // mistaken for the opponent's.
    me.frame()->AlertUser();
    EXPECT_TRUE(table.reported.empty());
    x.frame()->AlertUser();
    // The frame knows only its seat letter; the id comes from the table's slot for X.
    EXPECT_EQ(table.reported, std::vector<std::string>{"33333333"});
    EXPECT_FALSE(me.frame()->init("q"));  // an unknown letter binds nothing
    EXPECT_EQ(me.frame()->userType, UserType::me);
}

TEST(SeatFrames, RedrawsLeaveOnlyTheCurrentCardsInEachRow) {
    testing::Rig rig;
    testing::FakeMatchTable table;
    auto& view = rig.engine.activeScene().add<MatchTableView>(rig.canvas->root(), rig.state,
                                                              MatchTableView::Hooks{});
    // References into the fake's table: the later edits change what the view reads, and the
    // revision is raised along with each batch of them.
    auto& meSeat = table.table.seats[static_cast<std::size_t>(match::SeatLetter::Me)];
    auto& ySeat = table.table.seats[static_cast<std::size_t>(match::SeatLetter::Y)];
    // Theme 3 has its own design, whereas 9 on the opponent's seat is unknown and must come out
    // classic.
    meSeat = usedSeat(kMe, 3);
    meSeat.cards = {match::TableCard{"2", 0, true}, match::TableCard{"6", 0, true}};
    ySeat = usedSeat("22222222", 9);
    ySeat.cards = {match::TableCard{"-1", 4, false}, match::TableCard{"-1", 4, false}};
    table.table.revision = 1;
    rig.engine.frame();
    EXPECT_EQ(view.seat(UserType::me).frame()->design(), FrameDesign::InterstellarBox);
    EXPECT_EQ(view.seat(UserType::y).frame()->design(), FrameDesign::boxClassic);

    meSeat.cards = {match::TableCard{"6", 0, true}};
    meSeat.environment = 5;  // a later record's field carries experience: frames stay
    ySeat.cards = {};
    table.table.revision = 2;
    // The second frame runs with the revision unchanged, so the rows are checked as they stay
    // after the redraw and not just at the moment of it.
    rig.engine.frame();
    rig.engine.frame();
    const auto own = LiveItems<CartController>(view.seat(UserType::me).cardRow());
    // Two cards became one. Had the redraw only added items, the row would now hold three.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->cardId, 6);
    EXPECT_EQ(own[0]->cartImage->pictureKey(), "cards/farmande");
    EXPECT_TRUE(LiveItems<CartController>(view.seat(UserType::y).cardRow()).empty());
    // Theme 5 is the icy design in the first test, so a frame rebuilt from the second record would
    // be caught here.
    EXPECT_EQ(view.seat(UserType::me).frame()->design(), FrameDesign::InterstellarBox);
}

// The opponents hold their cards turned towards the table's middle, the own seat
// upright; in every row the cards, as they show, lie side by side inside the row.
TEST(SeatFrames, OpponentsHoldTheirCardsTurnedAndSideBySide) {
    struct Case {
        UserType letter;
        float turn;
    };
    const std::vector<Case> cases = {
        {UserType::me, 0}, {UserType::y, -90}, {UserType::w, -90},
        {UserType::x, 90}, {UserType::z, 90},
    };
    for (const auto& c : cases) {
        testing::Rig rig;
        CartRepository repo;
        SeatController seat(c.letter, rig.state, repo);
        match::TableSeat record = usedSeat("22222222");
        const bool own = c.letter == UserType::me;
        // Own cards carry ids and are face up; opponents' cards are "-1" and face down. That
        // decides below which of the card's two images must be active.
        record.cards = {match::TableCard{own ? "2" : "-1", 0, own},
                        match::TableCard{own ? "6" : "-1", 0, own}};
        seat.Refresh(record);
        const auto cards = LiveItems<CartController>(seat.cardRow());
        ASSERT_EQ(cards.size(), 2u);
        const std::string name = LetterText(c.letter);
        std::vector<ui::Rect> shown;
        for (const CartController* card : cards) {
            const ui::Image* picture = own ? card->cartImage : card->backCartImage;
            EXPECT_TRUE(picture->active()) << name;
            EXPECT_FLOAT_EQ(picture->rotation(), c.turn) << name;
            // The picture turns about the card's centre: across it shows h by w.
            const ui::Vec2 size = card->size() * card->scale().x;
            const ui::Vec2 across = c.turn != 0 ? ui::Vec2{size.y, size.x} : size;
            // Turning keeps the centre but swaps the sides. A 60 by 90 card at (0, 0) has its
            // centre at (30, 45); turned, it covers x from -15 to 75 and y from 15 to 75. Checking
            // the unturned rectangle would miss such an overhang.
            const ui::Vec2 centre = card->position() + size * 0.5f;
            shown.push_back({centre.x - across.x / 2, centre.y - across.y / 2, across.x, across.y});
        }
        for (const ui::Rect& r : shown) {
            EXPECT_GE(r.x, 0) << name;
            EXPECT_GE(r.y, 0) << name;
            EXPECT_LE(r.x + r.w, seat.cardRow().size().x) << name;
            EXPECT_LE(r.y + r.h, seat.cardRow().size().y) << name;
        }
        // The second card lies to the left of the first, so its right edge may touch but not pass
        // the first one's left edge.
        EXPECT_LE(shown[1].x + shown[1].w, shown[0].x) << name << ": the cards overlap";
    }
}

TEST(TargetSelector, OffersEveryOtherPlayerAndCoversThoseWhoAreOut) {
    testing::Rig rig;
    testing::FakeMatchTable table;
    rig.state.id = kMe;
    table.localId = kMe;
    // The local player sits third and the second player is out, so both special cases fall in the
    // middle of the list, where a wrong index would show.
    const std::string state =
        State({Seat("22222222", "-1"), Seat("33333333", "", 0, "1"), Seat(kMe, "4"),
               Seat("44444444", "-1,-1"), Seat("55555555", "-1")},
              kMe);
    UserSelectorController selector("UserSelector", rig.state);
    selector.InitUsers(state);
    const auto tiles = LiveItems<UserPrefab>(selector);
    ASSERT_EQ(tiles.size(), 4u);
    std::vector<std::string> numbers;
    for (auto* tile : tiles)
        numbers.push_back(tile->userNumber->text());
    // Tiles keep the seat numbers of the match: leaving out the own seat makes a gap at 3 instead
    // of renumbering the rest.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "4", "5"}));
    EXPECT_TRUE(tiles[1]->isDisable->active());
    tiles[1]->click();  // out: ignored
    // Index 2 is the tile numbered 4, because the own seat has no tile.
    tiles[2]->click();
    EXPECT_EQ(table.targets, std::vector<std::string>{"44444444"});

    UserControllerMain list("UserList", rig.state);
    list.InitUsers(state);
    const auto entries = LiveItems<UserController>(list);
    ASSERT_EQ(entries.size(), 5u);  // the own entry too
    // This list includes the own entry, so here an index is the seat number minus one: entry 2 is
    // the local player and entry 1 the one who is out.
    entries[2]->click();            // the own entry: nothing
    entries[1]->click();            // out: nothing
    entries[0]->click();
    // The fake keeps adding to one list, so the tile's target from above still stands in front.
    EXPECT_EQ(table.targets, (std::vector<std::string>{"44444444", "22222222"}));
}

}  // namespace
}  // namespace match_board

/*
 * Checks what the claim view, the double claim view and the waiting view draw for one seat of a
 * two-player match. The tests load a match state into a fake table, take a context from the rig,
 * pass it with a seat record and a seat number to a view's init, and then read the view's widgets.
 * Expectations are picture keys, texts and active flags, so no pixels are compared. Cases in a
 * loop get a rig of their own, which keeps one case's state out of the next.
 */
#include <gtest/gtest.h>

#include "board_rig.h"
#include "client/match_board/seat_views.h"

namespace match_board {
namespace {

using testing::Seat;
using testing::State;

constexpr const char* kMe = "11111111";
constexpr const char* kOther = "22222222";

// Seats kMe first and kOther second, so a pointer text of "1" in the expectations means kMe and
// "2" means kOther. The default "0" for assign and challenger matches neither seat.
struct ViewRig {
    testing::Rig rig;
    testing::FakeMatchTable table;
    explicit ViewRig(const std::string& acting = kMe, const std::string& assign = "0",
                     const std::string& challenger = "0") {
        rig.state.id = kMe;
        table.load(State({Seat(kMe, "7"), Seat(kOther, "-1", 4)}, acting, assign, challenger));
    }
    SeatViewContext context() const { return {rig.state, table.state}; }
};

TEST(SeatViews, TheOwnSingleCardShowsItsFaceAnOpponentsItsBack) {
    struct Case {
        std::string record;
        const char* cart2;
    };
    // Card 7 belongs to the local player and shows its role. The opponent's hand is "-1", so the
    // picture comes from the back id: 4 is in the list and gives back_4, while 6 and -3 lie
    // outside it and give back_0.
    const std::vector<Case> cases = {
        {Seat(kMe, "7"), "cards/farmande"},
        {Seat(kOther, "-1", 4), "cards/back_4"},
        {Seat(kOther, "-1", 6), "cards/back_0"},   // a back id equal to the list's size
        {Seat(kOther, "-1", -3), "cards/back_0"},  // a negative one
    };
    for (const auto& c : cases) {
        ViewRig v;
        HandleGame_prefabGamer claim;
        claim.init(v.context(), c.record, "1", TypeOfUserGamer::readyForAsk2Coin, 0);
        // A hand of one card is drawn in cart2, and cart1 stays hidden in both views.
        EXPECT_FALSE(claim.cart1->active()) << c.record;
        EXPECT_EQ(claim.cart2->pictureKey(), c.cart2) << c.record;
        HandleGame_prefabWait wait;
        wait.init(v.context(), c.record, "1");
        EXPECT_FALSE(wait.cart1->active()) << c.record;
        EXPECT_EQ(wait.cart2->pictureKey(), c.cart2) << c.record;
    }
}

TEST(SeatViews, TheWaitingViewOfAPlayerWhoIsOutSaysSoAndShowsNoCards) {
    ViewRig v;
    HandleGame_prefabWait wait;
    // An empty hand together with the "1" flag makes this seat out, which replaces the cards with
    // the message and the die image.
    wait.init(v.context(), Seat(kOther, "", 0, "1"), "2");
    EXPECT_TRUE(wait.userMessageConnectionBox->active());
    EXPECT_EQ(wait.userMessageConnection->text(), kOutText);
    EXPECT_TRUE(wait.imageDie->active());
    EXPECT_FALSE(wait.cartHolder->active());
    EXPECT_FALSE(wait.cart1->active());
    EXPECT_FALSE(wait.cart2->active());
}

TEST(SeatViews, TheOwnWaitingViewShowsTheRolesSecondFirst) {
    ViewRig v;
    HandleGame_prefabWait wait;
    // The two pairs of widgets run in opposite order: for the hand "1,13" cart1 has the picture of
    // imageNumber2, and cart2 that of imageNumber1.
    wait.init(v.context(), Seat(kMe, "1,13"), "1");
    EXPECT_EQ(wait.cart1->pictureKey(), "cards/bozorgzade");
    EXPECT_EQ(wait.cart2->pictureKey(), "cards/shahdokht");
    EXPECT_EQ(wait.imageNumber1->pictureKey(), "cards/shahdokht");
    EXPECT_EQ(wait.imageNumber2->pictureKey(), "cards/bozorgzade");
}

// What the claim view shows for a value: its text, the claimed card pictures, the
// pointer and the avatar highlight.
TEST(SeatViews, ClaimViewsFollowTheirValue) {
    struct Case {
        TypeOfUserGamer type;
        std::string assign, challenger;
        int forceActive;
        const char* cartImage;  // nullptr: hidden
        const char* front;
        const char* pointerNumber;  // nullptr: the pointer stays hidden
        bool highlight;
    };
    // In these rows the highlight follows forceActive alone. The pointer depends on the type: with
    // kOther as assign, KillerReady points at seat 2, but FarmandeAssignerSafir points at seat 1,
    // the acting player.
    const std::vector<Case> cases = {
        {TypeOfUserGamer::readyForAsk3Coin, "0", "0", 1, "cards/back_0", "cards/bozorgzade",
         nullptr, true},
        {TypeOfUserGamer::readyForAsk3Coin, "0", kOther, 1, "cards/back_0", "cards/bozorgzade",
         nullptr, true},  // forceActive plays after the stop
        {TypeOfUserGamer::challangerUserAsk3Coin, "0", kOther, 0, "cards/challenge_ask", "", "1",
         false},
        {TypeOfUserGamer::readyForAsk2Coin, kOther, "0", 0, nullptr, nullptr, nullptr, false},
        {TypeOfUserGamer::KillerReady, kOther, "0", 1, "cards/back_0", "cards/killer", "2", true},
        {TypeOfUserGamer::FarmandeAssignerSafir, kOther, "0", 0, "cards/back_0", "cards/safir", "1",
         false},
        {TypeOfUserGamer::StrakoTurnerReadyWait, "0", "0", 0, "cards/back_0", "", "؟", false},
        {TypeOfUserGamer::challangerUserAsk2CoinSameTurner, kOther, kMe, 0, nullptr, nullptr,
         nullptr, false},
    };
    for (const auto& c : cases) {
        ViewRig v(kMe, c.assign, c.challenger);
        HandleGame_prefabGamer claim;
        claim.init(v.context(), Seat(kMe, "7"), "1", c.type, c.forceActive);
        const auto name = std::to_string(static_cast<int>(c.type));
        // The double claims draw nothing of their claim in the single view.
        EXPECT_EQ(claim.actionRuleDec->text(), IsDoubleClaim(c.type) ? "" : ClaimText(c.type))
            << name;
        EXPECT_EQ(claim.cartImage->active(), c.cartImage != nullptr) << name;
        // The front is null in just the rows whose cartImage is null, so this guard also keeps a
        // null pointer out of the picture comparison.
        if (c.cartImage != nullptr) {
            EXPECT_EQ(claim.cartImage->pictureKey(), c.cartImage) << name;
            EXPECT_EQ(claim.cartImageFront->pictureKey(), c.front) << name;
        }
        EXPECT_EQ(claim.userAssigner.box->active(), c.pointerNumber != nullptr) << name;
        if (c.pointerNumber != nullptr) {
            EXPECT_EQ(claim.userAssigner.number->text(), c.pointerNumber) << name;
        }
        EXPECT_EQ(claim.userAvatarParticle->isPlaying(), c.highlight) << name;
        EXPECT_TRUE(claim.turnBase->isPlaying()) << name;  // the acting player's seat
    }
}

TEST(SeatViews, TheDoubleClaimViewShowsBothClaimsAndPointsAtTheBlocker) {
    // The same type and ids as the last row of the single view's table, where nothing of the claim
    // is drawn; here both texts show.
    ViewRig v(kMe, kOther, kMe);
    HandleGame_prefabGamerDuble view;
    view.init(v.context(), Seat(kMe, "7"), "1", TypeOfUserGamer::challangerUserAsk2CoinSameTurner);
    EXPECT_EQ(view.actionRuleDec1->text(), "دو سکه از خزانه میخواهم");
    EXPECT_EQ(view.actionRuleDec2->text(), "بزرگ زاده نداری، کارتت رو نشون بده");
    EXPECT_FALSE(view.userAssigner1.box->active());
    EXPECT_TRUE(view.userAssigner2.box->active());
    // The second pointer reads 2 because assign is kOther, the second seat; the first claim has
    // nobody to point at.
    EXPECT_EQ(view.userAssigner2.number->text(), "2");
    EXPECT_EQ(view.cartImage->pictureKey(), "cards/challenge_ask");
}

}  // namespace
}  // namespace match_board

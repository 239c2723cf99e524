/*
 * Checks how the board draws cards, from a single card up to the lists that let a player choose.
 * Card ids are resolved through a repository, and pictures come from the catalogue in the client
 * state. The exchange and loss lists read a packed state from the fake match table, and clicks on
 * their cards end up in that table, where the tests look for them. The revealed strip needs no
 * table and is fed its entries directly.
 */
#include <gtest/gtest.h>

#include "board_rig.h"
#include "client/match_board/card_lists.h"

namespace match_board {
namespace {

using testing::Seat;
using testing::State;

constexpr const char* kMe = "11111111";

// One repository serves the list tests and lives until the program ends, so no list can outlast
// it.
const CartRepository& repo() {
    static const CartRepository repository;
    return repository;
}

// A model is an index into the role's faces. With four faces, model 2 picks f2, while 4 and 9 lie
// past the last index, 3, and fall back to f0.
TEST(CardViews, AFaceUpCardShowsItsRoleInTheModelOrModelZero) {
    struct Case {
        int card, model;
        std::size_t faces;  // length of the farmande list
        const char* name;
        const char* face;
    };
    const std::vector<Case> cases = {
        {7, 2, 4, "فرمانده", "f2"},
        {7, 9, 4, "فرمانده", "f0"},
        {7, 4, 4, "فرمانده", "f0"},  // a model equal to the list's length
        {13, 0, 4, "شاهدخت", "cards/shahdokht"},
    };
    for (const auto& c : cases) {
        testing::Rig rig;
        // Replaces the catalogue's faces with f0 to f3, so the expected picture follows from the
        // index alone.
        rig.state.farmandeFaces.clear();
        for (std::size_t i = 0; i < c.faces; ++i)
            rig.state.farmandeFaces.push_back("f" + std::to_string(i));
        CartRepository repo;
        CartController card;
        card.init(rig.state, *repo.getcardByid(c.card), c.model);
        EXPECT_EQ(card.cartName->text(), c.name) << c.card << "/" << c.model;
        EXPECT_EQ(card.cartImage->pictureKey(), c.face) << c.card << "/" << c.model;
        EXPECT_EQ(card.cartID->text(), std::to_string(c.card));
    }
    // An unknown id gives a null pointer, so callers must check before they dereference it.
    EXPECT_EQ(CartRepository().getcardByid(15), nullptr);
    EXPECT_EQ(CartRepository().getcardByid(-1), nullptr);
}

// The back arrives as text. A known number picks its picture, while one out of range, such as 6,
// and text that is no number, such as x, both give back 0.
TEST(CardViews, AFaceDownCardShowsTheSeatsBackOrBackZero) {
    testing::Rig rig;
    for (const auto& [back, picture] : std::vector<std::pair<std::string, std::string>>{
             {"3", "cards/back_3"}, {"6", "cards/back_0"}, {"x", "cards/back_0"}}) {
        CartController card;
        card.initEnemyCart(rig.state, "-1", back);
        EXPECT_TRUE(card.backCartImage->active());
        EXPECT_FALSE(card.cartImage->active());
        EXPECT_EQ(card.backCartImage->pictureKey(), picture) << back;
    }
}

// A two-seat state with the local player first. The hand and the deck are parameters because
// together they decide what the exchange list offers.
struct ListRig {
    testing::Rig rig;
    testing::FakeMatchTable table;
    ListRig(const std::string& ownHand, const std::string& deck) {
        rig.state.id = kMe;
        table.localId = kMe;
        table.load(State({Seat(kMe, ownHand), Seat("22222222", "-1,-1")}, kMe, "0", "0", deck));
    }
    // Reads the cards in display order, counting only the items still live in the list.
    std::vector<int> ids(const ui::Widget& list) const {
        std::vector<int> out;
        for (auto* card : LiveItems<CartController>(list))
            out.push_back(card->cardId);
        return out;
    }
};

// The own card 4 is followed by the first two of the three deck cards, so 13 is not offered. A
// hand of one card means one must be kept.
TEST(ExchangeList, OffersTheOwnCardsAndTwoDeckCardsKeepingAsManyAsTheHand) {
    ListRig r("4", "9,2,13");
    auto& list = r.rig.canvas->root().add<CartListController>("Exchange", r.rig.state, repo());
    list.setRect(0, 0, 600, 140);
    r.table.choice.cartSelected = {1, 2};  // left over from a choice that timed out
    list.InitCarts(r.table);
    EXPECT_EQ(r.ids(list), (std::vector<int>{4, 9, 2}));
    EXPECT_TRUE(r.table.choice.cartSelected.empty());
    EXPECT_EQ(r.table.choice.canAccessCart, 1);
    EXPECT_EQ(r.table.choice.userMustSlecetCart, 1);
    auto cards = LiveItems<CartController>(list);
    cards[1]->click();
    cards[2]->click();  // one is the most this hand keeps
    // The click on the third card was refused, not swapped in: the first choice stays until it is
    // unticked.
    EXPECT_EQ(r.table.choice.cartSelected, std::vector<int>{9});
    EXPECT_TRUE(cards[1]->cartSelectedImg->active());
    EXPECT_FALSE(cards[2]->cartSelectedImg->active());
    cards[1]->click();  // a second click unticks
    EXPECT_TRUE(r.table.choice.cartSelected.empty());
}

// A deck entry of -1 stands for a card the client cannot see, so only the own hand is left to
// choose from.
TEST(ExchangeList, NeverOffersAHiddenCard) {
    ListRig r("0,5", "-1,-1,-1");
    CartListController list("Exchange", r.rig.state, repo());
    list.InitCarts(r.table);
    EXPECT_EQ(r.ids(list), (std::vector<int>{0, 5}));
    EXPECT_EQ(r.table.choice.canAccessCart, 2);
}

TEST(CardLossList, ShowsTheOwnCardsAndGivesUpOnlyOneOfThem) {
    ListRig r("3,12", "-1");
    int picked = 0;
    CartListDeleteController list("Loss", r.rig.state, repo(), [&] { ++picked; });
    // This list takes packed text instead of a state: the room id and the seat details, joined by
    // a bar.
    list.InitCarts(r.table.state.roomID + "|" + r.table.state.usersInDetails, r.table);
    const auto cards = LiveItems<CartPrefab>(list);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1]->cardId, 12);
    EXPECT_EQ(cards[1]->cartImage->pictureKey(), "cards/shahdokht");
    cards[1]->click();
    // The id is handed to the table as text, and the callback given to the constructor runs once
    // for the pick.
    EXPECT_EQ(r.table.removed, std::vector<std::string>{"12"});
    EXPECT_EQ(picked, 1);
}

// Each Show replaces the previous content. Without that, the two tiles of the first call would
// still be counted beside the new one.
TEST(CardLists, TwoRedrawsLeaveOnlyTheCurrentCards) {
    testing::Rig rig;
    MainCartListController strip("Revealed", rig.state, repo());
    strip.Show({{7, 2}, {1, 3}}, 0);
    strip.Show({{4, 1}}, 0);
    const auto tiles = LiveItems<MainCartController>(strip);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->cartSelectedImg->pictureKey(), "cards/killer");
    EXPECT_EQ(tiles[0]->cardCount->text(), "1");
}

// However many roles lie face up, the strip's tiles stay inside it, right to left.
TEST(CardLists, TheRevealedStripKeepsEveryTileInsideIt) {
    for (const int roles : {1, 3, 5}) {
        testing::Rig rig;
        MainCartListController strip("Revealed", rig.state, repo());
        strip.setRect(0, 0, 226, 100);
        std::vector<match::RevealedPileEntry> revealed;
        // Steps of three give each entry a different role: 0, 3, 6, 9 and 12 for five of them.
        for (int role = 0; role < roles; ++role)
            revealed.push_back({role * 3, 1});
        strip.Show(revealed, 0);
        const auto tiles = LiveItems<MainCartController>(strip);
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(roles));
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const float x = tiles[i]->position().x;
            EXPECT_GE(x, 0) << roles;
            EXPECT_LE(x + tiles[i]->size().x, 226) << roles;
            if (i > 0) {
                // Each tile must start to the left of the one before it, which gives the
                // right-to-left order.
                EXPECT_LT(x, tiles[i - 1]->position().x) << roles;
            }
        }
    }
}

}  // namespace
}  // namespace match_board

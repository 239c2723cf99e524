// The exchange with the deck after a `safir` claim: what the hand and the deck hold
// afterwards, the keep lists that are refused, what each seat's copy shows of the
// offered cards, the proven claim's window, and the exchange of a bot.
#include <algorithm>

#include "protocol/fields.h"
#include "server/core/match/card_roles.h"
#include "tests/server/core/match/match_test_support.h"

namespace {

using namespace match_test;

std::vector<std::string> Sorted(const std::optional<std::string>& cards) {
    std::vector<std::string> ids = server::CardsOfHand(cards.value_or(""));
    std::sort(ids.begin(), ids.end());
    return ids;
}

/// The deck field of the last state `userId` got under `op`.
std::string DeckSeenBy(MatchSetup& m, const std::string& userId, NetMsg_Main op) {
    const auto copies = m.driver.outbox.of(userId, codeOf(op));
    if (copies.empty())
        return "(none)";
    return protocol::SplitFields(copies.back().data.value_or(""), '|').at(2);
}

class SafirExchange : public MatchFixture {
  protected:
    /// A claims and nobody challenges: A is offered 2 and 5.
    void offer() {
        send(NetMsg_Main::s1, A, A);
        driver.tick(4);
    }
    /// A holds the `safir` 9 and C challenges the claim.
    void provenClaim() {
        seat(A).cardInHand = "0,9";
        seat(B).cardInHand = "6,3";
        send(NetMsg_Main::s1, A, A);
        send(NetMsg_Main::s4, C, C);
    }
};

TEST(SafirExchangeKept, TheHandKeepsTheChosenCardsAndTheDeckTheRest) {
    struct Row {
        const char* name;
        const char* hand;  // A's hand before; the cards it does not hold are face up
        const char* kept;
        std::vector<std::string> deckAfter;  // sorted
    } rows[] = {
        {"both deck cards", "0,3", "2,5", {"0", "11", "14", "3", "8"}},
        {"one card of each", "0,3", "5,0", {"11", "14", "2", "3", "8"}},
        {"the hand as it was", "0,3", "3,0", {"11", "14", "2", "5", "8"}},
        {"one card in hand", "0", "5", {"0", "11", "14", "2", "8"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MatchSetup m;
        m.seat(A).cardInHand = row.hand;
        if (std::string(row.hand) == "0")
            m.room->faceCart = "3";
        m.send(NetMsg_Main::s1, A, A);
        m.driver.tick(4);
        m.send(NetMsg_Main::s3, std::string(";") + row.kept, A);
        EXPECT_EQ(m.seat(A).cardInHand, row.kept);
        EXPECT_EQ(Sorted(m.room->backCart), row.deckAfter);
        EXPECT_EQ(m.driver.outbox.of(E, codeOf(NetMsg_Main::s3End)).size(), 1u);
    }
}

TEST_F(SafirExchange, AKeepListThatIsNotAnExchangeIsRefusedAndTheOfferTimesOut) {
    offer();
    const std::string deckBefore = *room->backCart;
    for (const char* rest : {";0,3,2",  // too long
                             ";0",      // too short
                             ";8,11",   // deck cards that were not offered
                             ";2,2",    // an offered card twice
                             ";0,0",    // a hand card twice
                             ";x,2",    // not a card id
                             ";0,,3",   // an empty id
                             ";",       // nothing
                             ";6,9",    // another seat's hand
                             ",2,5",    // no separator before the cards
                             ";2;5"}) {
        SCOPED_TRACE(rest);
        send(NetMsg_Main::s3, rest, A);
        EXPECT_EQ(seat(A).cardInHand, "0,3");
        EXPECT_EQ(*room->backCart, deckBefore);
        EXPECT_EQ(driver.openActions(*room), std::vector<std::string>{"s3F"});
    }
    // The room id must be the whole field before the cards.
    driver.request(codeOf(NetMsg_Main::s3), room->id + "," + A + ";2,5", A);
    EXPECT_EQ(seat(A).cardInHand, "0,3");
    seenByE();
    driver.tick(4);
    EXPECT_EQ(seenByE(), std::vector<int>{codeOf(NetMsg_Main::s3End)});
    EXPECT_EQ(seat(A).cardInHand, "0,3");
    EXPECT_EQ(Sorted(room->backCart), Sorted(deckBefore));
}

TEST_F(SafirExchange, TheOfferedCardsShowOnlyInTheClaimersCopy) {
    offer();
    EXPECT_EQ(DeckSeenBy(*this, A, NetMsg_Main::s3), "2,5,-1,-1,-1");
    for (const std::string& other : {B, C, D, E})
        EXPECT_EQ(DeckSeenBy(*this, other, NetMsg_Main::s3), "-1,-1,-1,-1,-1") << other;
    send(NetMsg_Main::s3, ";2,5", A);
    EXPECT_EQ(DeckSeenBy(*this, A, NetMsg_Main::s3End), "-1,-1,-1,-1,-1");
    // While the claim is open to challenge, nothing of the deck shows.
    EXPECT_EQ(DeckSeenBy(*this, A, NetMsg_Main::s2), "-1,-1,-1,-1,-1");
}

TEST_F(SafirExchange, AProvenClaimSwapsTheShownSafirAndOffersTheNewTop) {
    provenClaim();
    // The shown 9 is in the deck already; A holds the deck's former top in its place.
    const auto deck = server::CardsOfHand(*room->backCart);
    EXPECT_NE(std::find(deck.begin(), deck.end(), "9"), deck.end());
    EXPECT_EQ(seat(A).cardInHand, "0,2");
    EXPECT_EQ(DeckSeenBy(*this, A, NetMsg_Main::s6), deck[0] + "," + deck[1] + ",-1,-1,-1");
    EXPECT_EQ(DeckSeenBy(*this, E, NetMsg_Main::s6), "-1,-1,-1,-1,-1");
    // A keeps both offered cards; the turn still waits for the window.
    send(NetMsg_Main::s6c, ";" + deck[0] + "," + deck[1], A);
    EXPECT_EQ(seat(A).cardInHand, deck[0] + "," + deck[1]);
    EXPECT_EQ(Sorted(room->backCart).size(), 5u);
    EXPECT_EQ(driver.openActions(*room), (std::vector<std::string>{"s6", "s6r"}));
    EXPECT_TRUE(driver.outbox.of(E, codeOf(NetMsg_Main::s6_9)).empty());
    // A second exchange is no longer open.
    const std::string handAfter = *seat(A).cardInHand;
    send(NetMsg_Main::s6c, ";" + deck[2] + "," + deck[3], A);
    EXPECT_EQ(seat(A).cardInHand, handAfter);
    driver.tick(4);
    EXPECT_EQ(seat(A).cardInHand, handAfter) << "the window keeps the exchange made";
    EXPECT_EQ(driver.outbox.of(E, codeOf(NetMsg_Main::s6_9)).size(), 1u);
    EXPECT_EQ(server::CardsOfHand(seat(C).cardInHand.value_or("")).size(), 1u);
}

TEST_F(SafirExchange, AChallengerWithOneCardGoesOutAtTheWindow) {
    seat(C).cardInHand = "1";
    room->faceCart = "12";
    provenClaim();
    driver.tick(4);
    EXPECT_EQ(seat(C).isDead, server::SeatStatus::out);
    EXPECT_EQ(seat(C).cardInHand, "");
    EXPECT_EQ(seat(A).cardInHand, "0,2") << "a player who does not choose keeps his hand";
    EXPECT_TRUE(debts().empty());
}

/// Records the exchanges the bots are asked for.
struct RecordingBots : server::NoBots {
    std::vector<std::pair<std::string, std::vector<std::string>>> exchanges;
    void StartAiExchange(const RoomPtr&, const std::string& userID,
                         const std::vector<std::string>& offered) override {
        exchanges.emplace_back(userID, offered);
    }
};

TEST_F(SafirExchange, ABotMayKeepAnyDeckCardsAndEarnsNothingByItsOwnExchange) {
    RecordingBots bots;
    driver.registry().bots.use(bots);
    seat(A).isCpu = 1;
    offer();
    ASSERT_EQ(bots.exchanges.size(), 1u);
    EXPECT_EQ(bots.exchanges[0].first, A);
    EXPECT_EQ(bots.exchanges[0].second, (std::vector<std::string>{"2", "5", "8", "11", "14"}));
    driver.request(codeOf(NetMsg_Main::s3), room->id + ";8,11", A);
    EXPECT_EQ(seat(A).cardInHand, "8,11");
    EXPECT_EQ(Sorted(room->backCart), (std::vector<std::string>{"0", "14", "2", "3", "5"}));
    EXPECT_EQ(seat(A).xp, 0);
    driver.registry().bots.useNothing();
}

TEST_F(SafirExchange, WithoutBotsABotsExchangeEndsAtItsTimeOut) {
    seat(A).isCpu = 1;
    offer();
    seenByE();
    driver.tick(4);
    EXPECT_EQ(seenByE(), std::vector<int>{codeOf(NetMsg_Main::s3End)});
    EXPECT_EQ(seat(A).cardInHand, "0,3");
    EXPECT_EQ(seat(A).xp, 0);
}

TEST_F(SafirExchange, AProvenBotClaimerExchangesAtTheWindow) {
    seat(A).isCpu = 1;
    provenClaim();
    const auto deck = server::CardsOfHand(*room->backCart);
    std::vector<std::string> pool = {"0", "2", deck[0], deck[1]};
    driver.tick(4);
    const auto hand = server::CardsOfHand(seat(A).cardInHand.value_or(""));
    ASSERT_EQ(hand.size(), 2u);
    for (const std::string& card : hand) {
        const auto found = std::find(pool.begin(), pool.end(), card);
        ASSERT_NE(found, pool.end()) << card;
        pool.erase(found);
    }
    EXPECT_EQ(Sorted(room->backCart).size(), 5u);
    EXPECT_EQ(seat(A).xp, 2);
}

}  // namespace

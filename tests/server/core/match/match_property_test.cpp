// Thousands of seeded random matches of every family of actions, played straight
// against the rules engine: random legal and illegal requests from every seat, random
// waits that let decisions expire (and the idle rule play the ten-coin strako). Each
// match must end with exactly one winner booked once; the bank and the seats hold the
// same coins throughout, less the price of each `killer` claim that was not refunded;
// the fifteen cards stay the fifteen, none twice; every account balance is what its ledger says;
// nothing is logged as failed; one seed plays one match.
#include <numeric>
#include <sstream>

#include "engine/log.h"
#include "engine/random.h"
#include "protocol/numbers.h"
#include "server/core/match/card_roles.h"
#include "server/core/rooms/shuffle.h"
#include "tests/server/core/match/match_test_support.h"

namespace {

using namespace match_test;

/// Thousands of matches write tens of thousands of records.
protocol::ServerData FastStoreData() {
    return testing_support::WithMemoryBackedData(testing_support::MatchDriverData());
}

const NetMsg_Main kRequests[] = {
    NetMsg_Main::coin1,  NetMsg_Main::coin2,       NetMsg_Main::c4,
    NetMsg_Main::c6,     NetMsg_Main::c8_1,        NetMsg_Main::c8_2,
    NetMsg_Main::b1,     NetMsg_Main::b4,          NetMsg_Main::b8_1,
    NetMsg_Main::b8_2,   NetMsg_Main::coin1,       NetMsg_Main::RemoveMeFromRoom,
    NetMsg_Main::a1,     NetMsg_Main::a2_ok,       NetMsg_Main::a2_accept,
    NetMsg_Main::a3,     NetMsg_Main::a5,          NetMsg_Main::a6_2_A,
    NetMsg_Main::a6_2_C, NetMsg_Main::a7,          NetMsg_Main::a9,
    NetMsg_Main::a10,    NetMsg_Main::a11,         NetMsg_Main::strako,
    NetMsg_Main::strako, NetMsg_Main::forceStrako, NetMsg_Main::strako2,
    NetMsg_Main::f1,     NetMsg_Main::f3A,         NetMsg_Main::f3,
    NetMsg_Main::f5,     NetMsg_Main::f6,          NetMsg_Main::f7,
    NetMsg_Main::f8,     NetMsg_Main::f9,          NetMsg_Main::f10,
    NetMsg_Main::f11,    NetMsg_Main::f12,         NetMsg_Main::f13,
    NetMsg_Main::s1,     NetMsg_Main::s3,          NetMsg_Main::s4,
    NetMsg_Main::s6r,    NetMsg_Main::s6c,         NetMsg_Main::s7,
};
/// The requests whose field 1 names a target and whose field 2 the sender.
bool NamesATarget(NetMsg_Main what) {
    return what == NetMsg_Main::a1 || what == NetMsg_Main::strako || what == NetMsg_Main::f1;
}
/// The requests whose data is "roomId;keptIds".
bool ChoosesAnExchange(NetMsg_Main what) {
    return what == NetMsg_Main::s3 || what == NetMsg_Main::s6c;
}

/// A keep list: mostly as many cards as the hand holds, drawn from the hand and the
/// deck's top two (some of them sound), else any ids of any length.
std::string KeepList(engine::Random& draw, const std::vector<std::string>& hand,
                     const server::RoomData& room) {
    std::vector<std::string> pool = hand;
    const auto deck = server::CardsOfHand(room.backCart.value_or(""));
    pool.insert(pool.end(), deck.begin(), deck.begin() + std::min<std::ptrdiff_t>(2, deck.size()));
    std::vector<std::string> kept;
    if (draw.range(0, 4) != 0 && !pool.empty()) {
        server::Shuffle(pool, draw);
        kept.assign(pool.begin(),
                    pool.begin() + static_cast<std::ptrdiff_t>(std::min(hand.size(), pool.size())));
    } else {
        for (auto n = draw.range(0, 4); n > 0; --n)
            kept.push_back(std::to_string(draw.range(0, 15)));
    }
    return ";" + server::HandText(kept);
}

/// Every card id in hands, deck and face up, in order of the ids.
std::vector<int> CardsInPlay(const server::RoomData& room) {
    std::vector<int> cards;
    const auto add = [&](const std::optional<std::string>& text) {
        for (const std::string& card : server::CardsOfHand(text.value_or("")))
            cards.push_back(protocol::ParseInt32(card).value_or(-1));
    };
    add(room.backCart);
    add(room.faceCart);
    for (const server::InRoomUserData& seat : room.inRoomUserDatas)
        add(seat.cardInHand);
    std::sort(cards.begin(), cards.end());
    return cards;
}

std::vector<int> TheFifteenCards() {
    std::vector<int> cards(15);
    std::iota(cards.begin(), cards.end(), 0);
    return cards;
}

bool IsOpen(testing_support::MatchDriver& driver, const server::RoomData& room,
            const std::string& name) {
    const auto open = driver.openActions(room);
    return std::find(open.begin(), open.end(), name) != open.end();
}

int CoinsInPlay(const server::RoomData& room) {
    return std::accumulate(room.inRoomUserDatas.begin(), room.inRoomUserDatas.end(), room.coins,
                           [](int sum, const server::InRoomUserData& s) { return sum + s.coin; });
}

/// Plays one match to its end and returns its transcript (every state the observer
/// seats got, in order).
std::string PlayOneMatch(testing_support::MatchDriver& driver, engine::Random& draw,
                         const std::vector<std::string>& ids) {
    const RoomPtr room = driver.startMatch(ids);
    int coins = CoinsInPlay(*room);
    static const std::vector<int> fifteen = TheFifteenCards();
    for (int step = 0; step < 5000 && room->inGame == server::RoomPhase::roomPlaying; ++step) {
        const bool claimWasOpen = IsOpen(driver, *room, "a2");
        const bool refundWasOpen = IsOpen(driver, *room, "a5f");
        if (draw.range(0, 4) == 0) {
            driver.tick(static_cast<int>(draw.range(1, 6)));
        } else {
            const std::string& sender = ids[static_cast<std::size_t>(draw.range(0, 5))];
            const NetMsg_Main what = kRequests[draw.range(0, std::size(kRequests))];
            if (what == NetMsg_Main::RemoveMeFromRoom && draw.range(0, 40) != 0)
                continue;  // leaving is rare
            std::string data = room->id + "," + sender;
            if (NamesATarget(what))
                data = room->id + "," + ids[static_cast<std::size_t>(draw.range(0, 5))] +
                       (draw.range(0, 3) == 0 ? "" : "," + sender);
            // A card from the sender's hand, or any id.
            const auto hand = server::CardsOfHand(
                room->inRoomUserDatas[static_cast<std::size_t>(
                                          std::find(ids.begin(), ids.end(), sender) - ids.begin())]
                    .cardInHand.value_or(""));
            if (ChoosesAnExchange(what))
                data = room->id + KeepList(draw, hand, *room);
            else if (!hand.empty() && draw.range(0, 4) != 0)
                data += "," + hand[static_cast<std::size_t>(
                                  draw.range(0, static_cast<std::int64_t>(hand.size())))];
            else
                data += "," + std::to_string(draw.range(0, 15));
            driver.request(protocol::code(what), data, sender);
        }
        // A claim opened pays its price to nobody; a claim disproved gives it back.
        if (!claimWasOpen && IsOpen(driver, *room, "a2"))
            coins -= 3;
        if (!refundWasOpen && IsOpen(driver, *room, "a5f"))
            coins += 3;
        // A strako's seven coins are on their way to the bank until the card is lost.
        const int inFlight = IsOpen(driver, *room, "strako") ? 7 : 0;
        EXPECT_EQ(CoinsInPlay(*room) + inFlight, coins) << "coins of bank and seats conserved";
        EXPECT_EQ(CardsInPlay(*room), fifteen) << "no card created or lost";
        for (const server::InRoomUserData& seat : room->inRoomUserDatas)
            EXPECT_GE(seat.coin, 0);
    }
    EXPECT_EQ(room->inGame, server::RoomPhase::roomClosing) << "the match ended";
    const auto inPlay = std::count_if(room->inRoomUserDatas.begin(), room->inRoomUserDatas.end(),
                                      [](const auto& s) { return s.isDead == 0; });
    EXPECT_EQ(inPlay, 1);
    int winners = 0;
    std::ostringstream transcript;
    for (const std::string& id : ids) {
        const auto wins = driver.outbox.of(id, protocol::code(NetMsg_Main::winGame));
        winners += static_cast<int>(wins.size());
        for (const auto& m : driver.outbox.sent[id])
            transcript << id << ' ' << m.oprator << ' ' << m.data.value_or("") << '\n';
    }
    EXPECT_EQ(winners, 1) << "one winner, told once";
    const auto record = driver.db().gameLog.findOne(store::Filter().eq("_id", room->id));
    EXPECT_EQ(record->status, 2);
    driver.tick(2);  // the room goes
    driver.outbox.sent.clear();
    return transcript.str();
}

void ExpectBalancesMatchTheirLedgers(Mongo& db, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        int balance = 1000;
        for (const auto& line :
             db.userblance.find(store::FindOptions(store::Filter().eq("userID", id)))) {
            EXPECT_EQ(line.oldValue, balance) << id;
            balance = line.newValue;
        }
        EXPECT_EQ(db.FindFinancialsWithId(id)->coin, balance) << id;
        EXPECT_GE(balance, 0);
    }
}

std::vector<std::string> SeatIds(int match) {
    std::vector<std::string> ids;
    for (int seat = 0; seat < 5; ++seat)
        ids.push_back(std::to_string(20000000 + match * 10 + seat));
    return ids;
}

TEST(MatchProperty, RandomMatchesEndOnceWithConservedCoinsAndTrueLedgers) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kMatches = 100;  // the sanitizer build checks memory, not more matches
#else
    constexpr int kMatches = 2000;
#endif
    engine::LogCapture log;
    testing_support::MatchDriver driver(FastStoreData());
    engine::Random draw(2024);
    std::vector<std::string> everyone;
    for (int match = 0; match < kMatches; ++match) {
        const auto ids = SeatIds(match);
        PlayOneMatch(driver, draw, ids);
        everyone.insert(everyone.end(), ids.begin(), ids.end());
        if (::testing::Test::HasFailure())
            FAIL() << "match " << match;
    }
    ExpectBalancesMatchTheirLedgers(driver.db(), everyone);
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("failed"), std::string::npos) << line;
}

TEST(MatchProperty, OneSeedPlaysOneMatch) {
    std::string transcripts[2];
    for (std::string& transcript : transcripts) {
        testing_support::MatchDriver driver;
        engine::Random draw(99);
        transcript = PlayOneMatch(driver, draw, SeatIds(0));
    }
    EXPECT_FALSE(transcripts[0].empty());
    EXPECT_EQ(transcripts[0], transcripts[1]);
}

}  // namespace

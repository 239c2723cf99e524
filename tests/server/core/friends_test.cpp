// Friendships: requests (69), acceptance (71), refusal and removal (72), the lists
// (70, 79) and the search by name (92), over the wire of an in-process server.
#include "server/services/storage/relation_pair.h"
#include "tests/server/core/rooms_test_support.h"

namespace {

using namespace rooms_test;

// Reply texts that the tests compare whole. Which one a player gets is often the only sign of the
// branch the server took.
constexpr const char* kNoSuchPlayer = "بازیکنی با این مشخصات وجود ندارد.";
constexpr const char* kAlreadyFriends = "هم اکنون جز دوستان شما می باشد.";
constexpr const char* kWaitForThem =
    "درخواست دوستی شما قبلا ثبت شده است لطفا منتظر تایید ایشان بمانید.";
constexpr const char* kTheyAskedYou =
    "ایشان قبلا به شما درخواست داده اند ،لطفا درخواست دوستی با ایشان را تایید بفرمایید.";
constexpr const char* kRequestStored =
    "درخواست دوستی شما با موفقیت ثبت شد. لطفا منتظر تایید ایشان بمانید.";
constexpr const char* kFriendAdded = "با موفقیت به لیست دوستان شما اضافه شد.";
constexpr const char* kFriendRemoved = "از لیست دوستان حذف شد.";
// Shared by two failures: accepting a request that does not wait on the player, and deleting a
// record that does not exist.
constexpr const char* kTryAgain = "مشکلی پیش آمده است مجدد اقدام کنید";

// The smaller id is the first of every record.
constexpr const char* kSmall = "20000001";
constexpr const char* kLarge = "20000002";
constexpr int kNone = 0;  // no record for the pair

class Friends : public RoomsFixture {
  protected:
    // Writes the record as given and does not sort the ids, so callers must pass the smaller id
    // first. A record stored the other way round would not be found by relationType.
    void storeRelation(const std::string& first, const std::string& second, int type,
                       std::int64_t time = 100) {
        Model_Userelationship record;
        record.user_first_id = first;
        record.user_second_id = second;
        record.type = type;
        record.time = time;
        db().userelationship.insertOne(record);
    }
    /// The pair's record type, kNone without one; fails on two records.
    int relationType(const std::string& first, const std::string& second) {
        // Looks in one order only, so a server that stored the larger id first would show up here
        // as kNone.
        const auto records = db().userelationship.find(store::FindOptions(
            store::Filter().eq("user_first_id", first).eq("user_second_id", second)));
        // Has to be EXPECT: gtest's ASSERT macros return without a value and so do not compile in
        // a function that returns int.
        EXPECT_LE(records.size(), 1u);
        return records.empty() ? kNone : records[0].type;
    }
    // Reads the account, changes the name and writes the whole record back. The account must
    // already exist, because the lookup result is used without a check.
    void rename(const std::string& id, const std::string& name) {
        auto account = *db().FindAccountWithId(id);
        account.userName = name;
        db().userAccounts.replaceOne(store::Filter().eq(store::kIdField, id), account);
    }
    /// The rows of the last reply with this code, each split into its fields.
    std::vector<std::vector<std::string>> rows(Player& p, NetMsg_Main what, int handler = -1) {
        const auto replies = p.withCode(codeOf(what));
        EXPECT_FALSE(replies.empty());
        if (replies.empty())
            return {};
        // The default of -1 skips this check; 0 is a real handler value and is compared.
        if (handler >= 0) {
            EXPECT_EQ(replies.back().handler, handler);
        }
        std::vector<std::vector<std::string>> out;
        const std::string text = replies.back().data.value_or("");
        // Returning before the split keeps an empty list apart from a list with one blank row.
        if (text.empty())
            return out;
        // Rows are split at the bar first and then at the comma: "a,b|c,d" becomes {a,b} and
        // {c,d}.
        for (const std::string& row : server::SplitFields(text, '|'))
            out.push_back(server::SplitFields(row));
        return out;
    }
    static std::vector<std::string> idsOf(const std::vector<std::vector<std::string>>& rows) {
        std::vector<std::string> ids;
        // A blank row gives an empty id instead of being skipped, so the result keeps one entry
        // per row and a comparison notices it.
        for (const auto& row : rows)
            ids.push_back(row.empty() ? "" : row[0]);
        return ids;
    }
};

TEST_F(Friends, ARequestAgainstEachRelationState) {
    struct Case {
        const char* name;
        int before;        // the pair's record type before the request
        bool smallAsks;    // which of the two players asks
        const char* text;  // the one text the asking player gets, or none
        int after;
    };
    // The states are named by position in the record, not by who asks now. The large id is always
    // second here, so its first request gives secondAsked, and the same request from the small id
    // gives firstAsked.
    const Case cases[] = {
        {"large asks first", kNone, false, kRequestStored, RelationState::secondAsked},
        {"small asks first", kNone, true, kRequestStored, RelationState::firstAsked},
        {"large asks again", RelationState::secondAsked, false, kWaitForThem,
         RelationState::secondAsked},
        {"small answers by asking", RelationState::secondAsked, true, kTheyAskedYou,
         RelationState::secondAsked},
        {"large answers by asking", RelationState::firstAsked, false, kTheyAskedYou,
         RelationState::firstAsked},
        {"small asks again", RelationState::firstAsked, true, kWaitForThem,
         RelationState::firstAsked},
        {"friends ask", RelationState::friends, false, kAlreadyFriends, RelationState::friends},
        {"a stray type", 9, true, nullptr, 9},
    };
    Player small = online(kSmall);
    Player large = online(kLarge);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two players stay connected through the cases, so the record and the messages they
        // have received must be reset each time.
        db().userelationship.deleteMany({});
        if (c.before != kNone)
            storeRelation(kSmall, kLarge, c.before);
        small.clear();
        large.clear();
        Player& asking = c.smallAsks ? small : large;
        const std::string target = c.smallAsks ? kLarge : kSmall;
        // The last field chooses how the target is looked up: 0 by id, 1 by phone number.
        request(asking, NetMsg_Main::addRelationRequest, asking.id + "," + target + ",0");
        // A null text expects no text at all. That is the stray type 9, which is neither answered
        // nor overwritten.
        const auto expected =
            c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{};
        EXPECT_EQ(texts(asking), expected);
        EXPECT_TRUE(texts(c.smallAsks ? large : small).empty()) << "the other is not told";
        EXPECT_EQ(relationType(kSmall, kLarge), c.after);
    }
}

TEST_F(Friends, ARequestFindsItsTargetByIdOrPhoneOrNotAtAll) {
    Player me = online(kLarge);
    offline(kSmall);
    auto target = *db().FindAccountWithId(kSmall);
    target.phoneNumber = "09121234567";
    db().userAccounts.replaceOne(store::Filter().eq(store::kIdField, kSmall), target);

    // The account holds the number in ASCII digits and the request carries the same number in
    // Persian ones, so the server has to convert them before the lookup.
    request(me, NetMsg_Main::addRelationRequest, me.id + ",۰۹۱۲۱۲۳۴۵۶۷,1");
    EXPECT_EQ(texts(me), (std::vector<std::string>{kRequestStored})) << "Persian digits";
    EXPECT_EQ(relationType(kSmall, kLarge), RelationState::secondAsked);

    struct Case {
        const char* data;
        bool answered;  // with the not-found text; else dropped without a reply
    };
    // The first two are well formed and match nobody, which earns an answer. The others cannot be
    // read: an id that is not a number, a lookup kind of x, and no kind at all.
    for (const Case c :
         {Case{",20009999,0", true}, Case{",09120000000,1", true}, Case{",abc,0", false},
          Case{",20000001,x", false}, Case{",20000001", false}}) {
        SCOPED_TRACE(c.data);
        me.clear();
        request(me, NetMsg_Main::addRelationRequest, me.id + c.data);
        EXPECT_EQ(texts(me), c.answered ? std::vector<std::string>{kNoSuchPlayer}
                                        : std::vector<std::string>{});
    }
    // Still the one record from the request by phone, so none of the five cases stored anything.
    EXPECT_EQ(db().userelationship.count(), 1);
}

TEST_F(Friends, APlayerAskingHimselfWaitsOnHimself) {
    Player me = online(kSmall);
    request(me, NetMsg_Main::addRelationRequest, me.id + "," + me.id + ",0");
    EXPECT_EQ(texts(me), (std::vector<std::string>{kRequestStored}));
    // With both ids equal the asker counts as the first. The request then waits on the second, who
    // is the same player, so it appears in his own waiting list.
    EXPECT_EQ(relationType(kSmall, kSmall), RelationState::firstAsked);
    request(me, NetMsg_Main::relationRequestList, me.id + ",1,0");
    EXPECT_EQ(idsOf(rows(me, NetMsg_Main::relationRequestList, 1)),
              (std::vector<std::string>{kSmall}));
}

TEST_F(Friends, OnlyThePlayerARequestWaitsOnAcceptsIt) {
    struct Case {
        const char* name;
        int before;
        bool smallAccepts;
        bool accepted;
    };
    // Acceptance works for the side that did not ask: secondAsked is accepted by the small id,
    // firstAsked by the large one. An existing friendship may be accepted again.
    const Case cases[] = {
        {"no record", kNone, true, false},
        {"large asked, small accepts", RelationState::secondAsked, true, true},
        {"large asked, large accepts his own", RelationState::secondAsked, false, false},
        {"small asked, large accepts", RelationState::firstAsked, false, true},
        {"small asked, small accepts his own", RelationState::firstAsked, true, false},
        {"friends renew", RelationState::friends, false, true},
    };
    Player small = online(kSmall);
    Player large = online(kLarge);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().userelationship.deleteMany({});
        if (c.before != kNone)
            storeRelation(kSmall, kLarge, c.before, 100);
        // Later than the 100 stored with the record, so the time check below can tell a renewed
        // record from an untouched one.
        server.unixClock.set(5000);
        small.clear();
        large.clear();
        Player& accepting = c.smallAccepts ? small : large;
        const std::string other = c.smallAccepts ? kLarge : kSmall;
        request(accepting, NetMsg_Main::acceptRelationRequest, accepting.id + "," + other);
        EXPECT_EQ(texts(accepting),
                  (std::vector<std::string>{c.accepted ? kFriendAdded : kTryAgain}));
        // The refresh message comes with success only; a refused acceptance changes nothing that a
        // client would need to reload.
        EXPECT_EQ(accepting.withCode(codeOf(NetMsg_Main::needRelationlistRefresh)).size(),
                  c.accepted ? 1u : 0u);
        EXPECT_EQ(relationType(kSmall, kLarge), c.accepted ? RelationState::friends : c.before);
        if (c.accepted) {
            // The friendship is dated from its acceptance, and accepting again moves the date: 100
            // becomes 5000 in the renewal case too.
            EXPECT_EQ(db().FindRelation(RelationPair::Of(20000001, 20000002))->time, 5000);
        }
    }
}

TEST_F(Friends, EitherPlayerDeletesThePairsRecord) {
    Player small = online(kSmall);
    Player large = online(kLarge);
    // Four starting states times two players make eight rounds. The same request thus refuses a
    // request, takes back one's own and ends a friendship.
    for (const int before :
         {kNone, RelationState::firstAsked, RelationState::secondAsked, RelationState::friends}) {
        for (Player* removing : {&small, &large}) {
            SCOPED_TRACE(std::to_string(before) + " by " + removing->id);
            db().userelationship.deleteMany({});
            if (before != kNone)
                storeRelation(kSmall, kLarge, before);
            removing->clear();
            const std::string other = removing == &small ? kLarge : kSmall;
            request(*removing, NetMsg_Main::ignoreRelationRequest, removing->id + "," + other);
            EXPECT_EQ(texts(*removing),
                      (std::vector<std::string>{before == kNone ? kTryAgain : kFriendRemoved}));
            EXPECT_EQ(removing->withCode(codeOf(NetMsg_Main::needRelationlistRefresh)).size(),
                      before == kNone ? 0u : 1u);
            // Holds in every round, because the record is either deleted or was never there.
            EXPECT_EQ(relationType(kSmall, kLarge), kNone);
        }
    }
    // After a removal a new request starts over.
    request(large, NetMsg_Main::addRelationRequest, large.id + "," + kSmall + ",0");
    // The deleted friendship leaves no trace that would turn this into an already-friends or
    // waiting answer.
    EXPECT_EQ(relationType(kSmall, kLarge), RelationState::secondAsked);
}

TEST_F(Friends, TheWaitingListShowsOnlyRequestsWaitingOnThePlayer) {
    Player small = online(kSmall);
    Player large = online(kLarge);
    // Dates this request before the ten stored below with times 1000 to 1009, which makes it the
    // last row of the combined list.
    server.unixClock.set(500);
    request(large, NetMsg_Main::addRelationRequest, large.id + "," + kSmall + ",0");
    // The fields after the player's id are the list, 1 for waiting requests and 2 for friends, and
    // the number of rows to skip.
    request(small, NetMsg_Main::relationRequestList, small.id + ",1,0");
    const auto smallRows = rows(small, NetMsg_Main::relationRequestList, 1);
    ASSERT_EQ(smallRows.size(), 1u);
    // For a player who is online the fourth field carries his connection id; offline players have
    // -1 there.
    const std::string connectionId = std::to_string(large.client->serverSideId());
    EXPECT_EQ(smallRows[0], (std::vector<std::string>{kLarge, "player" + std::string(kLarge), "3",
                                                      connectionId}));
    // The player who asked does not see his own request, although the same record appears in the
    // other player's list.
    request(large, NetMsg_Main::relationRequestList, large.id + ",1,0");
    EXPECT_TRUE(rows(large, NetMsg_Main::relationRequestList, 1).empty());

    // Eleven requests: ten rows, newest first; skip counts the player's own requests.
    for (int i = 0; i < 10; ++i) {
        const std::string asker = std::to_string(30000000 + i);
        offline(asker);
        // The small id is first in these records too, so secondAsked means that each of them waits
        // on him.
        storeRelation(kSmall, asker, RelationState::secondAsked, 1000 + i);
    }
    request(small, NetMsg_Main::relationRequestList, small.id + ",1,0");
    const auto page = rows(small, NetMsg_Main::relationRequestList, 1);
    ASSERT_EQ(page.size(), 10u);
    EXPECT_EQ(page[0][0], "30000009");
    EXPECT_EQ(page[0][3], "-1") << "offline";
    // Skipping ten of the eleven leaves the oldest, the request made at 500.
    request(small, NetMsg_Main::relationRequestList, small.id + ",1,10");
    EXPECT_EQ(idsOf(rows(small, NetMsg_Main::relationRequestList, 1)),
              (std::vector<std::string>{kLarge}));
}

TEST_F(Friends, FriendPagesCountThePlayersOwnFriendsOnly) {
    Player me = online(kSmall);
    // Nine friends, then twenty newer friendships of other players.
    for (int i = 0; i < 9; ++i) {
        const std::string friendId = std::to_string(30000000 + i);
        offline(friendId);
        storeRelation(kSmall, friendId, RelationState::friends, 1000 + i);
    }
    // These are newer than the player's own friendships, whose times end at 1008. If a page were
    // cut before the rows were narrowed to the player, its eight places would go to strangers and
    // his list would come back empty.
    for (int i = 0; i < 20; ++i)
        storeRelation(std::to_string(40000000 + i), std::to_string(50000000 + i),
                      RelationState::friends, 5000 + i);
    // The newest record of this player: without a check on the type it would take the first row.
    storeRelation(kSmall, "30000100", RelationState::firstAsked, 9000);  // not a friend yet

    request(me, NetMsg_Main::relationRequestList, me.id + ",2,0");
    const auto first = rows(me, NetMsg_Main::relationRequestList, 2);
    ASSERT_EQ(first.size(), 8u) << "eight friendships a page";
    EXPECT_EQ(first[0][0], "30000008") << "newest first";
    // Nine friends less the eight skipped leaves the oldest, stored with time 1000.
    request(me, NetMsg_Main::relationRequestList, me.id + ",2,8");
    EXPECT_EQ(idsOf(rows(me, NetMsg_Main::relationRequestList, 2)),
              (std::vector<std::string>{"30000000"}));

    // This list takes no kind, just the number to skip, and its larger page holds the nine friends
    // at once.
    request(me, NetMsg_Main::friendListAvailable, me.id + ",0");
    EXPECT_EQ(rows(me, NetMsg_Main::friendListAvailable, 0).size(), 9u) << "twelve a page";
    request(me, NetMsg_Main::friendListAvailable, me.id + ",9");
    EXPECT_TRUE(rows(me, NetMsg_Main::friendListAvailable, 0).empty());
}

TEST_F(Friends, RowsLeaveOutGoneAccountsAndKeepNamesInOneField) {
    Player me = online(kSmall);
    offline("30000001");
    offline("30000003");
    // The name contains the separators of rows and fields. They are removed when the row is built;
    // left in, they would shift the fields after the name.
    rename("30000003", "a,b|c$d;e");
    storeRelation(kSmall, "30000001", RelationState::friends, 1);
    storeRelation(kSmall, "30000002", RelationState::friends, 2);  // no account
    storeRelation(kSmall, "30000003", RelationState::friends, 3);
    request(me, NetMsg_Main::friendListAvailable, me.id + ",0");
    // Compares the raw text instead of using rows(), which would split at any separator left in a
    // name.
    const auto reply = me.withCode(codeOf(NetMsg_Main::friendListAvailable)).back();
    // Newest first, so time 3 comes before time 1, and the friend without an account at time 2
    // leaves no blank row behind.
    EXPECT_EQ(reply.data, "30000003,abcde,3,-1|30000001,player30000001,3,-1");
}

TEST_F(Friends, TheSearchFindsAFriendByHisExactName) {
    Player me = online(kLarge);
    for (const char* id : {"30000001", "30000002", "10000003", "30000004"})
        offline(id);
    rename("30000001", "ali");
    rename("30000002", "Ali");
    rename("10000003", "Ali");  // the same name: the first record in store order wins
    rename("30000004", "Ali");  // not a friend
    // The order of insertion matters here. 30000002 is stored before 10000003 and wins although
    // its time is the older one, 1 against 5, and its id the larger, so neither time nor id
    // decides between equal names.
    storeRelation(kLarge, "30000001", RelationState::friends, 9);
    storeRelation(kLarge, "30000002", RelationState::friends, 1);
    storeRelation("10000003", kLarge, RelationState::friends, 5);
    // A pending request with the same name, which must not count as a friend.
    storeRelation(kLarge, "30000004", RelationState::secondAsked, 5);
    struct Case {
        std::string name;
        std::string reply;
    };
    // Case matters: Ali and ali find different friends and ALI finds none. The empty name and the
    // one of 36 letters find none either.
    for (const Case& c : {Case{"Ali", "30000002,Ali,3,-1"}, Case{"ali", "30000001,ali,3,-1"},
                          Case{"ALI", ""}, Case{"", ""}, Case{std::string(36, 'A'), ""}}) {
        SCOPED_TRACE(c.name);
        me.clear();
        request(me, NetMsg_Main::friendListAvailableSearchName, me.id + "," + c.name);
        const auto replies = me.withCode(codeOf(NetMsg_Main::friendListAvailableSearchName));
        // A search without a match is still answered, with empty data, so the client can tell that
        // nothing was found.
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].data, c.reply);
    }
}

}  // namespace

// The friend lists: requests waiting on a player and his friends (70), the friends
// he can invite into a friend room (79), and the search of a friend by name (92).
//
// Each list is made of the asking player's own records only, so `skip` and the page
// sizes count his rows: a page of other players' records never hides his friends.
#include <algorithm>

#include "protocol/fields.h"
#include "protocol/message_codes.h"
#include "protocol/net_message.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/relation_pair.h"

namespace {

constexpr int kWaitingOnMe = 1;               // mode of 70: the requests waiting on me
constexpr std::uint8_t kWaitingListKind = 1;  // `handler` of reply 70 per list kind
constexpr std::uint8_t kFriendListKind = 2;
// The cap matters for the requests, which are not cut to a page beforehand; a page of friends
// holds at most eight records and stays below it.
constexpr std::size_t kListRowCap = 10;   // rows of one reply 70
constexpr std::int64_t kFriendPage = 8;   // friendships read for one page of 70
constexpr std::int64_t kInvitePage = 12;  // friendships read for one page of 79
// The client lets a player type 1 to 35 characters; a longer name is no name.
constexpr std::size_t kSearchNameMaxCharacters = 35;

// Counts UTF-8 characters by leaving out the continuation bytes, whose top two bits are 10. A
// three-letter Persian name takes six bytes and counts as 3, so the limit is the same in each
// script.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool IsOneOf(const Model_Userelationship& record, const std::string& me) {
    return record.user_first_id == me || record.user_second_id == me;
}

// Expects a record that holds `me`; otherwise it returns the first id. A missing id comes back as
// an empty string.
std::string OtherOf(const Model_Userelationship& record, const std::string& me) {
    return record.user_first_id == me ? record.user_second_id.value_or("")
                                      : record.user_first_id.value_or("");
}

/// `records` from `skip` on, at most `limit` of them (none: all).
std::vector<Model_Userelationship> Page(std::vector<Model_Userelationship> records,
                                        std::int64_t skip, std::optional<std::int64_t> limit) {
    // A negative skip from the client counts as 0. Without this the cast would turn it into a huge
    // unsigned number and the page would be empty.
    const auto from = static_cast<std::size_t>(std::max<std::int64_t>(skip, 0));
    // This test keeps the iterator arithmetic below inside the vector. With 20 records, a skip of
    // 8 and a limit of 8, the records at 8 to 15 remain; a skip of 20 gives an empty page.
    if (from >= records.size())
        return {};
    records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(from));
    if (limit && records.size() > static_cast<std::size_t>(*limit))
        records.resize(static_cast<std::size_t>(*limit));
    return records;
}

}  // namespace

// The store filters by state alone, and the player's own records are picked out here. Their order
// is kept, so `Page` can cut the result directly.
std::vector<Model_Userelationship> MongoFriends::FriendsOf(const std::string& me,
                                                           bool newestFirst) {
    std::vector<Model_Userelationship> kept;
    for (Model_Userelationship& record :
         userelationship.find(hot_queries::FriendshipsInState(RelationState::friends, newestFirst)))
        if (IsOneOf(record, me))
            kept.push_back(std::move(record));
    return kept;
}

std::vector<Model_Userelationship> MongoFriends::RequestsWaitingOn(const std::string& me) {
    std::vector<Model_Userelationship> kept;
    for (Model_Userelationship& record :
         userelationship.find(hot_queries::FriendshipsNewestFirst())) {
        // The asking player is put beside the ids as stored, so `waitsOnAsking` can judge the
        // direction. A record of two other players fails both of its tests, which is why no
        // separate membership check is needed. `askingIsFirst` is not worked out here, and that
        // test does not read it.
        const RelationPair pair{record.user_first_id.value_or(""),
                                record.user_second_id.value_or(""), me};
        if (pair.waitsOnAsking(record.type))
            kept.push_back(std::move(record));
    }
    return kept;
}

// Makes one row of four comma-separated parts: id, name, avatar shown and `internalId`. Nothing is
// returned when the other player's account or its id is absent.
std::optional<std::string> MongoFriends::FriendRow(const Model_Userelationship& record,
                                                   const std::string& me) {
    const std::optional<Model_UserAccount> other = FindAccountWithId(OtherOf(record, me));
    if (!other || !other->id)
        return std::nullopt;
    // The name is text chosen by a player, so it goes through `WithoutSeparators`: a comma or a
    // bar left inside it would shift the parts or split the row on the client.
    return *other->id + ',' + protocol::WithoutSeparators(other->userName.value_or("")) + ',' +
           std::to_string(other->activeBanner) + ',' + std::to_string(other->internalId);
}

std::string MongoFriends::FriendRows(const std::vector<Model_Userelationship>& records,
                                     const std::string& me, std::optional<std::size_t> rowCap) {
    std::string text;
    std::size_t rows = 0;
    for (const Model_Userelationship& record : records) {
        // The cap counts rows written, not records read. With a cap of 10 and two vanished
        // accounts among the first ten records, the eleventh and twelfth still get in.
        if (rowCap && rows == *rowCap)
            break;
        const std::optional<std::string> row = FriendRow(record, me);
        if (!row)
            continue;  // the account has gone
        // The bar goes in front of each row but the first, so skipped records leave no empty row
        // and no bar at the end.
        if (rows++ > 0)
            text += '|';
        text += *row;
    }
    return text;
}

void MongoFriends::relationRequestList(const std::string& data,
                                       const server::NetworkConnection& connection) {
    const std::vector<std::string> fields = server::SplitFields(data);
    if (fields.size() < 3)
        return;
    const std::optional<std::int32_t> me = server::ParseInt32(fields[0]);
    const std::optional<std::int32_t> mode = server::ParseInt32(fields[1]);
    const std::optional<std::int32_t> skip = server::ParseInt32(fields[2]);
    if (!me || !mode || !skip)
        return;
    // Ids are compared as text in the records, so the parsed number is printed again to get one
    // plain spelling.
    const std::string myId = std::to_string(*me);
    const bool waiting = *mode == kWaitingOnMe;
    // The requests keep everything after the skip and leave the limit to the row cap, so later
    // ones can fill in for vanished accounts. The friends are cut to eight records first, so a
    // vanished account makes that page shorter.
    const std::vector<Model_Userelationship> records =
        waiting ? Page(RequestsWaitingOn(myId), *skip, std::nullopt)
                : Page(FriendsOf(myId, true), *skip, kFriendPage);
    // An empty list is sent too, and the `handler` value tells the client which of the two lists
    // it belongs to.
    links().host.SendPacketToClient(
        protocol::MakeMessage(protocol::NetMsg_Main::relationRequestList,
                              FriendRows(records, myId, kListRowCap),
                              waiting ? kWaitingListKind : kFriendListKind),
        connection);
}

void MongoFriends::FriendListAvailable(const std::string& data,
                                       const server::NetworkConnection& connection) {
    const std::vector<std::string> fields = server::SplitFields(data);
    if (fields.size() < 2)
        return;
    const std::optional<std::int32_t> me = server::ParseInt32(fields[0]);
    const std::optional<std::int32_t> skip = server::ParseInt32(fields[1]);
    if (!me || !skip)
        return;
    const std::string myId = std::to_string(*me);
    // No row cap is passed because the page already limits the rows to 12. A skip past the last
    // friend sends an empty text.
    links().host.SendPacketToClient4096(
        protocol::MakeMessage(
            protocol::NetMsg_Main::friendListAvailable,
            FriendRows(Page(FriendsOf(myId, true), *skip, kInvitePage), myId, std::nullopt)),
        connection);
}

void MongoFriends::FriendListAvailableSearchName(const std::string& data,
                                                 const server::NetworkConnection& connection) {
    const std::vector<std::string> fields = server::SplitFields(data);
    if (fields.size() < 2)
        return;
    const std::optional<std::int32_t> me = server::ParseInt32(fields[0]);
    if (!me)
        return;
    const std::string myId = std::to_string(*me);
    const std::string& name = fields[1];
    std::string found;
    // An empty or overlong name skips the search, yet the reply still goes out with an empty text,
    // just as when no friend matches.
    if (!name.empty() && CharacterCount(name) <= kSearchNameMaxCharacters) {
        // Accounts are loaded one friend at a time and the loop ends at the first match, so of two
        // friends with the same name only the earlier in this order is returned.
        for (const Model_Userelationship& record : FriendsOf(myId, false)) {
            const std::optional<Model_UserAccount> other = FindAccountWithId(OtherOf(record, myId));
            // The match is exact, with no folding of case or trimming. An account without a name
            // never matches, since an empty optional is not equal to a string.
            if (other && other->userName == name) {
                found = FriendRow(record, myId).value_or("");
                break;
            }
        }
    }
    links().host.SendPacketToClient4096(
        protocol::MakeMessage(protocol::NetMsg_Main::friendListAvailableSearchName, found),
        connection);
}

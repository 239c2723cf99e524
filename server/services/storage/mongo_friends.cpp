// Friendships: a request (69), its acceptance (71), and a refusal, withdrawal or
// removal (72). One record per pair of users, the smaller id first; its `type` says
// who waits on whom (RelationState).
#include "protocol/message_codes.h"
#include "protocol/my_extensions.h"
#include "protocol/net_message.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/relation_pair.h"

namespace {

// Any other mode means that the target field holds a user id.
constexpr int kPhoneTarget = 1;  // mode of 69: the target is a phone number

// In order, these tell the player: no such player exists; already your friend; your earlier
// request still waits for their approval; they asked you first, so please approve; request stored;
// added to your friends; removed from your friends; something went wrong, try again.
constexpr const char* kNoSuchPlayerText = "بازیکنی با این مشخصات وجود ندارد.";
constexpr const char* kAlreadyFriendsText = "هم اکنون جز دوستان شما می باشد.";
constexpr const char* kWaitForThemText =
    "درخواست دوستی شما قبلا ثبت شده است لطفا منتظر تایید ایشان بمانید.";
constexpr const char* kTheyAskedYouText =
    "ایشان قبلا به شما درخواست داده اند ،لطفا درخواست دوستی با ایشان را تایید بفرمایید.";
constexpr const char* kRequestStoredText =
    "درخواست دوستی شما با موفقیت ثبت شد. لطفا منتظر تایید ایشان بمانید.";
constexpr const char* kFriendAddedText = "با موفقیت به لیست دوستان شما اضافه شد.";
constexpr const char* kFriendRemovedText = "از لیست دوستان حذف شد.";
constexpr const char* kTryAgainText = "مشکلی پیش آمده است مجدد اقدام کنید";

/// The user ids of a two-id request (71, 72), or nothing when one does not read.
std::optional<RelationPair> PairOfRequest(const std::string& data) {
    const std::vector<std::string> fields = server::SplitFields(data);
    if (fields.size() < 2)
        return std::nullopt;
    const std::optional<std::int32_t> me = server::ParseInt32(fields[0]);
    const std::optional<std::int32_t> other = server::ParseInt32(fields[1]);
    if (!me || !other)
        return std::nullopt;
    // The first field is the player who asks. That order matters, because `waitsOnAsking` and the
    // notices depend on who it is.
    return RelationPair::Of(*me, *other);
}

}  // namespace

// Puts the pair in one fixed order, so both players reach the same record. `Of(9, 4)` gives first
// "4", second "9", asking "9" and `askingIsFirst` false. The numbers are compared before they
// become text, since as text "10" would sort before "9".
RelationPair RelationPair::Of(std::int32_t asking, std::int32_t other) {
    RelationPair pair;
    pair.askingIsFirst = asking <= other;
    pair.first = std::to_string(pair.askingIsFirst ? asking : other);
    pair.second = std::to_string(pair.askingIsFirst ? other : asking);
    pair.asking = std::to_string(asking);
    return pair;
}

// For the pair 4 and 9, `firstAsked` means that 4 made the request, so it waits on 9 and this is
// true only when 9 asks. An existing friendship waits on nobody.
bool RelationPair::waitsOnAsking(int type) const {
    // On a pair of equal ids the player is both first and second.
    return (type == RelationState::firstAsked && asking == second) ||
           (type == RelationState::secondAsked && asking == first);
}

// Only the two ordered ids enter the filter. Who is asking has no part in it, so either player's
// request finds the record.
store::Filter MongoFriends::RelationFilter(const RelationPair& pair) {
    return hot_queries::FriendshipOfPair(pair.first, pair.second);
}

std::optional<Model_Userelationship> MongoFriends::FindRelation(const RelationPair& pair) {
    return userelationship.findOne(RelationFilter(pair));
}

void MongoFriends::addRelationRequest(const std::string& data) {
    std::vector<std::string> fields = server::SplitFields(data);
    if (fields.size() < 3)
        return;
    // This runs before any field is parsed, so the ids, the mode and a phone number are all read
    // in their converted form.
    for (std::string& field : fields)
        field = MyExtensions::PersianToEnglish(field);
    const std::optional<std::int32_t> me = server::ParseInt32(fields[0]);
    const std::optional<std::int32_t> mode = server::ParseInt32(fields[2]);
    if (!me || !mode)
        return;
    const std::string& asking = fields[0];

    std::optional<Model_UserAccount> target;
    if (*mode == kPhoneTarget) {
        target = GetLoginDataWithPhoneNumber(fields[1]);
    } else {
        const std::optional<std::int32_t> targetId = server::ParseInt32(fields[1]);
        if (!targetId)
            return;
        target = FindAccountWithId(std::to_string(*targetId));
    }
    // A target that was not found and one whose id is no number both end up empty here, and the
    // player gets the same notice for either.
    const std::optional<std::int32_t> other =
        target && target->id ? server::ParseInt32(*target->id) : std::nullopt;
    if (!other) {
        setNewMessageUserID(kNoSuchPlayerText, asking);
        return;
    }

    const RelationPair pair = RelationPair::Of(*me, *other);
    // A stored record of any type blocks a second one for the pair. If 4 has asked 9 and 9 now
    // asks 4, the request is not taken as consent: 9 is told to accept. If 4 asks again, the
    // notice says to wait. The test for the waiting side must come first, because the last branch
    // matches both directions.
    if (const std::optional<Model_Userelationship> existing = FindRelation(pair)) {
        if (existing->type == RelationState::friends)
            setNewMessageUserID(kAlreadyFriendsText, asking);
        else if (pair.waitsOnAsking(existing->type))
            setNewMessageUserID(kTheyAskedYouText, asking);
        else if (existing->type == RelationState::firstAsked ||
                 existing->type == RelationState::secondAsked)
            setNewMessageUserID(kWaitForThemText, asking);
        return;
    }
    Model_Userelationship record;
    record.user_first_id = pair.first;
    record.user_second_id = pair.second;
    // The type records the direction of the request, which the ordered ids alone no longer show.
    record.type = pair.askingIsFirst ? RelationState::firstAsked : RelationState::secondAsked;
    record.time = GetUnixTime();
    userelationship.insertOne(record);
    setNewMessageUserID(kRequestStoredText, asking);
}

void MongoFriends::acceptRelationRequest(const std::string& data,
                                         const server::NetworkConnection& connection) {
    const std::optional<RelationPair> pair = PairOfRequest(data);
    if (!pair)
        return;
    std::optional<Model_Userelationship> record = FindRelation(*pair);
    // A waiting request is answered by the player it waits on; the one who made it
    // cannot turn it into a friendship by himself.
    if (!record || (record->type != RelationState::friends && !pair->waitsOnAsking(record->type))) {
        setNewMessageUserID(kTryAgainText, pair->asking);
        return;
    }
    // The request itself becomes the friendship, so `time` now holds the moment of acceptance.
    // Accepting an existing friendship also passes the test above and renews that time.
    record->type = RelationState::friends;
    record->time = GetUnixTime();
    userelationship.replaceOne(RelationFilter(*pair), *record);
    setNewMessageUserID(kFriendAddedText, pair->asking);
    needRefreshFirends(connection);
}

void MongoFriends::ignoreRelationRequest(const std::string& data,
                                         const server::NetworkConnection& connection) {
    const std::optional<RelationPair> pair = PairOfRequest(data);
    if (!pair)
        return;
    // The type is not looked at: refusing a request, withdrawing one's own and ending a friendship
    // all take this path, and either player may do it.
    if (!FindRelation(*pair)) {
        setNewMessageUserID(kTryAgainText, pair->asking);
        return;
    }
    // Removing all matches leaves nothing of the pair behind, so a new request can be stored
    // afterwards.
    userelationship.deleteMany(RelationFilter(*pair));
    setNewMessageUserID(kFriendRemovedText, pair->asking);
    needRefreshFirends(connection);
}

// Sends a bare signal without list data to this one connection. Both callers send it after their
// write, so a client that asks for its lists again gets the changed ones.
void MongoFriends::needRefreshFirends(const server::NetworkConnection& connection) {
    links().host.SendPacketToClient(
        protocol::Net_Message{protocol::code(protocol::NetMsg_Main::needRelationlistRefresh), 0,
                              std::nullopt},
        connection);
}

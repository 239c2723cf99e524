// `MongoFriends`: friendships: requests, answers and the friend lists (mongo_friends.cpp,
// mongo_friend_lists.cpp).
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "server/host/network_connection.h"
#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_messages.h"
#include "server/services/storage/mongo_store.h"

struct RelationPair;

class MongoFriends : public virtual MongoStore,
                     public virtual MongoAccounts,
                     public virtual MongoMessages {
  public:
    // --- Friendships (mongo_friends.cpp: 69, 71, 72; mongo_friend_lists.cpp: 70, 79,
    // 92). The first field of every request is the asking player, the account of the
    // connection (the dispatcher drops a request naming another). Ids are read as
    // 32-bit numbers; a short or malformed request is dropped without a reply.

    /// Code 69, data "myId,target,mode" (mode 1: target is a phone, else a user id;
    /// Persian digits allowed): stores a request unless the pair has a record, and
    /// tells the asking player what came of it (68).
    void addRelationRequest(const std::string& data);
    /// Code 70, data "myId,mode,skip": mode 1 the requests waiting on me (`handler`
    /// 1), any other mode my friends, eight a page (`handler` 2). At most ten rows.
    void relationRequestList(const std::string& data, const server::NetworkConnection& connection);
    /// Code 71, data "myId,otherId": the player a request waits on makes the pair
    /// friends (a friendship's time is renewed); 68, then 73 on success. The player
    /// who made the request cannot accept it.
    void acceptRelationRequest(const std::string& data,
                               const server::NetworkConnection& connection);
    /// Code 72, data "myId,otherId": either player deletes the pair's record (a
    /// refusal, a withdrawal or the end of a friendship); 68, then 73 on success.
    void ignoreRelationRequest(const std::string& data,
                               const server::NetworkConnection& connection);
    /// Code 79, data "myId,skip": my friends, twelve a page, newest friendship first.
    void FriendListAvailable(const std::string& data, const server::NetworkConnection& connection);
    /// Code 92, data "myId,name": the row of the first friend (in store order) with
    /// exactly this name, or the empty text.
    void FriendListAvailableSearchName(const std::string& data,
                                       const server::NetworkConnection& connection);
    /// Code 73 with no data: the client asks for its lists again.
    void needRefreshFirends(const server::NetworkConnection& connection);
    std::optional<Model_Userelationship> FindRelation(const RelationPair& pair);

  private:
    static store::Filter RelationFilter(const RelationPair& pair);
    /// The player's friendships, newest first or in store order.
    std::vector<Model_Userelationship> FriendsOf(const std::string& me, bool newestFirst);
    /// The requests waiting on the player, newest first.
    std::vector<Model_Userelationship> RequestsWaitingOn(const std::string& me);
    /// "id,userName,activeBanner,internalId" of the other player; none when his
    /// account has gone.
    std::optional<std::string> FriendRow(const Model_Userelationship& record,
                                         const std::string& me);
    /// The rows of the records joined by "|", at most `rowCap` of them.
    std::string FriendRows(const std::vector<Model_Userelationship>& records, const std::string& me,
                           std::optional<std::size_t> rowCap);
};

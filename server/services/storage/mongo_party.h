// `MongoParty`: the invitation records of friend rooms (mongo_party.cpp).
#pragma once

#include "server/services/layer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "server/host/network_connection.h"
#include "server/services/storage/mongo_store.h"

class MongoParty : public virtual MongoStore {
  public:
    // --- Friend-room invitations (mongo_party.cpp). What they do to a room is the
    // room registry's (server/core/rooms/party_guests.cpp); these keep the records.

    /// Deletes every invitation into this room.
    void RemoveAllPartyRoom(const std::string& roomID);
    /// Code 93 with no data: the client leaves the friend-room screen.
    void ExitFromParty(const server::NetworkConnection& connection);
    /// Stores the invitation of `userID` into `roomID`, stamped now, unless it is
    /// stored already; returns whether it was stored now.
    bool AddPartyRequest(const std::string& roomID, const std::string& userID);
    bool HasPartyRequest(const std::string& roomID, const std::string& userID);
    /// Deletes the invitations of `userID` into `roomID`.
    void RemovePartyRequest(const std::string& roomID, const std::string& userID);
    /// The player's own invitations, newest first, at most `limit`.
    std::vector<Model_PartyRequest> NewestPartyRequestsOf(const std::string& userID,
                                                          std::int64_t limit);
    /// Code 83 with the number of the player's stored invitations, to his live
    /// connection; nothing for an unknown or offline player.
    void SayThisUserYouInvited(const std::string& userID);
};

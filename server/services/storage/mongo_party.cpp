// The records of friend-room invitations ("1-partyRequest") and the two signals
// about them that go to a player: his invitation count (83) and "leave the
// friend-room screen" (93).
#include "protocol/message_codes.h"
#include "protocol/net_message.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

// Keeps friend-room invitations as records of a room id, an invited user id and a time, and sends
// the two related signals through the host. Adding looks for the same pair first, so a repeated
// invitation leaves the stored one and its time alone. Storing and signalling are separate steps:
// `AddPartyRequest` sends nothing, and `SayThisUserYouInvited` counts what is stored at that
// moment, so a new invitation shows in the count only when the call comes after the insert.
void MongoParty::RemoveAllPartyRoom(const std::string& roomID) {
    partyRequest.deleteMany(hot_queries::PartyInvitationsInto(roomID));
}

void MongoParty::ExitFromParty(const server::NetworkConnection& connection) {
    links().host.SendPacketToClient(
        protocol::Net_Message{protocol::code(protocol::NetMsg_Main::exitFromParty), 0,
                              std::nullopt},
        connection);
}

bool MongoParty::AddPartyRequest(const std::string& roomID, const std::string& userID) {
    if (HasPartyRequest(roomID, userID))
        return false;
    Model_PartyRequest invitation;
    invitation.roomID = roomID;
    invitation.userIDInvited = userID;
    invitation.time = GetUnixTime();
    partyRequest.insertOne(invitation);
    return true;
}

bool MongoParty::HasPartyRequest(const std::string& roomID, const std::string& userID) {
    return partyRequest.findOne(hot_queries::PartyInvitation(roomID, userID)).has_value();
}

void MongoParty::RemovePartyRequest(const std::string& roomID, const std::string& userID) {
    partyRequest.deleteMany(hot_queries::PartyInvitation(roomID, userID));
}

std::vector<Model_PartyRequest> MongoParty::NewestPartyRequestsOf(const std::string& userID,
                                                                  std::int64_t limit) {
    return partyRequest.find(hot_queries::NewestPartyInvitationsOf(userID, limit));
}

void MongoParty::SayThisUserYouInvited(const std::string& userID) {
    const server::NetworkConnection connection = links().host.ConnectionOfUser(userID);
    // Tested before the count, so an offline player costs no query.
    if (!connection.IsCreated())
        return;
    // Counts the player's invitations whatever the room: with two stored, the message data is "2".
    const std::int64_t count = partyRequest.count(hot_queries::PartyInvitationsOf(userID));
    links().host.SendPacketToClient(
        protocol::MakeMessage(protocol::NetMsg_Main::youInvitedForGame, std::to_string(count)),
        connection);
}

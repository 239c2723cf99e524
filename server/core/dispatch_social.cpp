// Rows of the friendships, the friend-room guests, leaving a filling room and the
// chat of a room.
#include "protocol/message_codes.h"
#include "server/core/dispatch_rows.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

using protocol::code;
using protocol::Net_Message;
using protocol::NetMsg_Main;

/// A row whose handler gets the data and the asking connection.
template <class Part, class Owner>
DispatchRow RowOf(NetMsg_Main what, SenderField sender, Part& part,
                  void (Owner::*handler)(const std::string&, const NetworkConnection&)) {
    return {code(what), sender, [&part, handler](const Net_Message& m, const NetworkConnection& c) {
                (part.*handler)(m.data.value_or(""), c);
            }};
}

/// A row whose handler gets the data only.
template <class Part, class Owner>
DispatchRow RowOf(NetMsg_Main what, SenderField sender, Part& part,
                  void (Owner::*handler)(const std::string&)) {
    return {code(what), sender, [&part, handler](const Net_Message& m, const NetworkConnection&) {
                (part.*handler)(m.data.value_or(""));
            }};
}

}  // namespace

std::vector<DispatchRow> FriendRows(ServerLinks& links) {
    Mongo& db = links.db;
    return {
        // user id, target, mode
        RowOf(NetMsg_Main::addRelationRequest, SenderField::At(0), db, &Mongo::addRelationRequest),
        // user id, mode, skip
        RowOf(NetMsg_Main::relationRequestList, SenderField::At(0), db,
              &Mongo::relationRequestList),
        // user id, other id
        RowOf(NetMsg_Main::acceptRelationRequest, SenderField::At(0), db,
              &Mongo::acceptRelationRequest),
        // user id, other id
        RowOf(NetMsg_Main::ignoreRelationRequest, SenderField::At(0), db,
              &Mongo::ignoreRelationRequest),
        // user id, skip
        RowOf(NetMsg_Main::friendListAvailable, SenderField::At(0), db,
              &Mongo::FriendListAvailable),
        // user id, name
        RowOf(NetMsg_Main::friendListAvailableSearchName, SenderField::At(0), db,
              &Mongo::FriendListAvailableSearchName),
    };
}

std::vector<DispatchRow> PartyRows(ServerLinks& links) {
    ServerRoomManager& rooms = links.serverRoomManager;
    using R = ServerRoomManager;
    return {
        // owner id, room id, invited id
        RowOf(NetMsg_Main::friendRequestAddToParty, SenderField::At(0), rooms,
              &R::FriendRequestAddToParty),
        // user id
        RowOf(NetMsg_Main::getInviteParty, SenderField::At(0), rooms, &R::GetInviteParty),
        // user id, room id, owner id
        RowOf(NetMsg_Main::acceptPartyRoom, SenderField::At(0), rooms, &R::AcceptPartyRoom),
        RowOf(NetMsg_Main::ignorePartyRoom, SenderField::At(0), rooms, &R::IgnorePartyRoom),
        RowOf(NetMsg_Main::exitMeFromThisParty, SenderField::At(0), rooms, &R::ExitMeFromThisParty),
        // removed id, room id, owner id: the owner asks
        RowOf(NetMsg_Main::adminRemoveUserFromThisParty, SenderField::At(2), rooms,
              &R::AdminRemoveUserFromThisParty),
        // room id, user id
        RowOf(NetMsg_Main::LeaveMeFromRoom, SenderField::At(1), rooms, &R::LeaveMeFromRoom),
        // room id, user id, index, kind
        RowOf(NetMsg_Main::ConnectionLog, SenderField::At(1), rooms, &R::HandleConnectionLog),
    };
}

}  // namespace server

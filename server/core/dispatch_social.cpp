// Routing of the friendships, the friend-room guests, leaving a filling room and
// the chat of a room.
#include "protocol/message_codes.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/mongo/mongo.h"

namespace server {

void ServerCode::addFriendRows() {
    using protocol::code;
    using protocol::NetMsg_Main;
    // Each storage row: the handler gets the data and the asking connection.
    const auto storageRow =
        [this](NetMsg_Main what,
               void (Mongo::*handler)(const std::string&, const NetworkConnection&)) {
            addRow(code(what), [this, handler](const Net_Message& m, const NetworkConnection& c) {
                if (db)
                    (db->*handler)(m.data.value_or(""), c);
            });
        };
    addRow(code(NetMsg_Main::addRelationRequest),
           [this](const Net_Message& m, const NetworkConnection&) {
               if (db)
                   db->addRelationRequest(m.data.value_or(""));
           });
    storageRow(NetMsg_Main::relationRequestList, &Mongo::relationRequestList);
    storageRow(NetMsg_Main::acceptRelationRequest, &Mongo::acceptRelationRequest);
    storageRow(NetMsg_Main::ignoreRelationRequest, &Mongo::ignoreRelationRequest);
    storageRow(NetMsg_Main::friendListAvailable, &Mongo::FriendListAvailable);
    storageRow(NetMsg_Main::friendListAvailableSearchName, &Mongo::FriendListAvailableSearchName);
}

void ServerCode::addPartyRows() {
    using protocol::code;
    using protocol::NetMsg_Main;
    using DataOnly = void (ServerRoomManager::*)(const std::string&);
    using WithConnection =
        void (ServerRoomManager::*)(const std::string&, const NetworkConnection&);
    const auto dataRow = [this](NetMsg_Main what, DataOnly handler) {
        addRow(code(what), [this, handler](const Net_Message& m, const NetworkConnection&) {
            if (serverRoomManager)
                (serverRoomManager->*handler)(m.data.value_or(""));
        });
    };
    const auto connectionRow = [this](NetMsg_Main what, WithConnection handler) {
        addRow(code(what), [this, handler](const Net_Message& m, const NetworkConnection& c) {
            if (serverRoomManager)
                (serverRoomManager->*handler)(m.data.value_or(""), c);
        });
    };
    dataRow(NetMsg_Main::friendRequestAddToParty, &ServerRoomManager::FriendRequestAddToParty);
    connectionRow(NetMsg_Main::getInviteParty, &ServerRoomManager::GetInviteParty);
    connectionRow(NetMsg_Main::acceptPartyRoom, &ServerRoomManager::AcceptPartyRoom);
    dataRow(NetMsg_Main::ignorePartyRoom, &ServerRoomManager::IgnorePartyRoom);
    dataRow(NetMsg_Main::exitMeFromThisParty, &ServerRoomManager::ExitMeFromThisParty);
    connectionRow(NetMsg_Main::adminRemoveUserFromThisParty,
                  &ServerRoomManager::AdminRemoveUserFromThisParty);
    dataRow(NetMsg_Main::LeaveMeFromRoom, &ServerRoomManager::LeaveMeFromRoom);
    dataRow(NetMsg_Main::ConnectionLog, &ServerRoomManager::HandleConnectionLog);
}

}  // namespace server

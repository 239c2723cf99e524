// Routing of matchmaking, the ready report and the friend rooms.
#include "protocol/message_codes.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"

namespace server {

void ServerCode::addRoomRows() {
    using protocol::code;
    using protocol::NetMsg_Main;

    addRow(code(NetMsg_Main::clientStartMatchMaking),
           [this](const Net_Message& m, const NetworkConnection& c) {
               handleStartMatchMaking(m.data.value_or(""), c);
           });
    addRow(code(NetMsg_Main::clientReadyToPlay),
           [this](const Net_Message& m, const NetworkConnection& c) {
               F_clientReadyToPlay(m.data.value_or(""), c);
           });
    addRow(code(NetMsg_Main::createFriendRoom),
           [this](const Net_Message& m, const NetworkConnection& c) {
               if (serverRoomManager)
                   serverRoomManager->CreateFriendRoom(m.data.value_or(""), c);
           });
    addRow(code(NetMsg_Main::friendRoomEnded),
           [this](const Net_Message& m, const NetworkConnection&) {
               if (serverRoomManager)
                   serverRoomManager->FriendRoomEnded(m.data.value_or(""));
           });
    addRow(code(NetMsg_Main::startPlayFriendlyGame),
           [this](const Net_Message& m, const NetworkConnection&) {
               if (serverRoomManager)
                   serverRoomManager->StartPlayFriendlyGame(m.data.value_or(""));
           });
}

}  // namespace server

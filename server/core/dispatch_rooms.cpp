// Rows of matchmaking, the ready report and the friend rooms.
#include "protocol/message_codes.h"
#include "server/core/dispatch_rows.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"

namespace server {

std::vector<DispatchRow> RoomRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    return {
        // user id, room type id
        {code(NetMsg_Main::clientStartMatchMaking), SenderField::At(0),
         [&links](const Net_Message& m, const NetworkConnection& c) {
             links.serverCode.handleStartMatchMaking(m.data.value_or(""), c);
         }},
        // user id, room id
        {code(NetMsg_Main::clientReadyToPlay), SenderField::At(0),
         [&links](const Net_Message& m, const NetworkConnection& c) {
             links.serverCode.F_clientReadyToPlay(m.data.value_or(""), c);
         }},
        // user id
        {code(NetMsg_Main::createFriendRoom), SenderField::At(0),
         [&links](const Net_Message& m, const NetworkConnection& c) {
             links.serverRoomManager.CreateFriendRoom(m.data.value_or(""), c);
         }},
        // owner id, room id
        {code(NetMsg_Main::friendRoomEnded), SenderField::At(0),
         [&links](const Net_Message& m, const NetworkConnection&) {
             links.serverRoomManager.FriendRoomEnded(m.data.value_or(""));
         }},
        // owner id, room id
        {code(NetMsg_Main::startPlayFriendlyGame), SenderField::At(0),
         [&links](const Net_Message& m, const NetworkConnection&) {
             links.serverRoomManager.StartPlayFriendlyGame(m.data.value_or(""));
         }},
    };
}

}  // namespace server

// The senders of entering a match: the room reply, the seat list, the deal text and
// the start signal.
#include "protocol/message_codes.h"
#include "server/core/data_sender_to_client.h"
#include "server/core/rooms/deal_text.h"
#include "server/core/rooms/online_user.h"
#include "server/core/server_code.h"
#include "server/services/mongo/mongo.h"

namespace server {

using protocol::NetMsg_Main;

void DataSenderToClient::sendRoomWaitId(const std::string& roomID,
                                        const NetworkConnection& connection) {
    if (server == nullptr)
        return;
    protocol::Net_Message message;
    message.oprator = protocol::code(NetMsg_Main::sendtRoomID);
    message.data = roomID;
    server->SendPacketToClient(message, connection);
}

void DataSenderToClient::SendRoomUsersListToInRoomUsersWhenRoomInFilling(
    const std::string& data, const NetworkConnection& connection, int oprator) {
    if (server == nullptr)
        return;
    protocol::Net_Message message;
    message.oprator = protocol::code(NetMsg_Main::UsersListWhenRoomInFilling);
    message.handler = static_cast<std::uint8_t>(oprator);
    message.data = data;
    server->SendPacketToClient(message, connection);
}

void DataSenderToClient::startGame(const RoomData& /*room*/, const std::string& userId) {
    if (server == nullptr || db == nullptr)
        return;
    const std::int64_t openingWaitEnds = db->GetUnixTime() + 15;
    SendToUserIfOnline(*server, userId, protocol::code(NetMsg_Main::forceStartGame),
                       std::to_string(openingWaitEnds));
}

void DataSenderToClient::startGameInitialize(const RoomData& room, const std::string& userId) {
    if (server == nullptr || db == nullptr)
        return;
    const NetworkConnection connection = OnlineConnectionOfUser(*server, userId);
    if (!connection.IsCreated())
        return;
    protocol::Net_Message message;
    message.oprator = protocol::code(NetMsg_Main::gameInitFromServer);
    message.data = BuildDealText(room, *db);
    server->SendPacketToClient(message, connection);
}

}  // namespace server

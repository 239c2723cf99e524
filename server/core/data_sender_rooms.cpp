// The senders of entering a match: the room reply, the seat list, the deal text and
// the start signal.
#include "protocol/message_codes.h"
#include "server/core/match/packed_state.h"
#include "server/core/rooms/deal_text.h"
#include "server/core/rooms/online_user.h"
#include "server/core/server_code.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/mongo.h"

namespace server {

using protocol::NetMsg_Main;

void DataSenderToClient::sendRoomWaitId(const std::string& roomID,
                                        const NetworkConnection& connection) {
    protocol::Net_Message message;
    message.oprator = protocol::code(NetMsg_Main::sendtRoomID);
    message.data = roomID;
    links.host.SendPacketToClient(message, connection);
}

void DataSenderToClient::SendRoomUsersListToInRoomUsersWhenRoomInFilling(
    const std::string& data, const NetworkConnection& connection, int oprator) {
    protocol::Net_Message message;
    message.oprator = protocol::code(NetMsg_Main::UsersListWhenRoomInFilling);
    message.handler = static_cast<std::uint8_t>(oprator);
    message.data = data;
    links.host.SendPacketToClient(message, connection);
}

void DataSenderToClient::startGame(const RoomData& /*room*/, const std::string& userId) {
    // The client counts the first turn down to this second, so it is the moment the
    // server plays that turn itself if it stays idle, as every later state's expiry is.
    const std::int64_t firstTurnEnds = links.db.GetUnixTime() + kIdleTurnSeconds;
    SendToUserIfOnline(links.host, userId, protocol::code(NetMsg_Main::forceStartGame),
                       std::to_string(firstTurnEnds));
}

void DataSenderToClient::startGameInitialize(const RoomData& room, const std::string& userId) {
    if (!OnlineConnectionOfUser(links.host, userId).IsCreated())
        return;
    startGameInitialize(room, userId, BuildDealText(room, links.db));
}

void DataSenderToClient::startGameInitialize(const RoomData& /*room*/, const std::string& userId,
                                             const std::string& dealText) {
    const NetworkConnection connection = OnlineConnectionOfUser(links.host, userId);
    if (!connection.IsCreated())
        return;
    protocol::Net_Message message;
    message.oprator = protocol::code(NetMsg_Main::gameInitFromServer);
    // Each player gets his own copy: his hand in clear, the other hands and the deck masked.
    message.data = MaskGameText(dealText, userId);
    links.host.SendPacketToClient(message, connection);
}

}  // namespace server

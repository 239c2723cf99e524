// Player texts (code 68): short messages the services send to a player.
#include "protocol/message_codes.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/storage/mongo.h"

namespace {

// Wraps a text in a code 68 message through `playerText`, shared by both senders so that the
// client gets the same form, and hands it to the host by user id or by connection, storing nothing
// here.
protocol::Net_Message playerText(const std::string& text) {
    protocol::Net_Message message;
    message.oprator = protocol::code(protocol::NetMsg_Main::haveMessage);
    message.data = text;
    return message;
}

}  // namespace

void MongoMessages::setNewMessageUserID(const std::string& text, const std::string& userID) {
    links().host.SendToUser(userID, playerText(text));
}

void MongoMessages::SetNewMessageNc(const std::string& text,
                                    const server::NetworkConnection& connection) {
    links().host.SendPacketToClient(playerText(text), connection);
}

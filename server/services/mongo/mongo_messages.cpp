// Player texts (code 68): short messages the services send to a player.
#include "protocol/message_codes.h"
#include "server/core/server_code.h"
#include "server/services/mongo/mongo.h"

namespace {

// Builds the code 68 envelope for both senders below, so a text looks the same whichever way the
// player was found.
protocol::Net_Message playerText(const std::string& text) {
    protocol::Net_Message message;
    message.oprator = protocol::code(protocol::NetMsg_Main::haveMessage);
    message.data = text;
    return message;
}

}  // namespace

// Resolves the user id to an account and that account's internalId to its live connection. An
// unknown account or a closed connection drops the text: nothing is kept for a later login.
void Mongo::setNewMessageUserID(const std::string& text, const std::string& userID) {
    if (serverCode == nullptr)
        return;
    const auto account = FindAccountWithId(userID);
    if (!account)
        return;
    const server::NetworkConnection connection = serverCode->ConnectionOf(account->internalId);
    if (!connection.IsCreated())
        return;
    serverCode->SendPacketToClient(playerText(text), connection);
}

// For callers that already hold the connection, so it needs no account lookup.
void Mongo::SetNewMessageNc(const std::string& text, const server::NetworkConnection& connection) {
    if (serverCode != nullptr)
        serverCode->SendPacketToClient(playerText(text), connection);
}

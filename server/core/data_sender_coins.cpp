// The coin balance (code 22) and the money part of the account texts (code 8, part 2).
#include <string>

#include "protocol/message_codes.h"
#include "server/core/account_texts.h"
#include "server/core/data_sender_to_client.h"
#include "server/core/server_code.h"
#include "server/services/mongo/mongo.h"

namespace server {

void DataSenderToClient::SendNewCoinForClient(const std::string& accountId,
                                              const NetworkConnection& connection) {
    // Both pointers are tested before the lookup, so with either unset the call ends without
    // reading or sending.
    if (server == nullptr || db == nullptr)
        return;
    const std::optional<Model_Financials> money = db->FindFinancialsWithId(accountId);
    // An account without a financial record gets no message, rather than a balance of zero.
    if (!money)
        return;
    protocol::Net_Message message;
    message.oprator = protocol::code(protocol::NetMsg_Main::ClientUpdateLocalCoin);
    message.data = std::to_string(money->coin);
    server->SendPacketToClient(message, connection);
}

// Sends the money part alone, outside the login push. That push builds its second part from the
// same code, handler and `AccountMoneyText`, so a change to one must be made in the other too.
void DataSenderToClient::SendMoneyDetailsForClient(const std::string& accountId,
                                                   const NetworkConnection& connection) {
    if (server == nullptr || db == nullptr)
        return;
    const std::optional<Model_Financials> money = db->FindFinancialsWithId(accountId);
    if (!money)
        return;
    protocol::Net_Message message;
    message.oprator = protocol::code(protocol::NetMsg_Main::sendUserDetailsAcc);
    message.handler = 2;
    // The text is built against the store's time, read anew for each message.
    message.data = AccountMoneyText(*money, db->GetUnixTime());
    server->SendPacketToClient(message, connection);
}

}  // namespace server

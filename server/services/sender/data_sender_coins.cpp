// The coin balance (code 22) and the money part of the account texts (code 8, part 2).
#include <string>

#include "protocol/message_codes.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/sender/account_texts.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/mongo.h"

namespace server {

// Reads the stored record instead of taking an amount, so a caller must save a change of coins
// before calling, or the old balance goes out.
void DataSenderToClient::SendNewCoinForClient(const std::string& accountId,
                                              const NetworkConnection& connection) {
    const std::optional<Model_Financials> money = links.db.FindFinancialsWithId(accountId);
    if (!money)
        return;
    protocol::Net_Message message;
    message.oprator = protocol::code(protocol::NetMsg_Main::ClientUpdateLocalCoin);
    message.data = std::to_string(money->coin);
    links.host.SendPacketToClient(message, connection);
}

// Like the coin message it reads the record afresh, so a gift has to be stored first. The two
// dates travel with the balance.
void DataSenderToClient::SendMoneyDetailsForClient(const std::string& accountId,
                                                   const NetworkConnection& connection) {
    const std::optional<Model_Financials> money = links.db.FindFinancialsWithId(accountId);
    if (!money)
        return;
    protocol::Net_Message message;
    message.oprator = protocol::code(protocol::NetMsg_Main::sendUserDetailsAcc);
    // Code 8 carries several parts; this byte marks the text as part 2.
    message.handler = 2;
    // The clock is read at sending time, and the VIP flag is decided for that moment.
    message.data = AccountMoneyText(*money, links.db.GetUnixTime());
    links.host.SendPacketToClient(message, connection);
}

}  // namespace server

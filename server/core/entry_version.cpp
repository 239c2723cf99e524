// The version check and the tutorial link: read from the server-information record.
#include "protocol/message_codes.h"
#include "server/core/server_code.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

// Answers the version check with four messages and the tutorial request with one, all built by
// this helper from the server-information record, which is asked of links.db on every request.
// Without a record nothing is sent; a field missing from the record goes out as empty text, so the
// client still gets its message.
protocol::Net_Message textMessage(protocol::NetMsg_Main code, std::string data) {
    protocol::Net_Message m;
    m.oprator = protocol::code(code);
    m.data = std::move(data);
    return m;
}

}  // namespace

void ServerCode::F_clientWantCheckUpdate(const std::string& storeName,
                                         const NetworkConnection& connection) {
    const auto info = links.db.ReturnServerInformations();
    if (!info)
        return;
    using protocol::NetMsg_Main;
    // The match is exact and case-sensitive: any other store name, the empty one included, gets
    // the general link.
    const auto& link = storeName == "cafebazaar" ? info->updateLinkBazaar : info->updateLink;
    // The separator is written even when a part is missing: version "12" without a link gives
    // "12;".
    SendPacketToClient(textMessage(NetMsg_Main::checkUpdate,
                                   info->gameActiveVersion.value_or("") + ";" + link.value_or("")),
                       connection);
    SendPacketToClient(textMessage(NetMsg_Main::canWheelp, info->canWheelp.value_or("")),
                       connection);
    SendPacketToClient(textMessage(NetMsg_Main::canrate, info->canRate.value_or("")), connection);
    SendPacketToClient(textMessage(NetMsg_Main::canDailyGift, info->canDailyGift.value_or("")),
                       connection);
}

void ServerCode::linkTutorial(const NetworkConnection& connection) {
    const auto info = links.db.ReturnServerInformations();
    if (!info)
        return;
    SendPacketToClient(
        textMessage(protocol::NetMsg_Main::linkTutorial, info->linkTutorial.value_or("")),
        connection);
}

}  // namespace server

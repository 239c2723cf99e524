#include "server/services/lobby/lobby_rows.h"

#include "protocol/message_codes.h"
#include "server/services/lobby/handle_ui_function.h"

namespace server {

std::vector<DispatchRow> LobbyRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    HandleUIFunction& lobby = links.handleUIFunction;
    return {
        // Before any login: the phone, then the phone and its code.
        {code(NetMsg_Main::sendsms), SenderField::None(),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.SendSms(m.data.value_or(""), c);
         }},
        {code(NetMsg_Main::VerifySmsCode), SenderField::None(),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.VerifySmsCode(m.data.value_or(""), c);
         }},
        // user id, item id, item type
        {code(NetMsg_Main::WantActiveItem), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.WantActiveItem(m.data.value_or(""), c);
         }},
        // The user id is the whole data.
        {code(NetMsg_Main::ClientUpdateLocalCoin), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.SendNewCoinForClient(c, m.data.value_or(""));
         }},
        {code(NetMsg_Main::RequestNewOfferShop), SenderField::None(),
         [&lobby](const Net_Message&, const NetworkConnection& c) {
             lobby.RequestNewOfferShop(c);
         }},
        // The catalogue is the same for everyone: the user id in the data is not read.
        {code(NetMsg_Main::ShopNeedAvilableItemListId), SenderField::None(),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.startRoutine(lobby.ShopNeedAvilableItemListId(m.data.value_or(""), c));
         }},
        {code(NetMsg_Main::updateRepositoryShop), SenderField::None(),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.startRoutine(lobby.updateRepositoryShop(m.data.value_or(""), c));
         }},
    };
}

}  // namespace server

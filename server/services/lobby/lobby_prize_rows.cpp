// The dispatch rows of the gift codes, the referral ladder and the daily prize.
#include "protocol/message_codes.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/lobby/lobby_rows.h"

namespace server {

std::vector<DispatchRow> PrizeRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    HandleUIFunction& lobby = links.handleUIFunction;
    return {
        // user id, code
        {code(NetMsg_Main::GiftCode), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.GiftCode(m.data.value_or(""), c);
         }},
        // The user id is the whole data (also 90 and 91).
        {code(NetMsg_Main::getPrizeStatus), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.getPrizeStatus(m.data.value_or(""), c);
         }},
        {code(NetMsg_Main::getMyDailyPrize), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.GetMyDailyPrize(m.data.value_or(""), c);
         }},
        {code(NetMsg_Main::activeMyDailyPrize), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.ActiveMyDailyPrize(m.data.value_or(""), c);
         }},
    };
}

}  // namespace server

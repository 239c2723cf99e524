// The dispatch rows of the profile, cosmetics, reports, push tokens, slides and news.
#include "protocol/message_codes.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/lobby/lobby_rows.h"

namespace server {

std::vector<DispatchRow> ProfileRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    HandleUIFunction& lobby = links.handleUIFunction;
    return {
        {code(NetMsg_Main::RequestDataForSlider), SenderField::None(),
         [&lobby](const Net_Message&, const NetworkConnection& c) {
             lobby.RequestDataForSlider(c);
         }},
        // The user id is the whole data (also 36 and 53).
        {code(NetMsg_Main::GetDataProfileUser), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.startRoutine(lobby.GetDataProfileUser(m.data.value_or(""), c));
         }},
        {code(NetMsg_Main::GetUserEnBought), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.GetUserEnBought(m.data.value_or(""), c);
         }},
        {code(NetMsg_Main::updateMiniUserBox), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.updateMiniUserBox(m.data.value_or(""), c);
         }},
        // user id, new name
        {code(NetMsg_Main::ChangeUserName), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.ChangeUserName(m.data.value_or(""), c);
         }},
        // user id, item id (also 32, 33, 42)
        {code(NetMsg_Main::ChangeAvatar), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection&) {
             lobby.ChangeAvatar(m.data.value_or(""));
         }},
        {code(NetMsg_Main::ChangeBackCart), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection&) {
             lobby.ChangeBackCart(m.data.value_or(""));
         }},
        {code(NetMsg_Main::ChangeModelCart), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection&) {
             lobby.ChangeModelCart(m.data.value_or(""));
         }},
        {code(NetMsg_Main::ChangeEnvironment), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection&) {
             lobby.ChangeEnvironment(m.data.value_or(""));
         }},
        // user id, condition, stack trace
        {code(NetMsg_Main::ReportBug), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.ReportBug(m.data.value_or(""), c);
         }},
        // The reported account, not the sender.
        {code(NetMsg_Main::userInappropriateName), SenderField::None(),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.userInappropriateName(m.data.value_or(""), c);
         }},
        // "userId|token": no ","-field names the sender; the handler takes the token only
        // for the connection's own account.
        {code(NetMsg_Main::fireBaseToken), SenderField::None(),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.fireBaseToken(m.data.value_or(""), c);
         }},
        {code(NetMsg_Main::checkNews), SenderField::None(),
         [&lobby](const Net_Message&, const NetworkConnection& c) { lobby.checkNews(c); }},
    };
}

}  // namespace server

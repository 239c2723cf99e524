// The dispatch rows of the score tables. The cup resets are administrators' requests
// and are routed with the admin codes.
#include "protocol/message_codes.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/lobby/lobby_rows.h"

namespace server {

std::vector<DispatchRow> ScoreRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    HandleUIFunction& lobby = links.handleUIFunction;
    return {
        // The tables are the same for everyone.
        {code(NetMsg_Main::RequestTopScore), SenderField::None(),
         [&lobby](const Net_Message&, const NetworkConnection& c) {
             lobby.startRoutine(lobby.RequestTopScore(c));
         }},
        // type, offset
        {code(NetMsg_Main::RequestTopScoreMore), SenderField::None(),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.RequestTopScoreMore(m.data.value_or(""), c);
         }},
        // user id
        {code(NetMsg_Main::RequestMyPositionInAllScore), SenderField::At(0),
         [&lobby](const Net_Message& m, const NetworkConnection& c) {
             lobby.startRoutine(lobby.RequestMyPositionInAllScore(m.data.value_or(""), c));
         }},
    };
}

}  // namespace server

// The dispatch rows of the console's room codes, built through the admin
// component's `Row` like every console row.
#include "protocol/message_codes.h"
#include "server/core/admin/admin_room_handlers.h"
#include "server/services/admin/m_server_handler_managment.h"

namespace server {

// Each lambda adapts a message and a connection to the arguments its handler takes. They hold a
// reference to the room component, so the returned rows must not be called after that component is
// gone.
std::vector<DispatchRow> AdminRoomRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    M_serverHandlerManagment& admin = links.admin;
    AdminRoomHandlers& rooms = links.roomAdmin;
    return {
        admin.Row(code(NetMsg_Main::getCountAlertNameWaiting),
                  [&rooms](const Net_Message& m, const NetworkConnection& c) {
                      // This handler is a routine, so it has to be started on its component to run
                      // across its waits. It gets its own copies of the text and the connection,
                      // since the message may be gone when it resumes.
                      rooms.startRoutine(rooms.getCountAlertNameWaiting(m.data.value_or(""), c));
                  }),
        admin.Row(code(NetMsg_Main::activeGamesOnline),
                  [&rooms](const Net_Message&, const NetworkConnection& c) {
                      rooms.activeGamesOnline(c);
                  }),
        admin.Row(code(NetMsg_Main::getCountOnlineGame),
                  [&rooms](const Net_Message&, const NetworkConnection& c) {
                      rooms.getCountOnlineGame(c);
                  }),
        admin.Row(code(NetMsg_Main::ReadyCloseRoomAndResetServer),
                  [&rooms](const Net_Message& m, const NetworkConnection&) {
                      // Unlike the waiting count above, this handler finishes inside the dispatch
                      // call.
                      rooms.ReadyCloseRoomAndResetServer(m.data.value_or(""));
                  }),
    };
}

}  // namespace server

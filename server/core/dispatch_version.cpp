// Routing of the version check and the tutorial link.
#include "protocol/message_codes.h"
#include "server/core/server_code.h"

namespace server {

void ServerCode::addVersionRows() {
    using protocol::code;
    using protocol::NetMsg_Main;

    addRow(code(NetMsg_Main::checkUpdate),
           [this](const Net_Message& m, const NetworkConnection& c) {
               F_clientWantCheckUpdate(m.data.value_or(""), c);
           });
    addRow(code(NetMsg_Main::linkTutorial),
           [this](const Net_Message&, const NetworkConnection& c) { linkTutorial(c); });
}

}  // namespace server

// Rows of the version check and the tutorial link.
#include "protocol/message_codes.h"
#include "server/core/dispatch_rows.h"
#include "server/core/server_code.h"

namespace server {

// Builds the rows of two requests whose data holds no user id, hence SenderField::None() on both:
// the version check passes its data on as a store name, the tutorial link ignores it. The handlers
// keep links by reference, so it must outlive the rows.
std::vector<DispatchRow> VersionRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    return {
        {code(NetMsg_Main::checkUpdate), SenderField::None(),
         [&links](const Net_Message& m, const NetworkConnection& c) {
             links.serverCode.F_clientWantCheckUpdate(m.data.value_or(""), c);
         }},
        {code(NetMsg_Main::linkTutorial), SenderField::None(),
         [&links](const Net_Message&, const NetworkConnection& c) {
             links.serverCode.linkTutorial(c);
         }},
    };
}

}  // namespace server

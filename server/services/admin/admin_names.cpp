// The console's name codes: the reported names (3004), the forced rename (3005),
// the forbidden names (3006) and the dismissal of reports (3022).
#include "protocol/message_codes.h"
#include "server/host/request_fields.h"
#include "server/services/admin/admin_fields.h"
#include "server/services/admin/fitted_reply.h"
#include "server/services/admin/m_server_handler_managment.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

constexpr double kReplyWaitSeconds = 0.1;
/// The name every forcibly renamed player carries.
constexpr const char* kForcedName = "غیرقابل نمایش";

// "token,userId" with a user id that is a whole number.
std::optional<std::string> UserIdField(const std::string& msgData) {
    const auto fields = admin::ExactFields(msgData, 2);
    if (!fields || !admin::IsCount((*fields)[1]))
        return std::nullopt;
    return (*fields)[1];
}

}  // namespace

engine::Routine M_serverHandlerManagment::getUserAlertNameList(std::string, NetworkConnection nc) {
    co_await engine::WaitSeconds{kReplyWaitSeconds};
    send(admin::FittedReply(protocol::NetMsg_Main::getUserAlertNameList,
                            links.db.getUserAlertNameList()),
         nc);
}

void M_serverHandlerManagment::UserForceChangeName(const std::string& msgData,
                                                   const NetworkConnection&) {
    if (const std::optional<std::string> userId = UserIdField(msgData); userId)
        links.db.ChangeNameSystem(*userId, kForcedName);
}

void M_serverHandlerManagment::AddForbiddenName(const std::string& msgData,
                                                const NetworkConnection&) {
    const auto fields = admin::ExactFields(msgData, 2);
    if (fields && admin::IsCleanText((*fields)[1]))
        links.db.AddForbiddenName((*fields)[1]);
}

void M_serverHandlerManagment::IgnoreNameAlert(const std::string& msgData,
                                               const NetworkConnection&) {
    if (const std::optional<std::string> userId = UserIdField(msgData); userId)
        links.db.RemoveFromAlertName(*userId);
}

}  // namespace server

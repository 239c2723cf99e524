// What players send for the operators (45, 60, 66), each capped per connection so
// that no client can fill the store, and the news box (65).
#include "server/host/connection_session.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/storage/mongo.h"

namespace server {

using protocol::NetMsg_Main;

void HandleUIFunction::ReportBug(const std::string& msgData, const NetworkConnection& connection) {
    const auto fields = SplitFields(msgData);
    if (fields.size() < 3)
        return;
    if (takeAllowance(&ConnectionSession::errorReports, kErrorReportsPerConnection, connection))
        links.db.ReportBug(fields[0], fields[1], fields[2]);
}

void HandleUIFunction::userInappropriateName(const std::string& reportedUserId,
                                             const NetworkConnection& connection) {
    if (takeAllowance(&ConnectionSession::nameReports, kNameReportsPerConnection, connection))
        links.db.AddAlertUserName(reportedUserId);
}

void HandleUIFunction::fireBaseToken(const std::string& msgData,
                                     const NetworkConnection& connection) {
    // "userId|token": the id is not a ","-field, so the dispatch's sender check
    // cannot read it; the token is taken only for the connection's own account.
    const auto fields = SplitFields(msgData, '|');
    const ConnectionSession* session = links.host.SessionOf(connection);
    if (fields.size() < 2 || session == nullptr || !session->userId ||
        fields[0] != *session->userId) {
        return;
    }
    if (takeAllowance(&ConnectionSession::pushTokens, kPushTokensPerConnection, connection))
        links.db.fireBaseToken(fields[0], fields[1]);
}

void HandleUIFunction::checkNews(const NetworkConnection& connection) {
    if (std::optional<std::string> item = links.db.checkNews())
        answer(NetMsg_Main::checkNews, std::move(*item), connection);
}

}  // namespace server

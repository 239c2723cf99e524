// The SMS login codes of the lobby: request 3 (send a code) and request 4 (check it).
#include <string>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "protocol/message_codes.h"
#include "protocol/my_extensions.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/sms/http_sms_sender.h"
#include "server/services/sms/login_phone.h"
#include "server/services/sms/sms_request.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

protocol::Net_Message reply(protocol::NetMsg_Main code, std::string data) {
    protocol::Net_Message message;
    message.oprator = protocol::code(code);
    message.data = std::move(data);
    return message;
}

// Counts a code request of the connection; false when it already made its share
// for the last hour.
bool takeHourlyShare(ConnectionSession& session, std::int64_t now) {
    auto& times = session.smsRequestTimes;
    while (!times.empty() && now - times.front() >= kSecondsPerHour)
        times.pop_front();
    if (times.size() >= HandleUIFunction::kSmsRequestsPerHour)
        return false;
    times.push_back(now);
    return true;
}

}  // namespace

HandleUIFunction::HandleUIFunction(ServerLinks& serverLinks) : links(serverLinks) {}

HandleUIFunction::~HandleUIFunction() = default;

void HandleUIFunction::SendSms(const std::string& data, const NetworkConnection& connection) {
    const std::string phone = MyExtensions::PersianToEnglish(data);
    if (phone.empty())
        return;
    if (!sms::IsLoginPhone(phone)) {
        SmsSended(connection, "-1");
        return;
    }
    ConnectionSession* session = links.host.SessionOf(connection);
    if (session == nullptr)
        return;
    if (!takeHourlyShare(*session, links.db.GetUnixTime())) {
        SmsSended(connection, "-1");
        return;
    }
    links.db.HandleSmsCode(phone, connection);
}

void HandleUIFunction::SendSmsWithApi(const std::string& phone, const std::string& code,
                                      const NetworkConnection& connection) {
    if (!links.host.serverSettings.sms.complete()) {
        SmsSended(connection, "-1");
        return;
    }
    startRoutine(SendSmsWithPanel(phone, code, connection));
}

engine::Routine HandleUIFunction::SendSmsWithPanel(std::string phone, std::string code,
                                                   NetworkConnection connection) {
    if (!smsSender_)
        smsSender_ = std::make_shared<sms::HttpSmsSender>();
    // Held by the routine too, so the sender outlives the call it is polled for.
    const std::shared_ptr<sms::SmsSender> sender = smsSender_;
    const auto ticket = sender->send(links.host.serverSettings.sms, phone, code);
    const double deadline = frameClock().now() + sms::kAnswerDeadlineSeconds;
    std::optional<int> status = sender->outcome(ticket);
    while (!status && frameClock().now() < deadline) {
        co_await engine::NextFrame{};
        status = sender->outcome(ticket);
    }
    if (!status) {
        sender->abandon(ticket);
        status = 0;
    }
    engine::logLine("Status Code: " + std::to_string(*status));
    // The asker may have gone meanwhile; a reply to a closed connection is dropped.
    if (links.host.SessionOf(connection) != nullptr)
        SmsSended(connection, sms::Delivered(*status) ? "1" : "-1");
}

void HandleUIFunction::SmsSended(const NetworkConnection& connection, const std::string& result) {
    links.host.SendPacketToClient(reply(protocol::NetMsg_Main::sendsms, result), connection);
}

void HandleUIFunction::VerifySmsCode(const std::string& data, const NetworkConnection& connection) {
    if (data.find(',') == std::string::npos)
        return;
    const auto fields = SplitFields(data);
    links.db.VerifySmsCode(MyExtensions::PersianToEnglish(fields[0]),
                           MyExtensions::PersianToEnglish(fields[1]), connection);
}

void HandleUIFunction::VerifySmsCodeToClient(int status, const NetworkConnection& connection) {
    links.host.SendPacketToClient(
        reply(protocol::NetMsg_Main::VerifySmsCode, std::to_string(status)), connection);
}

}  // namespace server

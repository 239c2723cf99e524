// The three frame writers and the connection's own requests.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "protocol/fixed_string.h"
#include "protocol/message_codes.h"

namespace client {

using protocol::NetMsg_Main;

// The one way out for all three public senders, which differ just in channel, size limit and
// whether the countdowns are cleared.
void Connection::sendOn(platform::Channel channel, std::size_t limit, Net_Message message,
                        bool clearCountdowns) {
    // The two codes are exempt even when the caller asks for clearing, so a clock request or a
    // connection log leaves a running countdown as it is. The code is read here, before the
    // message is moved into `sendFrame`.
    if (clearCountdowns && message.oprator != protocol::code(NetMsg_Main::NeedTime) &&
        message.oprator != protocol::code(NetMsg_Main::ConnectionLog))
        resetActivation();
    sendFrame(channel, limit, std::move(message));
}

void Connection::SendPacketToServer(Net_Message message) {
    sendOn(platform::Channel::Reliable, protocol::kCapacity512Limit, std::move(message), true);
}

void Connection::SendPacketToServer_unreliablePipeline(Net_Message message) {
    sendOn(platform::Channel::Unreliable, protocol::kCapacity512Limit, std::move(message), true);
}

// Reliable channel despite the name; what sets it apart is the larger limit and the `false`.
void Connection::SendPacketToServer_unreliablePipelineWriteFixedString4096(Net_Message message) {
    sendOn(platform::Channel::Reliable, protocol::kCapacity4096Limit, std::move(message), false);
}

void Connection::resetActivation() {
    if (_gameManager != nullptr)
        _gameManager->resetActivation();
}

namespace {

// `nullopt` leaves the envelope without data, whereas an empty string is still data:
// `GetUserEnBought` before a login sends an empty text, not a missing one.
protocol::Net_Message request(NetMsg_Main code, std::optional<std::string> data) {
    protocol::Net_Message message;
    message.oprator = protocol::code(code);
    message.data = std::move(data);
    return message;
}

}  // namespace

void Connection::sendSms(const std::string& phone) {
    SendPacketToServer(request(NetMsg_Main::sendsms, phone));
}

void Connection::GetUserEnBought() {
    SendPacketToServer(request(NetMsg_Main::GetUserEnBought, id));
}

void Connection::ChangeExpiretVip() {
    SendPacketToServer(request(NetMsg_Main::ChangeExpiretVip, id));
}

void Connection::requestLinkTutorial() {
    SendPacketToServer(request(NetMsg_Main::linkTutorial, std::nullopt));
}

// While reports are off the line is dropped, not kept for later.
void Connection::HandleErrorLogLine(const std::string& condition, const std::string& stackTrace) {
    if (ReportBugStatus)
        dataSenderToServer.ReportBug(condition, stackTrace);
}

// Resets the flag and nothing else: the phone number and device id stay in the store, and the
// connection and the account fields in memory are left alone. The next `IncomeManagerStart` then
// takes its rules branch.
void Connection::ExitAccount() {
    keyValueStore().SetInt(kLoginKey, 0);
}

void Connection::ScheduleNotification(const LocalNotification& notification) {
    if (settings_.scheduleNotification)
        settings_.scheduleNotification(notification);
}

}  // namespace client

/*
 * Puts the console's rules on top of the shared connection core: one live copy, a token on admin
 * requests, a regular room count and a timed message box. awake has to run before start and
 * update, since both do nothing unless this copy holds the instance. Admin and clock requests
 * alike leave through SendPacketToServer.
 */
#include "admin/connection/m_connection.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/routine.h"
#include "protocol/fixed_string.h"
#include "protocol/net_message.h"

namespace admin {

M_connection::M_connection(ConsoleConnectionSettings settings)
    : ConnectionCore(std::move(settings.core)), hardCodeApi_(std::move(settings.adminToken)) {
    addRows();
}

void M_connection::awake() {
    // A second copy would open a second connection and poll the server twice.
    claimInstance(this);
}

void M_connection::start() {
    if (holdsInstance())
        ConnectionCore::start();
}

void M_connection::update() {
    if (!holdsInstance())
        return;
    // Read before the core's update, which may move nextTime. If it moves from 9 to 10, the count
    // is asked once on that frame; later frames before 10 have ticks false and do not repeat it.
    const bool ticks = frameClock().now() >= nextTime;
    ConnectionCore::update();
    if (ticks && std::fmod(nextTime, 5.0) == 0.0)
        GetGameOnline();
}

void M_connection::onDestroy() {
    ConnectionCore::onDestroy();
    releaseInstance();
}

void M_connection::SendPacketToServer(Net_Message message) {
    sendFrame(platform::Channel::Reliable, protocol::kCapacity512Limit, std::move(message));
}

void M_connection::GetServerTimeUnix() {
    SendPacketToServer(protocol::MakeMessage(NetMsg_Main::NeedTime, ""));
}

void M_connection::GetGameOnline() {
    SendAdmin(NetMsg_Main::getCountOnlineGame);
}

// Token "T" with fields "7" and "x" gives "T,7,x"; without fields, just "T". Fields are joined as
// they are, so callers must keep separators out, as CheckForm does.
void M_connection::SendAdmin(NetMsg_Main code, const std::vector<std::string>& fields) {
    std::string data = hardCodeApi_;
    for (const std::string& field : fields)
        data += "," + field;
    SendPacketToServer(protocol::MakeMessage(code, std::move(data)));
}

void M_connection::editeShopItem(const std::string& data) {
    if (data == "1")
        haveMessage(kEditAcknowledged);
}

void M_connection::haveMessage(std::string message) {
    startRoutine(showMessage(std::move(message)));
}

// The text is taken by value so that the routine owns it, however long after the caller's return
// it runs.
engine::Routine M_connection::showMessage(std::string message) {
    messageBox_ = {true, std::move(message)};
    co_await engine::WaitSeconds{kMessageSeconds};
    messageBox_.shown = false;
}

}  // namespace admin

// How a lobby scene reaches the server: through the registered connection, so the
// replies reach the object that outlives the scene.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/message_codes.h"

namespace lobby {

/// Sends `code` with `data` on the reliable channel; dropped while no connection is
/// registered.
void SendToServer(protocol::NetMsg_Main code, std::string data);

/// The account's id ("" before the first login or without a connection).
std::string UserId();

/// A toast on the registered connection; nothing without one.
void Toast(const std::string& text);

/// Schedules a notice of the game ("استراکو آنلاین", the small icon "icon_0" and the
/// large "icon_1") with `text`, `delaySeconds` from now; nothing without a connection.
void ScheduleGameNotice(std::string text, std::int64_t delaySeconds);

/// Loads a scene by name through the engine of the registered connection.
void LoadScene(const char* name);

}  // namespace lobby

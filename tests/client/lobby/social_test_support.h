// Helpers of the profile, score, friends and party-room scene tests: a connected
// client on the scripted server, its account set, with one of those scenes loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tests/client/lobby/lobby_test_support.h"
#include "ui/scroll_list.h"

namespace lobby_testing {

inline constexpr const char* kOwnId = "12345678";

/// A client past the version check whose account is `kOwnId`, with `prepare` run on
/// its connection and then the scene `sceneName` loaded and started.
std::unique_ptr<LobbyClient> ClientInScene(
    const char* sceneName, const std::function<void(client::Connection&)>& prepare = {});

/// The toast showing now, or "".
std::string ToastOf(LobbyClient& client);

/// Scrolls `list` to its end and runs `seconds` of frames.
void ScrollToEnd(LobbyClient& client, ui::ScrollList& list, double seconds = 0.1);

/// Lets the toast showing now go, so the next one is not dropped.
void WaitOutToast(LobbyClient& client);

}  // namespace lobby_testing

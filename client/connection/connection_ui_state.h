// What the connection shows on every screen, kept as state for the ui layer to
// draw: the toast strip, the waiting and loading overlays, the message box, the
// news box and the lobby music. No drawing happens here.
#pragma once

#include <functional>
#include <string>

namespace client {

/// The two-second message strip.
struct ToastState {
    bool visible = false;
    std::string text;
    std::string trigger;  // the strip animator's last trigger: "show", "hide" or "idle"
};

struct MessageBoxState {
    bool visible = false;
    std::string text;
};

struct NewsBoxState {
    std::string title;
    std::string body;
    bool bodyVisible = false;
    std::string imageUrl;  // the picture to download into the box
    bool imageVisible = false;
    std::string buttonText;
    bool buttonVisible = false;
};

struct ConnectionUiState {
    ToastState toast;
    bool waitingVisible = false;  // full-screen cover while no connection exists
    bool loadingVisible = false;
    MessageBoxState messageBox;
    NewsBoxState news;
    bool musicPlaying = false;
};

/// Optional callbacks for the ui layer, run when the state above changes in a way
/// that needs more than a redraw.
struct ConnectionUiHooks {
    /// A toast started (once per shown toast): play its sound.
    std::function<void(const std::string& text)> toastStarted;
    /// The lobby music was started (true) or stopped (false).
    std::function<void(bool playing)> musicChanged;
};

}  // namespace client

// A screen script: timed steps that drive a program that draws, with no one at the
// keyboard. The headless client and console run one to reach a scene, press its
// buttons, type into its fields and save screenshots on the way.
//
// One step per line, "<seconds> <verb> [argument]"; the seconds are frame-clock time
// since the start, and steps run in file order once their time has come:
//
//   3    tap PlayOnline        press and release the shown widget of that name
//   3.5  type 09121234567      type into the field that has the focus
//   4    key enter             press a key: enter, escape or backspace
//   6    shot home.png         save the frame on screen as PNG
//   7    quit                  stop the program (it also stops after the last step)
//
// Blank lines and lines starting with "#" are skipped. The steps go in as window input
// would, through the program's own input routing: a tap presses the centre of the
// widget (looked for on the topmost screen first), so whatever covers it takes the
// press, as it would take a finger's.
#pragma once

#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/input_event.h"
#include "ui/ui_canvas.h"

namespace ui {

struct ScriptStep {
    enum class Verb { Tap, Type, Key, Shot, Quit };
    double at = 0;
    Verb verb = Verb::Quit;
    std::string argument;  // widget name, typed text or screenshot file
    Key key = Key::Other;

    bool operator==(const ScriptStep&) const = default;
};

/// A line that does not read; `what()` names the line number.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Reads a whole script; throws `ScriptError` on the first line that does not read or
/// whose time is before the step above it.
std::vector<ScriptStep> ParseScreenScript(std::istream& in);
/// Reads the script in `file`; throws `ScriptError` when it cannot be read either.
std::vector<ScriptStep> LoadScreenScript(const std::string& file);

/// Runs the steps of a script as their time comes.
class ScreenScript {
  public:
    explicit ScreenScript(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

    /// What the program must do after this frame's steps ran on the screens.
    struct Due {
        std::vector<std::string> screenshots;  // in step order
        bool quit = false;
    };
    using Route = std::function<void(const InputEvent&, const std::vector<UiCanvas*>&)>;
    /// Runs every step due at `now`, handing its input to `route` with the screens
    /// `bottomToTop`; a tap whose widget is shown on none of them is logged and skipped.
    Due runDue(double now, const std::vector<UiCanvas*>& bottomToTop, const Route& route);
    bool finished() const { return next_ >= steps_.size(); }

  private:
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
};

}  // namespace ui

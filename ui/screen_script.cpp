/*
 * Turns script text into timed steps and plays them as input events. Parsing stops at the first
 * bad line with a ScriptError that carries its number, so no partial script is returned. Playing
 * keeps an index to the next step, and each runDue() call moves it past the steps whose time has
 * come. Input goes straight to the route, while screenshots and quitting are handed back for the
 * caller to carry out after the steps.
 */
#include "ui/screen_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/log.h"

namespace ui {

namespace {

// Dropping "\r" lets files with Windows line ends read the same as others.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

[[noreturn]] void refuse(int line, const std::string& why) {
    throw ScriptError("script line " + std::to_string(line) + ": " + why);
}

Key keyNamed(const std::string& name, int line) {
    if (name == "enter")
        return Key::Enter;
    if (name == "escape")
        return Key::Escape;
    if (name == "backspace")
        return Key::Backspace;
    refuse(line, "unknown key \"" + name + "\" (enter, escape or backspace)");
}

ScriptStep readStep(const std::string& text, int line) {
    std::istringstream words(text);
    std::string seconds, verb;
    words >> seconds >> verb;
    std::string argument;
    // The rest of the line is one argument, so inner spaces survive: "4 type ab  cd" types "ab
    // cd".
    std::getline(words, argument);
    argument = trimmed(argument);

    ScriptStep step;
    const auto [end, error] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), step.at);
    // The number must fill the whole word: "3s" stops at the "s" and is refused. "inf" and "nan"
    // do parse, so they need the finite check. An empty word fails with an error code.
    if (error != std::errc() || end != seconds.data() + seconds.size() || !std::isfinite(step.at) ||
        step.at < 0)
        refuse(line, "\"" + seconds + "\" is not a time in seconds");

    // This check runs before the verb is looked up, so an unknown verb standing alone is reported
    // as lacking an argument.
    const bool needsArgument = verb != "quit";
    if (needsArgument && argument.empty())
        refuse(line, "\"" + verb + "\" needs an argument");
    if (!needsArgument && !argument.empty())
        refuse(line, "\"quit\" takes no argument");
    if (verb == "tap") {
        step.verb = ScriptStep::Verb::Tap;
    } else if (verb == "type") {
        step.verb = ScriptStep::Verb::Type;
    } else if (verb == "key") {
        step.verb = ScriptStep::Verb::Key;
        step.key = keyNamed(argument, line);
    } else if (verb == "shot") {
        step.verb = ScriptStep::Verb::Shot;
    } else if (verb == "quit") {
        step.verb = ScriptStep::Verb::Quit;
    } else {
        refuse(line, "unknown step \"" + verb + "\" (tap, type, key, shot or quit)");
    }
    step.argument = argument;
    return step;
}

}  // namespace

std::vector<ScriptStep> ParseScreenScript(std::istream& in) {
    std::vector<ScriptStep> steps;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        text = trimmed(text);
        if (text.empty() || text.front() == '#')
            continue;
        ScriptStep step = readStep(text, line);
        // Equal times are allowed and keep file order. runDue() stops at the first step not yet
        // due, so an earlier time further down would run late.
        if (!steps.empty() && step.at < steps.back().at)
            refuse(line, "its time comes before the step above it");
        steps.push_back(std::move(step));
    }
    return steps;
}

std::vector<ScriptStep> LoadScreenScript(const std::string& file) {
    std::ifstream in(file);
    if (!in)
        throw ScriptError("cannot read the script " + file);
    return ParseScreenScript(in);
}

namespace {

/// The centre of the first shown widget of that name, topmost screen first.
std::optional<Vec2> tapPoint(const std::string& name, const std::vector<UiCanvas*>& bottomToTop) {
    // The list runs bottom to top, so walking it backwards finds the topmost match first.
    for (auto it = bottomToTop.rbegin(); it != bottomToTop.rend(); ++it) {
        const Widget* widget = (*it)->root().find(name);
        // A name with a slash is only tried as given from the root; a plain name is also searched
        // for deeper. A match that is not shown is passed over, and the search goes on to the
        // screen below.
        if (widget == nullptr && name.find('/') == std::string::npos)
            widget = (*it)->root().findDeep(name);
        if (widget != nullptr && widget->shownInTree())
            return widget->screenRect().center();
    }
    return std::nullopt;
}

}  // namespace

ScreenScript::Due ScreenScript::runDue(double now, const std::vector<UiCanvas*>& bottomToTop,
                                       const Route& route) {
    Due due;
    // A slow frame catches up: with steps at 3 and 3.5 and now at 3.6, both run in this call. The
    // index outlives the call, so no step runs twice.
    for (; next_ < steps_.size() && steps_[next_].at <= now; ++next_) {
        const ScriptStep& step = steps_[next_];
        switch (step.verb) {
            case ScriptStep::Verb::Tap:
                if (const auto point = tapPoint(step.argument, bottomToTop)) {
                    // Press and release go to the same point within one frame, with no move
                    // between them.
                    route(InputEvent::pointerDown(*point), bottomToTop);
                    route(InputEvent::pointerUp(*point), bottomToTop);
                    engine::logLine("script: tap " + step.argument);
                } else {
                    engine::logLine("script: no shown widget " + step.argument);
                }
                break;
            case ScriptStep::Verb::Type:
                route(InputEvent::textInput(step.argument), bottomToTop);
                break;
            case ScriptStep::Verb::Key:
                route(InputEvent::keyDown(step.key), bottomToTop);
                route(InputEvent::keyUp(step.key), bottomToTop);
                break;
            case ScriptStep::Verb::Shot:
                due.screenshots.push_back(step.argument);
                break;
            case ScriptStep::Verb::Quit:
                due.quit = true;
                break;
        }
        if (due.quit) {
            next_ = steps_.size();  // nothing after a quit ever runs
            // The breaks inside the switch leave only the switch; this one ends the loop.
            break;
        }
    }
    // Running out of steps also asks to quit, in the same result as any screenshots the last steps
    // requested, so the caller must save those before stopping.
    if (finished())
        due.quit = true;
    return due;
}

}  // namespace ui

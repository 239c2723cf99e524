// Input as plain events, so a window, a test or a script can feed the canvas alike.
#pragma once

#include <string>

#include "ui/geometry.h"

namespace ui {

/// The keys the widgets react to; every other key arrives as `Key::Other`.
enum class Key { Escape, Backspace, Enter, Other };

struct InputEvent {
    enum class Type {
        PointerDown,  ///< `point` pressed (canvas coordinates)
        PointerMove,  ///< pointer now at `point`
        PointerUp,    ///< `point` released
        Wheel,        ///< `wheel` notches at `point`; positive scrolls the content back
        KeyDown,      ///< `key` went down (repeats arrive as more KeyDowns)
        KeyUp,        ///< `key` went up
        TextInput,    ///< `text` typed (UTF-8)
    };

    Type type = Type::PointerMove;
    Vec2 point;
    float wheel = 0;
    Key key = Key::Other;
    std::string text;

    static InputEvent pointerDown(Vec2 p) { return {Type::PointerDown, p, 0, Key::Other, {}}; }
    static InputEvent pointerMove(Vec2 p) { return {Type::PointerMove, p, 0, Key::Other, {}}; }
    static InputEvent pointerUp(Vec2 p) { return {Type::PointerUp, p, 0, Key::Other, {}}; }
    static InputEvent wheelAt(Vec2 p, float notches) {
        return {Type::Wheel, p, notches, Key::Other, {}};
    }
    static InputEvent keyDown(Key k) { return {Type::KeyDown, {}, 0, k, {}}; }
    static InputEvent keyUp(Key k) { return {Type::KeyUp, {}, 0, k, {}}; }
    static InputEvent textInput(std::string t) {
        return {Type::TextInput, {}, 0, Key::Other, std::move(t)};
    }
};

}  // namespace ui

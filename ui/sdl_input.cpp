/*
 * Turns one SDL event at a time into at most one widget input event, remembering the pointer
 * position between calls. Mouse events refresh that position and wheel events borrow it. A key
 * press goes one of two ways: a paste chord becomes text read through the clipboard reader, and
 * any other key is reduced to a few named ones, while typed characters arrive separately as text
 * input.
 */
#include "ui/sdl_input.h"

namespace ui {

namespace {

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the phone's back button arrives as this
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            // Letters and digits end here too; their characters come through SDL_TEXTINPUT, not
            // through the key.
            return Key::Other;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0) || key.sym == SDLK_PASTE;
}

std::string readSdlClipboard() {
    char* text = SDL_GetClipboardText();  // "" (never null) when empty; ours to free
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace

// An empty reader is replaced here because calling an empty std::function throws.
SdlInput::SdlInput(ClipboardReader readClipboard)
    : readClipboard_(readClipboard ? std::move(readClipboard) : readSdlClipboard) {}

std::optional<InputEvent> SdlInput::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped before pointer_ is updated.
            if (event.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            pointer_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::pointerDown(pointer_)
                                                     : InputEvent::pointerUp(pointer_);
        case SDL_MOUSEMOTION:
            pointer_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            return InputEvent::pointerMove(pointer_);
        case SDL_MOUSEWHEEL:
            return InputEvent::wheelAt(pointer_, event.wheel.preciseY);
        case SDL_KEYDOWN:
            if (isPaste(event.key.keysym)) {
                std::string pasted = readClipboard_();
                // An empty clipboard yields no event at all, not even a key press.
                if (pasted.empty())
                    return std::nullopt;
                return InputEvent::textInput(std::move(pasted));
            }
            return InputEvent::keyDown(keyOf(event.key.keysym.sym));
        case SDL_KEYUP:
            return InputEvent::keyUp(keyOf(event.key.keysym.sym));
        case SDL_TEXTINPUT:
            return InputEvent::textInput(event.text.text);
        default:
            return std::nullopt;
    }
}

}  // namespace ui

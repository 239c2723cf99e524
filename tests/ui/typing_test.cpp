// Typing into a field as a player does: paste from the clipboard, and a caret that
// stands where the next character will appear in a right-to-left field.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/sdl_input.h"
#include "ui/sdl_text.h"
#include "ui/text_layout.h"

namespace {

SDL_Event keyDown(SDL_Keycode key, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

TEST(Paste, ArrivesAsTypedTextOfTheClipboard) {
    std::string clipboard = "۰۹۱۲۳۴۵۶۷۸۹";
    ui::SdlInput input([&] { return clipboard; });
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        bool pastes;
    } cases[] = {
        {SDLK_v, KMOD_LCTRL, true},    {SDLK_v, KMOD_RCTRL, true}, {SDLK_INSERT, KMOD_LSHIFT, true},
        {SDLK_PASTE, KMOD_NONE, true}, {SDLK_v, KMOD_NONE, false}, {SDLK_INSERT, KMOD_NONE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " " + std::to_string(c.mod));
        const auto event = input.translate(keyDown(c.key, c.mod));
        ASSERT_TRUE(event.has_value());
        if (c.pastes) {
            EXPECT_EQ(event->type, ui::InputEvent::Type::TextInput);
            EXPECT_EQ(event->text, clipboard);
        } else {
            EXPECT_EQ(event->type, ui::InputEvent::Type::KeyDown);
        }
    }
    clipboard.clear();
    EXPECT_FALSE(input.translate(keyDown(SDLK_v, KMOD_LCTRL)).has_value());
}

/// A line laid out for real, its runs placed side by side at 10 pixels a character.
ui::PlacedLine placeAtTenPerChar(const ui::LineLayout& layout) {
    ui::PlacedLine line;
    for (const std::size_t index : layout.visual) {
        const ui::TextRun& run = layout.runs[index];
        ui::PlacedRun placed;
        placed.run = run;
        placed.x = line.width;
        placed.width = 10.0f * static_cast<float>(run.charEnd - run.charBegin);
        line.width += placed.width;
        line.runs.push_back(placed);
    }
    return line;
}

TEST(Caret, StandsWhereTheNextCharacterAppears) {
    const struct {
        const char* text;
        ui::BaseDirection base;
        float offset;
    } cases[] = {
        {"", ui::BaseDirection::RightToLeft, -2},  // the start of a right-to-left line
        {"", ui::BaseDirection::LeftToRight, 1},
        {"سلام", ui::BaseDirection::RightToLeft, -2},   // left of the word
        {"0912", ui::BaseDirection::RightToLeft, 41},   // digits grow to the right
        {"کد 12", ui::BaseDirection::RightToLeft, 21},  // after the digits, left of the word
        {"12 کد", ui::BaseDirection::RightToLeft, -2},  // the word was typed last
        {"abc", ui::BaseDirection::LeftToRight, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ui::LineLayout layout = ui::layoutLine(c.text, c.base);
        EXPECT_FLOAT_EQ(ui::CaretOffset(layout, placeAtTenPerChar(layout)), c.offset);
    }
}

}  // namespace

/*
 * Draws laid-out text through three caches: text to lines, lines to measured runs, and runs to
 * white glyph textures that are tinted when drawn. Drawing first places each line, adds up the
 * heights to find the top, then copies the run textures along a shared baseline. Fonts are opened
 * once per size and shared between runs, so direction and script are set on the font before a run
 * is measured or rendered. Cache entries carry the frame they were last used in, and endFrame,
 * meant to follow each frame, drops the stale ones.
 */
#include "ui/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log.h"
#include "ui/sdl_clip.h"
#include "ui/utf8.h"

namespace ui {

namespace {

bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

// Cuts at each change between covered and uncovered characters, keeping positions in the original
// numbering. If a right-to-left run at characters 10 to 15 is four Arabic letters and a bracket,
// the pieces are 10 to 14 as Arabic and 14 to 15 as Common, then swapped so the bracket comes
// first. Unless both fonts open, the run stays whole.
std::vector<TextRun> TextPainter::splitByCoverage(const TextRun& run, int size) {
    // The Persian fonts carry the Arabic script and a few signs, not brackets and most
    // ASCII punctuation: those parts of an Arabic run go to the Latin font, shaped in
    // the run's own direction (so brackets still mirror inside right-to-left text).
    TTF_Font* persianFont = run.script == Script::Arabic ? font(true, size) : nullptr;
    if (persianFont == nullptr || font(false, size) == nullptr)
        return {run};
    const std::vector<DecodedChar> chars = decodeUtf8(run.text);
    std::vector<TextRun> pieces;
    std::size_t begin = 0;
    auto covered = [&](std::size_t i) {
        return TTF_GlyphIsProvided32(persianFont, static_cast<Uint32>(chars[i].codePoint)) != 0;
    };
    while (begin < chars.size()) {
        const bool inPersian = covered(begin);
        std::size_t end = begin + 1;
        while (end < chars.size() && covered(end) == inPersian)
            ++end;
        TextRun piece = run;
        piece.text = run.text.substr(chars[begin].byteBegin,
                                     chars[end - 1].byteEnd - chars[begin].byteBegin);
        piece.byteBegin = run.byteBegin + chars[begin].byteBegin;
        piece.byteEnd = run.byteBegin + chars[end - 1].byteEnd;
        piece.charBegin = run.charBegin + begin;
        piece.charEnd = run.charBegin + end;
        // Common makes prepare choose the Latin font; left as Arabic, the piece would go back to
        // the font that lacks its glyphs.
        if (!inPersian)
            piece.script = Script::Common;
        pieces.push_back(std::move(piece));
        begin = end;
    }
    // Pieces are in reading order; a right-to-left run reads from its right edge.
    if (run.direction == TextDirection::RightToLeft)
        std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

TextPainter::TextPainter(FontPaths fonts) : fonts_(std::move(fonts)) {}

TextPainter::~TextPainter() {
    // SDL frees a renderer's textures along with it, so the painter has to go before the renderers
    // it drew with, and before TTF_Quit because it closes fonts.
    for (auto& [key, cached] : textures_)
        SDL_DestroyTexture(cached.texture);
    for (auto& [key, font] : open_) {
        if (font != nullptr)
            TTF_CloseFont(font);
    }
}

TTF_Font* TextPainter::font(bool persian, int size) {
    const auto key = std::make_pair(persian, size);
    if (auto it = open_.find(key); it != open_.end())
        return it->second;
    const std::string& path = persian ? fonts_.persian : fonts_.latin;
    TTF_Font* opened = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (opened == nullptr && !path.empty())
        engine::logLine("ui: cannot open font " + path + ": " + TTF_GetError());
    // A failure is stored as null too, so a font that does not open is tried and logged once per
    // size, not on each draw.
    open_[key] = opened;
    return opened;
}

bool TextPainter::usable(int size) {
    return font(true, size) != nullptr || font(false, size) != nullptr;
}

// On success `persian` tells which font was really taken, not which was wanted; texture makes it
// part of its key.
TTF_Font* TextPainter::prepare(const TextRun& run, int size, bool& persian) {
    // Arabic-script runs want the Persian font; everything else the Latin one. When one
    // of them is missing the other stands in (better unjoined letters than no text).
    persian = run.script == Script::Arabic;
    TTF_Font* f = font(persian, size);
    if (f == nullptr) {
        persian = !persian;
        f = font(persian, size);
    }
    if (f == nullptr)
        return nullptr;
    TTF_SetFontDirection(
        f, run.direction == TextDirection::RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    // Clearing shaping_ limits the message to one; the font is still used.
    if (TTF_SetFontScriptName(f, isoScriptName(run.script)) != 0 && shaping_) {
        shaping_ = false;
        engine::logLine("ui: SDL_ttf cannot shape by script (no HarfBuzz); Persian will not join");
    }
    return f;
}

PlacedLine TextPainter::place(const LineLayout& line, int size) {
    PlacedLine placed;
    // Both fonts count whatever the line contains, so height and baseline do not jump when a line
    // changes script.
    for (bool persian : {true, false}) {
        if (TTF_Font* f = font(persian, size)) {
            placed.height = std::max(placed.height, static_cast<float>(TTF_FontLineSkip(f)));
            placed.ascent = std::max(placed.ascent, static_cast<float>(TTF_FontAscent(f)));
        }
    }
    float x = 0;
    // Both `visual` and the pieces of a run go from left to right, so x only has to grow: runs 40
    // and 25 wide start at 0 and 40 and give a line width of 65.
    for (std::size_t index : line.visual) {
        for (const TextRun& run : splitByCoverage(line.runs[index], size)) {
            PlacedRun p;
            p.run = run;
            p.x = x;
            if (TTF_Font* f = prepare(run, size, p.persianFont)) {
                p.ascent = static_cast<float>(TTF_FontAscent(f));
                int w = 0;
                int h = 0;
                if (TTF_SizeUTF8(f, run.text.c_str(), &w, &h) == 0)
                    p.width = static_cast<float>(w);
            }
            x += p.width;
            placed.runs.push_back(std::move(p));
        }
    }
    placed.width = x;
    return placed;
}

namespace {

// Character positions are in the key because CaretOffset compares them on the kept line, so the
// same words at other positions need their own entry. A line at size 24 in a right-to-left
// paragraph starts with "24R".
std::string placeKey(const LineLayout& line, int size) {
    std::string key = std::to_string(size);
    key += line.paragraph == TextDirection::RightToLeft ? 'R' : 'L';
    for (const std::size_t index : line.visual) {
        const TextRun& run = line.runs[index];
        key += '\x1e';
        key += std::to_string(run.charBegin) + ',' + std::to_string(run.charEnd) + ',' +
               std::to_string(static_cast<int>(run.direction)) + ',' +
               std::to_string(static_cast<int>(run.script)) + ':';
        key += run.text;
    }
    return key;
}

}  // namespace

// Calls `make` only on a miss and renews the frame stamp either way. A std::map leaves its entries
// in place as others are added, so the returned reference holds until endFrame erases the entry.
// The body must come before its callers because the return type is deduced from it.
template <class Map, class Key, class Make>
const auto& TextPainter::kept(Map& map, Key&& key, Make&& make) {
    auto [it, added] = map.try_emplace(std::forward<Key>(key));
    if (added) {
        ++counts_.misses;
        it->second.value = make();
    } else {
        ++counts_.hits;
    }
    it->second.lastUsed = frame_;
    return it->second.value;
}

const PlacedLine& TextPainter::placeCached(const LineLayout& line, int size) {
    return kept(placed_, placeKey(line, size), [&] { return place(line, size); });
}

const std::vector<LineLayout>& TextPainter::layoutCached(std::string_view text,
                                                         BaseDirection base) {
    return kept(laidOut_, std::make_pair(static_cast<int>(base), std::string(text)),
                [&] { return layoutText(text, base); });
}

SDL_Texture* TextPainter::texture(SDL_Renderer* renderer, const TextRun& run, int size) {
    bool persian = false;
    // Comes before the lookup because it settles which font goes into the key.
    TTF_Font* f = prepare(run, size, persian);
    if (f == nullptr || blank(run.text))
        return nullptr;
    // Colour and opacity are left out: the glyphs are white and tinted at each draw, so one
    // texture serves them all. The renderer is in because a texture works only with the one that
    // made it.
    const auto key = std::make_tuple(renderer, persian, size, static_cast<int>(run.direction),
                                     static_cast<int>(run.script), run.text);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr)
        return nullptr;
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (made == nullptr)
        return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    textures_[key] = CachedTexture{made, frame_};
    return made;
}

// The last run in reading order decides. A left-to-right one at 40 and 25 wide puts the caret at
// 66, one pixel past its end; a right-to-left one at 0 puts it at -2, so the 2 pixel bar ends
// where the run begins.
float CaretOffset(const LineLayout& layout, const PlacedLine& line) {
    if (layout.runs.empty())
        return layout.paragraph == TextDirection::RightToLeft ? -2.0f : 1.0f;
    const TextRun& last = layout.runs.back();
    for (const PlacedRun& placed : line.runs) {
        if (placed.run.charEnd != last.charEnd)
            continue;  // a piece of the last run, cut for the fonts, that does not end it
        return last.direction == TextDirection::RightToLeft ? placed.x - 2
                                                            : placed.x + placed.width + 1;
    }
    return layout.paragraph == TextDirection::RightToLeft ? -2.0f : line.width + 1;
}

void TextPainter::draw(SDL_Renderer* renderer, const std::vector<LineLayout>& lines,
                       const TextStyle& style, Rect box, float alpha, bool caret) {
    // Kept lines are not copied: the map's entries stay where they are while drawing.
    const bool fits = style.overflow == TextOverflow::FitWidth;
    std::vector<const PlacedLine*> placed;
    std::vector<int> sizes;
    float total = 0;
    for (const LineLayout& line : lines) {
        sizes.push_back(fits ? fitSize(line, style.size, box.w) : style.size);
        placed.push_back(&placeCached(line, sizes.back()));
        total += placed.back()->height;
    }
    float y = box.y;
    // Text taller than the box spills evenly: 140 in a box of 100 starts 20 above it.
    if (style.vertical == VerticalAlign::Middle)
        y = box.y + (box.h - total) / 2;
    else if (style.vertical == VerticalAlign::Bottom)
        y = box.y + box.h - total;
    // A fitted text is cut at the box's sides; up and down it keeps its lines' height.
    std::optional<SdlClipScope> sides;
    if (fits) {
        const int top = static_cast<int>(std::floor(std::min(box.y, y)));
        const int bottom = static_cast<int>(std::ceil(std::max(box.y + box.h, y + total)));
        // The sides round inward: x 10.4 with width 100.2 gives 11 to 110. The clip lasts until
        // `sides` is destroyed on return, so it cuts the caret too.
        const int left = static_cast<int>(std::ceil(box.x));
        const int right = static_cast<int>(std::floor(box.x + box.w));
        sides.emplace(renderer, SDL_Rect{left, top, right - left, bottom - top});
    }

    const auto a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * style.color.a);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PlacedLine& line = *placed[i];
        float left = box.x;
        switch (sideFor(style.alignment, lines[i])) {
            case HorizontalSide::Left:
                break;
            case HorizontalSide::Center:
                left = box.x + (box.w - line.width) / 2;
                break;
            case HorizontalSide::Right:
                left = box.x + box.w - line.width;
                break;
        }
        for (const PlacedRun& run : line.runs) {
            SDL_Texture* t = texture(renderer, run.run, sizes[i]);
            if (t == nullptr)
                continue;
            int w = 0;
            int h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            const float runAscent = run.ascent;
            SDL_SetTextureColorMod(t, style.color.r, style.color.g, style.color.b);
            SDL_SetTextureAlphaMod(t, a);
            // Brings fonts of different ascent onto one baseline: with a line ascent of 30 and a
            // run ascent of 22, the texture starts 8 below the line's top.
            const SDL_FRect dst{left + run.x, y + line.ascent - runAscent, static_cast<float>(w),
                                static_cast<float>(h)};
            SDL_RenderCopyF(renderer, t, nullptr, &dst);
        }
        if (caret && i + 1 == placed.size()) {
            const float x = left + CaretOffset(lines[i], line);
            SDL_SetRenderDrawColor(renderer, style.color.r, style.color.g, style.color.b, a);
            const SDL_FRect bar{x, y + 2, 2, std::max(2.0f, line.height - 4)};
            SDL_RenderFillRectF(renderer, &bar);
        }
        y += line.height;
    }
}

// The counter moves first, so an entry drawn in the frame just ended has age 1. With 120 to keep,
// one last used at frame 10 goes when the counter reaches 131; with 0, all go. Fonts stay open
// until the destructor.
void TextPainter::endFrame(std::uint64_t keepFrames) {
    ++frame_;
    std::erase_if(placed_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > keepFrames; });
    std::erase_if(laidOut_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > keepFrames; });
    // Each texture must be destroyed before its entry is erased, which erase_if would not do.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ui

// Drawing laid-out text with SDL2_ttf: each run shaped in its own direction and script.
//
// SDL2_ttf (2.20, built with HarfBuzz) shapes a string in the direction and script set on
// the font, so an Arabic-script run is set right to left as "Arab" (its letters joined)
// and a Latin or digit run left to right. The runs of a line are then placed side by
// side in the visual order the layout gives (text_layout.h), on one baseline.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ui/font_locator.h"
#include "ui/geometry.h"
#include "ui/text.h"
#include "ui/text_layout.h"

namespace ui {

/// One run placed on a line.
struct PlacedRun {
    TextRun run;
    float x = 0;               ///< left edge, from the line's left edge
    float width = 0;           ///< advance width of the shaped run
    bool persianFont = false;  ///< drawn with the Persian font (else the Latin one)
    float ascent = 0;          ///< the run's font's baseline distance from its top
};

/// A line measured and placed: runs left to right, in visual order.
struct PlacedLine {
    std::vector<PlacedRun> runs;
    float width = 0;
    float height = 0;  ///< line height (the larger line skip of the two fonts)
    float ascent = 0;  ///< baseline distance from the line's top
};

/// Where the caret stands on a placed line, from the line's left edge: after the
/// logically last character, where the next one typed appears. That is the left edge
/// of the last run when it reads right to left (a Persian word), its right edge when
/// it reads left to right (digits typed into a right-to-left field), and the start
/// side of the paragraph on an empty line.
float CaretOffset(const LineLayout& layout, const PlacedLine& line);

class TextPainter {
  public:
    /// Fonts are opened lazily per size; TTF_Init must have run.
    explicit TextPainter(FontPaths fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    const FontPaths& fonts() const { return fonts_; }
    /// Whether at least one font could be opened at that size.
    bool usable(int size);

    /// Measures and places one line at a font size.
    PlacedLine place(const LineLayout& line, int size);
    /// The same, measured once per text and size and kept while it is drawn.
    const PlacedLine& placeCached(const LineLayout& line, int size);
    /// The lines of `text`, laid out once per text and direction and kept while drawn.
    const std::vector<LineLayout>& layoutCached(std::string_view text, BaseDirection base);

    /// How often a drawn text found its measured lines kept (hits) or had to be laid
    /// out and measured anew (misses). An unchanged frame only hits.
    struct CacheCounts {
        std::uint64_t hits = 0;
        std::uint64_t misses = 0;
    };
    const CacheCounts& layoutCacheCounts() const { return counts_; }

    /// The size `line` is drawn at to fit `width` when its style fits texts to their width:
    /// `size` when it fits there, else the largest smaller size at which it fits, never
    /// below `kFitFloor` of `size`.
    int fitSize(const LineLayout& line, int size, float width);

    /// Draws `lines` inside `box` in `style`; `alpha` (0..1) multiplies the colour's
    /// alpha. With `caret`, a thin bar marks where typing goes on the last line
    /// (`CaretOffset`). A style that fits its width draws each line at its `fitSize` and
    /// cuts what still does not fit at the box's sides.
    void draw(SDL_Renderer* renderer, const std::vector<LineLayout>& lines, const TextStyle& style,
              Rect box, float alpha, bool caret = false);
    /// Whether SDL_ttf accepted a script name (it does only when built with HarfBuzz).
    bool shapingAvailable() const { return shaping_; }

    /// Drops the textures and measured lines not drawn during the last `frames` calls
    /// of `endFrame`.
    void endFrame(std::uint64_t keepFrames = 120);

  private:
    TTF_Font* font(bool persian, int size);
    /// An Arabic run cut where the Persian font lacks glyphs, in visual order (leftmost
    /// first); the uncovered pieces take the Latin font.
    std::vector<TextRun> splitByCoverage(const TextRun& run, int size);
    /// Sets direction and script on the font for this run.
    TTF_Font* prepare(const TextRun& run, int size, bool& persian);
    SDL_Texture* texture(SDL_Renderer* renderer, const TextRun& run, int size);

    FontPaths fonts_;
    std::map<std::pair<bool, int>, TTF_Font*> open_;
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    // (renderer, persian font, size, direction, script, text) -> white glyphs, tinted when drawn
    std::map<std::tuple<SDL_Renderer*, bool, int, int, int, std::string>, CachedTexture> textures_;
    template <class Value>
    struct Kept {
        Value value;
        std::uint64_t lastUsed = 0;
    };
    // (size, the line's runs) -> the line measured and placed
    std::map<std::string, Kept<PlacedLine>> placed_;
    // (base direction, text) -> its lines laid out
    std::map<std::pair<int, std::string>, Kept<std::vector<LineLayout>>> laidOut_;
    CacheCounts counts_;
    std::uint64_t frame_ = 0;
    /// The kept value of `key` in `map`, made with `make` when missing; counts both.
    template <class Map, class Key, class Make>
    const auto& kept(Map& map, Key&& key, Make&& make);
    bool shaping_ = true;
};

}  // namespace ui

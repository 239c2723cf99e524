// Text layout as data: one line of UTF-8 split into directional runs in visual order.
//
// Persian reads right to left, yet numbers and Latin words inside it read left to right.
// FriBidi resolves the embedding level of every character (the Unicode bidirectional
// algorithm); this module groups the characters into runs of one level and one script,
// and gives the order in which the runs stand on screen from left to right. A renderer
// then shapes each run on its own, in the run's direction and script, and places the
// runs side by side in that order. Nothing here needs a font or a window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// Direction of one run or of a whole paragraph.
enum class TextDirection { LeftToRight, RightToLeft };

/// How a paragraph's own direction is chosen.
enum class BaseDirection {
    RightToLeft,  ///< always right to left: labels of a Persian-first interface
    LeftToRight,  ///< always left to right
    Auto,         ///< the first strong letter decides; none at all gives right to left
};

/// The writing system a run is shaped as.
enum class Script {
    Arabic,  ///< Arabic-script characters (Persian letters and digits), with the signs and
             ///< spaces between them
    Latin,   ///< Latin letters, with the signs and spaces between them
    Common,  ///< digits, spaces and signs with no letter in the run
};

/// A stretch of one embedding level and one script, in the order the text was written.
struct TextRun {
    std::string text;           ///< the run's UTF-8 bytes
    std::size_t byteBegin = 0;  ///< first byte in the line
    std::size_t byteEnd = 0;    ///< one past the last byte
    std::size_t charBegin = 0;  ///< first code point (index in the line)
    std::size_t charEnd = 0;    ///< one past the last code point
    int level = 0;              ///< bidirectional embedding level (odd = right to left)
    TextDirection direction = TextDirection::LeftToRight;
    Script script = Script::Common;
};

/// One laid-out line.
struct LineLayout {
    TextDirection paragraph = TextDirection::RightToLeft;  ///< the resolved base direction
    std::vector<TextRun> runs;                             ///< in logical (reading) order
    std::vector<std::size_t> visual;  ///< indices into `runs`, leftmost run first

    /// The runs in visual order, leftmost first.
    std::vector<TextRun> visualRuns() const;
};

/// Lays out one line (no line breaks inside; see `layoutText` for several). Invalid
/// UTF-8 bytes are taken one by one as U+FFFD and kept in their run's bytes.
LineLayout layoutLine(std::string_view utf8, BaseDirection base = BaseDirection::RightToLeft);

/// Splits at "\n" and lays out every line on its own with the same base direction.
std::vector<LineLayout> layoutText(std::string_view utf8,
                                   BaseDirection base = BaseDirection::RightToLeft);

/// The script of one code point (letters only; everything else is `Script::Common`).
Script scriptOf(char32_t codePoint);

/// The four-letter ISO 15924 name HarfBuzz expects: "Arab", "Latn" or "Zyyy".
const char* isoScriptName(Script script);

}  // namespace ui

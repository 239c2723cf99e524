/*
 * Decodes a line, asks FriBidi for a level per code point, then cuts the line into runs wherever
 * level or script changes. layoutLine() takes the steps in a fixed order: levels, trailing spaces,
 * scripts, runs, visual order, each building on the ones before. Types, levels and scripts are
 * parallel arrays indexed by code point, while the visual order holds indices into the runs, which
 * stay in logical order. layoutText() repeats this for each piece between newlines, sharing no
 * state between lines.
 */
#include "ui/text_layout.h"

#include <fribidi.h>

#include <algorithm>

#include "ui/utf8.h"

namespace ui {

Script scriptOf(char32_t c) {
    // Arabic, Arabic Supplement, Arabic Extended-A and the two presentation-form blocks.
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
        (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
        return Script::Arabic;
    // The signs × and ÷ lie inside this Latin range but are not letters, so they stay Common and
    // take the script around them.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
        (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) || (c >= 0x1E00 && c <= 0x1EFF))
        return Script::Latin;
    return Script::Common;
}

const char* isoScriptName(Script script) {
    switch (script) {
        case Script::Arabic:
            return "Arab";
        case Script::Latin:
            return "Latn";
        case Script::Common:
            return "Zyyy";
    }
    return "Zyyy";
}

std::vector<TextRun> LineLayout::visualRuns() const {
    std::vector<TextRun> out;
    out.reserve(visual.size());
    for (std::size_t index : visual)
        out.push_back(runs[index]);
    return out;
}

namespace {

FriBidiParType toFriBidi(BaseDirection base) {
    switch (base) {
        case BaseDirection::RightToLeft:
            return FRIBIDI_PAR_RTL;
        case BaseDirection::LeftToRight:
            return FRIBIDI_PAR_LTR;
        case BaseDirection::Auto:
            return FRIBIDI_PAR_WRTL;  // weak: the first strong letter wins, else RTL
    }
    return FRIBIDI_PAR_RTL;
}

// Signs, digits and spaces take the script of the letters around them inside their level
// run (the earlier letter first), so "سکه: " is shaped as one Arabic run with its colon.
std::vector<Script> resolveScripts(const std::vector<DecodedChar>& chars,
                                   const std::vector<FriBidiLevel>& levels) {
    std::vector<Script> scripts(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        scripts[i] = scriptOf(chars[i].codePoint);
    std::size_t begin = 0;
    while (begin < chars.size()) {
        std::size_t end = begin;
        while (end < chars.size() && levels[end] == levels[begin])
            ++end;
        Script last = Script::Common;
        for (std::size_t i = begin; i < end; ++i) {
            if (scripts[i] != Script::Common)
                last = scripts[i];
            else
                scripts[i] = last;
        }
        // After the forward pass only signs before the level run's first letter are still Common;
        // walking backwards hands them that letter's script. In a left-to-right "12 abc" the
        // digits and the space become Latin here. A level run with no letter stays Common.
        Script next = Script::Common;
        for (std::size_t i = end; i-- > begin;) {
            if (scriptOf(chars[i].codePoint) != Script::Common)
                next = scripts[i];
            else if (scripts[i] == Script::Common)
                scripts[i] = next;
        }
        begin = end;
    }
    return scripts;
}

// Rule L2 of the bidirectional algorithm, on whole runs: from the highest level down to
// the lowest odd one, reverse every stretch of runs at that level or above.
std::vector<std::size_t> visualOrder(const std::vector<TextRun>& runs) {
    std::vector<std::size_t> order(runs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (runs.empty())
        return order;
    int highest = 0;
    // Starts above any real level, so without an odd level the loop below never runs and the
    // logical order stands.
    int lowestOdd = 1 << 30;
    for (const TextRun& r : runs) {
        highest = std::max(highest, r.level);
        if (r.level % 2 == 1)
            lowestOdd = std::min(lowestOdd, r.level);
    }
    // Runs of levels 1, 2, 2 start as 0, 1, 2. Level 2 reverses the last two, giving 0, 2, 1;
    // level 1 then reverses all three, giving 1, 2, 0. Runs 1 and 2 so keep their left-to-right
    // order, to the left of run 0.
    for (int level = highest; level >= lowestOdd; --level) {
        std::size_t i = 0;
        while (i < order.size()) {
            // Levels are looked up through `order`, because earlier passes have already moved the
            // runs.
            if (runs[order[i]].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && runs[order[j]].level >= level)
                ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

}  // namespace

LineLayout layoutLine(std::string_view utf8, BaseDirection base) {
    LineLayout layout;
    // Set before decoding, so an empty line still returns a direction for its alignment, with no
    // runs; Auto counts as right to left there.
    layout.paragraph = base == BaseDirection::LeftToRight ? TextDirection::LeftToRight
                                                          : TextDirection::RightToLeft;
    const std::vector<DecodedChar> chars = decodeUtf8(utf8);
    if (chars.empty())
        return layout;

    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    std::vector<FriBidiChar> codePoints(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        codePoints[i] = chars[i].codePoint;
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    // The order matters: the bracket lookup reads the types, and the level computation reads both.
    fribidi_get_bidi_types(codePoints.data(), length, types.data());
    fribidi_get_bracket_types(codePoints.data(), length, types.data(), brackets.data());
    // Passed by pointer: FriBidi replaces the requested direction with the resolved one, so the
    // base level and the layout's paragraph are taken from it only after the call.
    FriBidiParType paragraph = toFriBidi(base);
    const FriBidiLevel result = fribidi_get_par_embedding_levels_ex(
        types.data(), brackets.data(), length, &paragraph, levels.data());
    const auto baseLevel = static_cast<FriBidiLevel>(FRIBIDI_IS_RTL(paragraph) ? 1 : 0);
    // On success the result is the highest level plus one, so zero can only mean failure.
    if (result == 0)  // FriBidi could not allocate: show the line in the base direction
        std::fill(levels.begin(), levels.end(), baseLevel);
    layout.paragraph =
        FRIBIDI_IS_RTL(paragraph) ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    // The last part of rule L1, which FriBidi leaves to line reordering: spaces at the end
    // of the line go back to the paragraph level, so they stay at the line's end.
    for (std::size_t i = chars.size(); i-- > 0;) {
        if (!FRIBIDI_IS_EXPLICIT_OR_SEPARATOR_OR_BN_OR_WS(types[i]))
            break;
        levels[i] = baseLevel;
    }

    // Must follow the trailing-space step, since scripts spread only within a stretch of equal
    // levels and those levels are final only now.
    const std::vector<Script> scripts = resolveScripts(chars, levels);
    std::size_t begin = 0;
    while (begin < chars.size()) {
        // Starting one past `begin` gives each run at least one code point; the runs are half-open
        // and cover the line without gaps or overlaps. "abc " in a right-to-left line has levels
        // 2, 2, 2, 1, so it becomes the runs "abc" and " ", with visual order 1, 0: the space
        // stands on the left.
        std::size_t end = begin + 1;
        while (end < chars.size() && levels[end] == levels[begin] && scripts[end] == scripts[begin])
            ++end;
        TextRun run;
        run.byteBegin = chars[begin].byteBegin;
        run.byteEnd = chars[end - 1].byteEnd;
        run.text = std::string(utf8.substr(run.byteBegin, run.byteEnd - run.byteBegin));
        run.charBegin = begin;
        run.charEnd = end;
        run.level = levels[begin];
        run.direction =
            run.level % 2 == 1 ? TextDirection::RightToLeft : TextDirection::LeftToRight;
        run.script = scripts[begin];
        layout.runs.push_back(std::move(run));
        begin = end;
    }
    layout.visual = visualOrder(layout.runs);
    return layout;
}

std::vector<LineLayout> layoutText(std::string_view utf8, BaseDirection base) {
    std::vector<LineLayout> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = utf8.find('\n', start);
        lines.push_back(
            layoutLine(utf8.substr(start, newline == std::string_view::npos ? std::string_view::npos
                                                                            : newline - start),
                       base));
        if (newline == std::string_view::npos)
            break;
        // May equal the text's length, where substr() still gives an empty view: "a\n" yields "a"
        // and an empty line, and an empty text yields one empty line.
        start = newline + 1;
    }
    return lines;
}

}  // namespace ui

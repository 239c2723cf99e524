// The narrator's recordings: clip lists by name, and which list each voice key speaks.
//
// A list holds the variants of one sentence (one is picked at random each time), except
// `Player`, whose entry i names the seat at position i, `DeleteAfter`, whose entries are
// the card-loss sentences in the order of `card_loss_line`, and `Effect`, the sound
// effects by number. Clip names are sound keys (ui/asset_paths.h); an empty name plays
// nothing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace match_board {

struct NarratorClips {
    std::map<std::string, std::vector<std::string>, std::less<>> lists;
    std::vector<std::string> Effect;

    /// The list of that name; an empty list when there is none.
    const std::vector<std::string>& list(std::string_view name) const;
};

/// The list a key names when its sentence is spoken alone ("income" → "InCome").
std::optional<std::string_view> ListSpokenAlone(std::string_view key);
/// The list a key names when its sentence follows the seat ("coin2" → "Coin2").
std::optional<std::string_view> ListSpokenAfterSeat(std::string_view key);

/// Reads the manifest text: lines "<list>\t<sentence>", "#" lines and blank lines
/// skipped; the n-th line of a list (from 0) becomes the clip "narrator/<list>_<n>".
/// Lines without a tab are skipped.
NarratorClips ReadNarratorManifest(std::string_view manifest);

/// The manifest under the assets folder (sounds/narrator/lines.tsv) with the effect
/// clips "effect_3", "effect_5" to "effect_9"; only the effects when it cannot be read.
NarratorClips LoadNarratorClips(const std::string& assetRoot);

}  // namespace match_board

/*
 * Turns the narrator's manifest and voice keys into clip names. `LoadNarratorClips` reads the file
 * and hands its text to `ReadNarratorManifest`, which groups the clips by list name, then adds the
 * numbered effects. A speaker goes the other way: `ListSpokenAlone` or `ListSpokenAfterSeat` maps
 * a voice key to a list name, and `NarratorClips::list` gives that list's clips.
 */
#include "client/match_board/narrator_clips.h"

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

namespace match_board {

namespace {

using KeyToList = std::pair<std::string_view, std::string_view>;

constexpr std::array<KeyToList, 11> kSpokenAlone{{
    {"income", "InCome"},
    {"loading", "Loading"},
    {"invitechallenge", "InviteChallenge"},
    {"successfulChallenge", "SuccessfulChallenge"},
    {"failedChallenge", "FailedChallenge"},
    {"coin2NotAllow", "Coin2NotAllow"},
    {"safirChanged", "SafirChanged"},
    {"farmandeAcceptBaj", "FarmandeAcceptBaj"},
    {"acceptcrossplay", "AcceptCrossPlay"},
    {"beforeStrako", "BeforeStrako"},
    {"afterStrako", "AfterStrako"},
}};

constexpr std::array<KeyToList, 11> kSpokenAfterSeat{{
    {"coin1", "Coin1"},
    {"coin2", "Coin2"},
    {"coin2ok", "Coin2ok"},
    {"coin2Re", "Coin2Re"},
    {"accept", "Accept"},
    {"resultchallenge", "ResultChallenge"},
    {"bozorgzade", "Bozorgzade"},
    {"bozorgzadeok", "Bozorgzadeok"},
    {"killer", "Killer"},
    {"farmande", "Farmande"},
    {"safir", "Safir"},
}};

// A plain scan with an exact, case-sensitive comparison: "coin2Re" is found, "coin2re" is not. The
// views returned point to string literals, so they stay valid for the whole run.
template <std::size_t N>
std::optional<std::string_view> lookUp(const std::array<KeyToList, N>& table,
                                       std::string_view key) {
    for (const auto& [k, list] : table) {
        if (k == key)
            return list;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<std::string>& NarratorClips::list(std::string_view name) const {
    // Static, because the function returns a reference and a local empty list would be gone by
    // then.
    static const std::vector<std::string> kNone;
    const auto it = lists.find(name);
    return it == lists.end() ? kNone : it->second;
}

std::optional<std::string_view> ListSpokenAlone(std::string_view key) {
    return lookUp(kSpokenAlone, key);
}

std::optional<std::string_view> ListSpokenAfterSeat(std::string_view key) {
    return lookUp(kSpokenAfterSeat, key);
}

NarratorClips ReadNarratorManifest(std::string_view manifest) {
    NarratorClips clips;
    std::istringstream lines{std::string(manifest)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        // A tab in first place would give a list without a name, so such a line is skipped like
        // one without a tab.
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
            continue;
        const std::string name = line.substr(0, tab);
        auto& list = clips.lists[name];
        // The size is taken before the clip is added, so numbering starts at 0 for each list, even
        // when lists are mixed. The lines "Coin1", "Killer", "Coin1" give `narrator/Coin1_0`,
        // `narrator/Killer_0` and `narrator/Coin1_1`. The sentence after the tab is not kept, so
        // reordering a list's lines changes which recording each one means.
        list.push_back("narrator/" + name + "_" + std::to_string(list.size()));
    }
    return clips;
}

NarratorClips LoadNarratorClips(const std::string& assetRoot) {
    std::ifstream file(assetRoot + "/sounds/narrator/lines.tsv");
    std::stringstream text;
    text << file.rdbuf();
    NarratorClips clips = ReadNarratorManifest(text.str());
    // Ten entries let an effect's number be its index; 0, 1, 2 and 4 stay empty names.
    clips.Effect.assign(10, "");
    for (int number : {3, 5, 6, 7, 8, 9})
        clips.Effect[static_cast<std::size_t>(number)] = "effect_" + std::to_string(number);
    return clips;
}

}  // namespace match_board

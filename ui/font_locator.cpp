/*
 * Chooses one font file for Persian and one for Latin text. locateFonts() indexes the search root
 * once, by file name, and both picks use that index: a readable override wins, then the first
 * preferred name present. A failed search gives an empty path and a log line, not an error.
 */
#include "ui/font_locator.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>

#include "engine/log.h"

namespace ui {

namespace {

// Order is preference: an earlier name wins wherever its file lies.
constexpr std::array<std::string_view, 4> kPersianFiles = {
    "NotoNaskhArabic-Regular.ttf", "NotoNaskhArabicUI-Regular.ttf", "NotoSansArabic-Regular.ttf",
    "NotoSansArabicUI-Regular.ttf"};
constexpr std::array<std::string_view, 2> kLatinFiles = {"DejaVuSans.ttf", "NotoSans-Regular.ttf"};

bool readable(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return false;
    // Opening the file also catches one that exists but may not be read.
    return std::ifstream(path, std::ios::binary).good();
}

// File name -> the first path found with it (paths visited in sorted order, so the
// choice does not depend on the directory listing order).
std::map<std::string, std::string, std::less<>> indexFonts(const std::string& root) {
    std::map<std::string, std::string, std::less<>> found;
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(
        root, std::filesystem::directory_options::skip_permission_denied, ec);
    // A root that cannot be opened gives an empty index, so only overrides can then succeed.
    if (ec)
        return found;
    std::map<std::string, std::string> sorted;
    for (const auto end = std::filesystem::recursive_directory_iterator(); it != end;
         it.increment(ec)) {
        // A failed step ends the walk but keeps the files collected so far.
        if (ec)
            break;
        if (it->is_regular_file(ec))
            sorted.emplace(it->path().string(), it->path().filename().string());
    }
    // emplace() keeps the first entry for a name: with /a/DejaVuSans.ttf and /b/DejaVuSans.ttf the
    // index holds the one under /a.
    for (const auto& [path, name] : sorted)
        found.emplace(name, path);
    return found;
}

template <std::size_t N>
std::string pick(const std::string& override, const std::array<std::string_view, N>& names,
                 const std::map<std::string, std::string, std::less<>>& index,
                 std::string_view what) {
    if (!override.empty()) {
        if (readable(override))
            return override;
        engine::logLine("ui: the " + std::string(what) + " font " + override +
                        " cannot be read; searching for one");
    }
    for (std::string_view name : names) {
        if (auto it = index.find(name); it != index.end())
            return it->second;
    }
    engine::logLine("ui: no " + std::string(what) + " font found");
    return {};
}

}  // namespace

FontPaths locateFonts(const FontSettings& settings) {
    const auto index = indexFonts(settings.searchRoot);
    FontPaths paths;
    paths.persian = pick(settings.persianFont, kPersianFiles, index, "Persian");
    paths.latin = pick(settings.latinFont, kLatinFiles, index, "Latin");
    return paths;
}

}  // namespace ui

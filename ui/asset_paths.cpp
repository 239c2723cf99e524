/*
 * Turns asset keys into paths of existing files. Lookups go through resolveAsset(), which checks
 * the key before it touches the disk and then tries the extensions in order; the picture and sound
 * lookups supply the extensions and, for sounds, the folder.
 */
#include "ui/asset_paths.h"

#include <filesystem>

#ifndef CG_SOURCE_ASSET_DIR
#define CG_SOURCE_ASSET_DIR "assets"
#endif

namespace ui {

std::string defaultAssetRoot() {
    return CG_SOURCE_ASSET_DIR;
}

bool isSafeAssetKey(std::string_view key) {
    if (key.empty() || key.front() == '/')
        return false;
    for (char c : key) {
        // The cast keeps UTF-8 bytes from 0x80 up from reading as negative, and so as control
        // characters, where char is signed.
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "cards/" start becomes 6, the
    // size, and the empty last segment is refused.
    while (start <= key.size()) {
        const std::size_t slash = key.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? key.size() : slash;
        const std::string_view segment = key.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> resolveAsset(const std::string& root, std::string_view key,
                                        std::initializer_list<std::string_view> extensions) {
    if (!isSafeAssetKey(key))
        return std::nullopt;
    for (std::string_view extension : extensions) {
        std::string path = root + "/" + std::string(key) + std::string(extension);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> resolvePicture(const std::string& root, std::string_view key) {
    return resolveAsset(root, key, {".png", ".svg"});
}

std::optional<std::string> resolveSound(const std::string& root, std::string_view key) {
    if (!isSafeAssetKey(key))
        return std::nullopt;
    return resolveAsset(root, "sounds/" + std::string(key), {".wav", ".ogg"});
}

}  // namespace ui

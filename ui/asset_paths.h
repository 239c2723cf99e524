// Where pictures and sounds are found: files under the assets folder, named by key.
//
// A key is a relative path without extension, "/"-separated ("cards/back"). Keys may
// come from server data (a shop item's picture name), so a key that could leave the
// assets folder is refused rather than resolved.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

/// The assets folder of the source tree this program was built from.
std::string defaultAssetRoot();

/// True for a non-empty key of plain path segments: no leading "/", no "." or ".."
/// segment, no empty segment, no backslash and no control character.
bool isSafeAssetKey(std::string_view key);

/// The first existing file "<root>/<key><extension>" in the order of `extensions`, or
/// nullopt (also for an unsafe key).
std::optional<std::string> resolveAsset(const std::string& root, std::string_view key,
                                        std::initializer_list<std::string_view> extensions);

/// A picture: "<key>.png", else "<key>.svg".
std::optional<std::string> resolvePicture(const std::string& root, std::string_view key);

/// A sound: "sounds/<key>.wav", else "sounds/<key>.ogg".
std::optional<std::string> resolveSound(const std::string& root, std::string_view key);

}  // namespace ui

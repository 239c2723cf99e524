// The index guard of the lobby's pictures: a catalogue number at or beyond the end
// of its list (or below 0) shows entry 0, and an empty list shows no picture.
#pragma once

#include <string>
#include <vector>

namespace lobby {

inline std::string PictureAt(const std::vector<std::string>& pictures, long long index) {
    if (pictures.empty())
        return {};
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size())
        return pictures.front();
    return pictures[static_cast<std::size_t>(index)];
}

}  // namespace lobby

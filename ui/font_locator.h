// Finding the two fonts of the interface on the machine at run time.
//
// Persian runs are drawn with Noto Naskh Arabic (or Noto Sans Arabic) and Latin runs with
// DejaVu Sans, all from Debian's font packages; a setting may name other files.
#pragma once

#include <string>

namespace ui {

struct FontSettings {
    /// A font file for Arabic-script runs; empty, or a file that cannot be read, means
    /// search for one.
    std::string persianFont;
    /// A font file for Latin and common runs; same rule.
    std::string latinFont;
    /// The folder searched (with its subfolders) for the usual files.
    std::string searchRoot = "/usr/share/fonts";
};

struct FontPaths {
    std::string persian;  ///< empty when no font was found
    std::string latin;    ///< empty when no font was found
};

/// Picks the fonts: a readable override first, else the first of the preferred file names
/// found under the search root (Noto Naskh Arabic, then Noto Sans Arabic; DejaVu Sans,
/// then Noto Sans). Logs each font it could not find.
FontPaths locateFonts(const FontSettings& settings = {});

}  // namespace ui

// Helpers for the texts that users type, shared by the server and the clients.
#pragma once

#include <string>
#include <string_view>

class MyExtensions {
  public:
    /// `text` with every Persian digit (U+06F0 to U+06F9) replaced by its ASCII digit.
    /// Every other character stays, the Arabic-Indic digits (U+0660 to U+0669)
    /// included. Applied to phone numbers, SMS codes, invitation codes and gift codes
    /// before they are stored or compared.
    static std::string PersianToEnglish(std::string_view text);
};

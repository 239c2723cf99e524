// Helpers for the texts that users type, shared by the server and the clients.
#pragma once

#include <string>
#include <string_view>

class MyExtensions {
  public:
    /// `text` with every Persian digit (U+06F0 to U+06F9) and every Arabic-Indic
    /// digit (U+0660 to U+0669) replaced by its ASCII digit; every other character
    /// stays as it is. Phone keyboards type either set, and phone numbers, SMS codes
    /// and gift codes are compared in ASCII digits.
    static std::string PersianToEnglish(std::string_view text);
};

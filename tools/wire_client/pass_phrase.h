// Where the tools find the pass phrase: a settings file's "passPhrase", or else an
// environment variable. The phrase itself is never printed.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "protocol/server_data.h"

namespace tools {

struct PassPhraseSource {
    std::string configFile;  // empty: the environment
    std::string variable = "CARDGAME_PASS_PHRASE";
};

/// The phrase, with the settings file's record when one was read; nothing (after
/// telling `err` where it was looked for, prefixed by `program`) when it is missing.
std::optional<std::string> ReadPassPhrase(const PassPhraseSource& source, const char* program,
                                          std::ostream& err,
                                          std::optional<protocol::ServerData>* settings = nullptr);

}  // namespace tools

/*
 * Gets the pass phrase from exactly one source: the settings file when one is named, otherwise the
 * environment variable. There is no fallback between them, so a file that fails to load or has no
 * phrase gives nothing, with the cause written to err.
 */
#include "tools/wire_client/pass_phrase.h"

#include <cstdlib>

namespace tools {

std::optional<std::string> ReadPassPhrase(const PassPhraseSource& source, const char* program,
                                          std::ostream& err,
                                          std::optional<protocol::ServerData>* settings) {
    if (source.configFile.empty()) {
        const char* value = std::getenv(source.variable.c_str());
        if (value == nullptr) {
            err << program << ": no pass phrase: $" << source.variable << " is not set\n";
            return std::nullopt;
        }
        return std::string(value);
    }
    std::string error;
    auto loaded = protocol::LoadServerData(source.configFile, error);
    if (!loaded) {
        err << program << ": " << error << "\n";
        return std::nullopt;
    }
    if (loaded->passPhrase.empty()) {
        err << program << ": settings file " << source.configFile
            << " has no \"passPhrase\" text\n";
        return std::nullopt;
    }
    // Copied out first, because the move below takes the record's contents.
    std::string phrase = loaded->passPhrase;
    if (settings != nullptr)
        *settings = std::move(loaded);
    return phrase;
}

}  // namespace tools

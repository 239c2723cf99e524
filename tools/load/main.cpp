// cg_load: puts a running server under load and prints one JSON line per run (see
// load_options.h for the scenarios and the README for running it against a server
// pinned to one core).
#include <fstream>
#include <iostream>

#include "protocol/cipher.h"
#include "tools/command_line/command_line.h"
#include "tools/load/load_options.h"
#include "tools/load/load_run.h"
#include "tools/wire_client/pass_phrase.h"

int main(int argc, char** argv) {
    tools::load::LoadOptions options;
    if (const auto exitCode = command_line::ParseMain(argc, argv, "cg_load",
                                                      &tools::load::DescribeLoadOptions, options))
        return *exitCode;
    const auto phrase = tools::ReadPassPhrase({options.configFile, options.passPhraseVariable},
                                              "cg_load", std::cerr);
    if (!phrase)
        return command_line::kBadCommandLine;
    protocol::data::SetPassPhrase(*phrase);

    const std::string line = tools::load::RunLoad(options).dump();
    std::cout << line << std::endl;
    if (!options.out.empty())
        std::ofstream(options.out, std::ios::app) << line << "\n";
    return line.find("\"error\"") == std::string::npos ? 0 : 1;
}

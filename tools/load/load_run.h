// A whole load run: the connections, the phases its scenario needs, the server's
// CPU and memory across the measured phase, and the report as one JSON object.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/load/load_options.h"

namespace tools::load {

/// Runs the scenario against the server; the pass phrase must be set already.
nlohmann::json RunLoad(const LoadOptions& options);

}  // namespace tools::load

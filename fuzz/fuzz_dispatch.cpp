// The dispatcher fed arbitrary texts on a live in-process server: no text may end,
// wedge or corrupt the process.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/support/server_harness.h"

namespace {

struct LiveServer {
    testing_support::ServerHarness server;
    std::unique_ptr<testing_support::TestClient> client = server.connect();
    LiveServer() { server.frames(1); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LiveServer live;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto connection = live.server.host->m_connectionDetailes.at(0);
    live.server.host->onGet_DataFromClient(text, connection);
    live.server.frames(1);
    live.client->receive();
    return 0;
}

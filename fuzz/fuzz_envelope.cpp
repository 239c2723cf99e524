// The envelope reader: any bytes as JSON text. Whatever reads as an envelope must
// write back to a text that reads as the same envelope, and the writer must be
// stable on its own output.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/envelope.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto message = protocol::ReadEnvelope(text);
    if (!message) {
        return 0;
    }
    const std::string written = protocol::WriteEnvelope(*message);
    const auto reread = protocol::ReadEnvelope(written);
    Require(reread.has_value() && *reread == *message);
    Require(protocol::WriteEnvelope(*reread) == written);
    return 0;
}

// Frame reading: any bytes as a received payload, at both capacities and through
// the server's whole client-payload path. Checks that a read text is never partial
// and that cutting keeps UTF-8 whole.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "protocol/fixed_string.h"
#include "protocol/wire.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void CheckReadAt(std::span<const std::uint8_t> payload, std::size_t limit) {
    const std::string text = protocol::ReadFixedString(payload, limit);
    const std::size_t count = protocol::PeekFixedStringCount(payload);
    if (!text.empty()) {
        Require(text.size() == count && count <= limit && payload.size() >= 2 + count);
        Require(text.compare(0, text.size(), reinterpret_cast<const char*>(payload.data()) + 2,
                             count) == 0);
    }
    // What a writer frames, a reader of the same capacity reads back whole.
    const auto framed = protocol::WriteFixedString(text, limit);
    Require(protocol::ReadFixedString(framed, limit) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::span<const std::uint8_t> payload(bytes, size);
    CheckReadAt(payload, protocol::kCapacity512Limit);
    CheckReadAt(payload, protocol::kCapacity4096Limit);

    const std::string_view raw(reinterpret_cast<const char*>(bytes), size);
    if (protocol::IsValidUtf8(raw)) {
        for (const std::size_t limit : {std::size_t{0}, size / 2, size - (size > 0 ? 1 : 0)}) {
            const std::string_view cut = protocol::CutAtCharBoundary(raw, limit);
            Require(cut.size() <= limit && protocol::IsValidUtf8(cut));
        }
    }

    if (const auto message = protocol::DecodeClientPayload(payload)) {
        Require(!message->data || protocol::IsValidUtf8(*message->data));
    }
    return 0;
}

#include "protocol/wire.h"

#include <string>

#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/message_codes.h"

namespace protocol {

std::vector<std::uint8_t> EncodeServerMessage(const Net_Message& message) {
    return WriteFixedString(data::MD5Encryption(WriteEnvelope(message)), kCapacity4096Limit);
}

bool FitsServerFrame(const Net_Message& message) {
    // TripleDES pads to whole 8-byte blocks (a whole block when already aligned);
    // Base64 writes 4 characters per 3 bytes, the last group padded.
    constexpr std::size_t kBlock = 8;
    const std::size_t cipherBytes = (WriteEnvelope(message).size() / kBlock + 1) * kBlock;
    const std::size_t base64Bytes = (cipherBytes + 2) / 3 * 4;
    return base64Bytes <= kCapacity4096Limit;
}

std::vector<std::uint8_t> EncodeClientMessage(const Net_Message& message, std::size_t limit) {
    return WriteFixedString(WriteEnvelope(message), limit);
}

std::optional<Net_Message> DecodeServerPayload(std::span<const std::uint8_t> payload) {
    const std::string cipherText = ReadFixedString(payload, kCapacity4096Limit);
    if (cipherText.empty()) {
        return std::nullopt;
    }
    const auto text = data::MD5Decryption(cipherText);
    if (!text) {
        return std::nullopt;
    }
    return ReadEnvelope(*text);
}

std::optional<Net_Message> DecodeClientPayload(std::span<const std::uint8_t> payload) {
    // Only the player's error report may be longer than the usual 509 bytes; any
    // other long text reads at the usual limit, i.e. as nothing.
    const bool longText = PeekFixedStringCount(payload) > kCapacity512Limit;
    const std::string text =
        ReadFixedString(payload, longText ? kCapacity4096Limit : kCapacity512Limit);
    if (!IsValidUtf8(text)) {
        return std::nullopt;
    }
    auto message = ReadEnvelope(text);
    if (message && longText && message->oprator != code(NetMsg_Main::ReportBug)) {
        return std::nullopt;
    }
    return message;
}

}  // namespace protocol

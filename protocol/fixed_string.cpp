#include "protocol/fixed_string.h"

namespace protocol {
namespace {

constexpr std::size_t kCountBytes = 2;

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

}  // namespace

std::string_view CutAtCharBoundary(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // The byte just past the cut starts the first character that is left out. When it
    // is a continuation byte, its character began inside the kept part: step back to
    // that character's lead byte so it goes whole. A UTF-8 character has at most three
    // continuation bytes; a longer run is not UTF-8 and is cut where it stands.
    std::size_t cut = maxBytes;
    for (int stepsBack = 0; stepsBack < 3 && cut > 0; ++stepsBack) {
        if (!IsContinuationByte(static_cast<unsigned char>(text[cut]))) {
            break;
        }
        --cut;
    }
    if (IsContinuationByte(static_cast<unsigned char>(text[cut]))) {
        cut = maxBytes;
    }
    return text.substr(0, cut);
}

std::vector<std::uint8_t> WriteFixedString(std::string_view text, std::size_t limit) {
    // The count field holds 16 bits, whatever limit a caller asks for.
    const std::string_view kept = CutAtCharBoundary(text, limit < 0xFFFFU ? limit : 0xFFFFU);
    std::vector<std::uint8_t> payload;
    payload.reserve(kCountBytes + kept.size());
    payload.push_back(static_cast<std::uint8_t>(kept.size() & 0xFFU));
    payload.push_back(static_cast<std::uint8_t>((kept.size() >> 8) & 0xFFU));
    payload.insert(payload.end(), kept.begin(), kept.end());
    return payload;
}

std::size_t PeekFixedStringCount(std::span<const std::uint8_t> payload) {
    if (payload.size() < kCountBytes) {
        return 0;
    }
    return static_cast<std::size_t>(payload[0]) | (static_cast<std::size_t>(payload[1]) << 8);
}

std::string ReadFixedString(std::span<const std::uint8_t> payload, std::size_t limit) {
    if (payload.size() < kCountBytes) {
        return {};
    }
    const std::size_t count = PeekFixedStringCount(payload);
    // Never a partial text: a count the reader does not allow, or one the payload
    // cannot back, yields nothing at all.
    if (count > limit || count > payload.size() - kCountBytes) {
        return {};
    }
    const auto text = payload.subspan(kCountBytes, count);
    return std::string(text.begin(), text.end());
}

bool IsValidUtf8(std::string_view text) {
    // Well-formed sequences as the Unicode standard tables them: the second byte's
    // range is narrowed after E0, ED, F0 and F4 to exclude overlongs, surrogates and
    // values past U+10FFFF; C0, C1 and F5-FF never occur.
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80U) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char secondLow = 0x80U;
        unsigned char secondHigh = 0xBFU;
        if (lead >= 0xC2U && lead <= 0xDFU) {
            length = 2;
        } else if (lead >= 0xE0U && lead <= 0xEFU) {
            length = 3;
            if (lead == 0xE0U) {
                secondLow = 0xA0U;
            } else if (lead == 0xEDU) {
                secondHigh = 0x9FU;
            }
        } else if (lead >= 0xF0U && lead <= 0xF4U) {
            length = 4;
            if (lead == 0xF0U) {
                secondLow = 0x90U;
            } else if (lead == 0xF4U) {
                secondHigh = 0x8FU;
            }
        } else {
            return false;
        }
        if (size - i < length) {
            return false;
        }
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < secondLow || second > secondHigh) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (!IsContinuationByte(static_cast<unsigned char>(text[i + k]))) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace protocol

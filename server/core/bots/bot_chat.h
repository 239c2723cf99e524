// What a bot says after a claim, a block or a challenge: one time in two nothing,
// else a chat line, a VIP chat line or a sticker with one chance in six each. The
// server sends numbers only; the clients hold the lists they index.
#pragma once

#include "server/core/layer.h"

#include <optional>

#include "engine/random.h"
#include "server/core/rooms/chat_relay.h"

namespace server {

struct ChatChoice {
    int index;
    ChatKind kind;

    bool operator==(const ChatChoice&) const = default;
};

/// The chat-line numbers a situation type draws from, both ends included.
struct ChatLineRange {
    int first;
    int last;
};
ChatLineRange ChatLinesOfType(int type);

/// The stickers are numbered 0 to this.
inline constexpr int kLastSticker = 11;

/// One draw from 1 to 6 (3 a line, 4 a VIP line, 5 a sticker), then the number.
std::optional<ChatChoice> ChooseChat(int type, engine::Random& random);

}  // namespace server

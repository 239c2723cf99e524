/*
 * Picks what a bot says: the situation type fixes a range of line numbers, a first draw chooses
 * silence or a kind of chat, and a second draw chooses the number.
 */
#include "server/core/bots/bot_chat.h"

#include "server/core/bots/bot_request.h"

namespace server {

ChatLineRange ChatLinesOfType(int type) {
    switch (type) {
        case 1:
            return {0, 3};
        case 2:
            return {4, 5};
        case 3:
            return {6, 7};
        case 4:
            return {11, 12};
        case 5:
            return {8, 10};
        case 6:
            return {13, 17};
        case 7:
            return {18, 19};
        default:
            return {0, 0};
    }
}

std::optional<ChatChoice> ChooseChat(int type, engine::Random& random) {
    const ChatLineRange lines = ChatLinesOfType(type);
    // Draws 1, 2 and 6 say nothing. Type 5 with a draw of 3 gives a line from 8 to 10, while a
    // sticker ignores the type.
    switch (DrawBetween(random, 1, 6)) {
        case 3:
            return ChatChoice{DrawBetween(random, lines.first, lines.last), ChatKind::Line};
        case 4:
            return ChatChoice{DrawBetween(random, lines.first, lines.last), ChatKind::VipLine};
        case 5:
            return ChatChoice{DrawBetween(random, 0, kLastSticker), ChatKind::Sticker};
        default:
            return std::nullopt;
    }
}

}  // namespace server

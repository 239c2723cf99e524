// The relay of chat lines and stickers (code 38) to the players of a room.
//
// A player's request and a computer-controlled player's chat both end in
// `RelayConnectionLog`, so every seat sees the two the same way.
#pragma once

#include "server/core/layer.h"

#include <optional>
#include <string>

namespace server {

class ServerHost;
struct RoomData;
struct InRoomUserData;

/// What a chat event shows: the kinds the clients know.
enum class ChatKind : int { Sticker = 0, Line = 1, VipLine = 2 };

/// The kind written as decimal text, when it is one of the three.
std::optional<ChatKind> ParseChatKind(const std::string& text);

/// Code 38 "senderId,index,kind" to every seat of `room` still in play whose account
/// is online, the sender's own included. `sender` is the seat that speaks; it may be
/// out of play (it then hears nothing back).
void RelayConnectionLog(ServerHost& host, const RoomData& room, const InRoomUserData& sender,
                        int index, ChatKind kind);

}  // namespace server

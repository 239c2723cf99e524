// The packed game state: the whole room as one text, sent with every game message.
//
//   roomId|seat$seat$...|deck|faceUp|bank|turn|status|assign|challenger|lastTurner|lostHand|expiry
//   seat = id;name;coins;hand;seatStatus;avatar;cardBack;cardFace;matchXp;True|False
//
// The text is built whole, exactly as the match client reads it, and then masked once
// per recipient (`MaskGameText`): hidden cards are replaced by `protocol::kHiddenCardId`.
// The deal text (rooms/deal_text.h) has the same first six fields and nine-field seats,
// so one mask serves both.
#pragma once

#include "server/core/layer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "server/core/rooms/room_data.h"

namespace server {

/// What a seat record shows of the player's profile values, read at every build.
struct SeatLooks {
    int activeBackCart = 0;
    int activeModelCart = 0;
    int activeEnvironment = 0;
};
using LooksOfUser = std::function<SeatLooks(const std::string& userId)>;

/// A player's name as it may stand in a game text: the separators of the texts the
/// server builds ("," "|" "$" ";") are replaced by blanks, so no name can shift a field.
std::string NameForGameText(std::string_view name);

/// The first eight fields of a seat record, the same in the packed state and in the
/// deal text: id;name;coins;hand;seatStatus;avatar;cardBack;cardFace.
std::string SeatRecordHead(const InRoomUserData& seat, const SeatLooks& looks);

/// The packed game state of `room` with `expiry` (Unix seconds, 32-bit) in field 11 and
/// the room's `deleteCarts` in field 10. Pure: it changes nothing.
std::string BuildPackedGameState(const RoomData& room, const LooksOfUser& looks,
                                 std::int32_t expiry);

/// The copy of a game text (packed state or deal text) that the seat `viewerId` may
/// see: its own hand in clear, every other hand and the deck masked card by card,
/// except the first `openDeckCards` cards of the deck (those its own exchange offers
/// it). Face-up cards and the lost hand of field 10 are public and stay as they are.
std::string MaskGameText(std::string_view text, std::string_view viewerId, int openDeckCards = 0);

}  // namespace server

/*
 * Turns a room into one delimited text and later hides cards in a copy of it. The builder writes
 * each hand and the deck in clear, so its result has to pass through the mask before a player gets
 * it. The mask knows nothing of the room: it splits the text again and finds hands and deck by
 * position alone. The order in which the builder appends fields is therefore a contract between
 * the two halves.
 */
#include "server/core/match/packed_state.h"

#include <algorithm>
#include <vector>

#include "protocol/fields.h"
#include "protocol/hidden_card.h"

namespace server {
namespace {

// Zero-based positions, the first two among the '|' fields and the last two among the ';' fields
// of a seat. They must move together with the append order in BuildPackedGameState and
// SeatRecordHead, or the mask would cover the wrong field and leave cards readable.
constexpr std::size_t kSeatsField = 1;
constexpr std::size_t kDeckField = 2;
constexpr std::size_t kSeatIdField = 0;
constexpr std::size_t kSeatHandField = 3;

std::string SeatRecord(const InRoomUserData& seat, const SeatLooks& looks) {
    std::string text = SeatRecordHead(seat, looks);
    text += ';' + std::to_string(seat.xp);
    text += seat.isConnect ? ";True" : ";False";
    return text;
}

/// A card list with every card after the first `open` ones replaced by the marker.
std::string MaskCards(std::string_view cards, int open) {
    if (cards.empty())
        return {};
    std::vector<std::string> ids = protocol::SplitFields(cards, ',');
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Counts from the front: with `open` 1, "7,12,3" keeps 7 and hides the other two. The
        // number of cards stays visible, and an empty entry stays empty rather than becoming a
        // hidden card.
        if (static_cast<int>(i) >= open && !ids[i].empty())
            ids[i] = std::string(protocol::kHiddenCardId);
    }
    return protocol::JoinFields(ids);
}

}  // namespace

std::string SeatRecordHead(const InRoomUserData& seat, const SeatLooks& looks) {
    std::string text = seat.id;
    // A raw ';' in the name would push the hand from position 3 to 4, past the mask.
    text += ';' + NameForGameText(seat.username);
    text += ';' + std::to_string(seat.coin);
    text += ';' + seat.cardInHand.value_or("");
    text += ';' + std::to_string(seat.isDead);
    text += ';' + std::to_string(seat.activeBanner);
    text += ';' + std::to_string(looks.activeBackCart);
    text += ';' + std::to_string(looks.activeModelCart);
    return text;
}

std::string NameForGameText(std::string_view name) {
    std::string out(name);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == ',' || c == '|' || c == '$' || c == ';'; },
        ' ');
    return out;
}

std::string BuildPackedGameState(const RoomData& room, const LooksOfUser& looks,
                                 std::int32_t expiry) {
    std::string text = room.id + '|';
    // A room without seats still leaves an empty field here, so the deck stays at position 2.
    for (std::size_t i = 0; i < room.inRoomUserDatas.size(); ++i) {
        const InRoomUserData& seat = room.inRoomUserDatas[i];
        if (i > 0)
            text += '$';
        // Without a lookup function the looks are all zero.
        text += SeatRecord(seat, looks ? looks(seat.id) : SeatLooks{});
    }
    text += '|' + room.backCart.value_or("");
    text += '|' + room.faceCart.value_or("");
    text += '|' + std::to_string(room.coins);
    text += '|' + std::to_string(room.userTurn);
    text += '|' + std::to_string(room.status);
    text += '|' + room.userAssign.value_or("");
    text += '|' + room.userChallenger.value_or("");
    text += '|' + room.userLastTurnerId.value_or("");
    text += '|' + room.deleteCarts;
    text += '|' + std::to_string(expiry);
    return text;
}

std::string MaskGameText(std::string_view text, std::string_view viewerId, int openDeckCards) {
    std::vector<std::string> fields = protocol::SplitFields(text, '|');
    if (fields.size() <= kDeckField)
        return std::string(text);
    std::vector<std::string> seats = protocol::SplitFields(fields[kSeatsField], '$');
    for (std::string& record : seats) {
        std::vector<std::string> seat = protocol::SplitFields(record, ';');
        if (seat.size() <= kSeatHandField || seat[kSeatIdField] == viewerId)
            continue;
        seat[kSeatHandField] = MaskCards(seat[kSeatHandField], 0);
        record = protocol::JoinFields(seat, ';');
    }
    fields[kSeatsField] = protocol::JoinFields(seats, '$');
    fields[kDeckField] = MaskCards(fields[kDeckField], std::max(openDeckCards, 0));
    return protocol::JoinFields(fields, '|');
}

}  // namespace server

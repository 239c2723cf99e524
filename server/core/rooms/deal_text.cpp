/*
 * Joins the room's fields with '|' and its seats with '$', looking up each seat's profile values
 * in the store on every build, so a room of five seats costs five lookups. The room itself is only
 * read.
 */
#include "server/core/rooms/deal_text.h"

#include "server/services/storage/mongo.h"

namespace server {
namespace {

std::string SeatRecord(const InRoomUserData& seat, Mongo& db) {
    const SeatLooks looks = StoredSeatLooks(db, seat.id);
    return SeatRecordHead(seat, looks) + ';' + std::to_string(looks.activeEnvironment);
}

}  // namespace

SeatLooks StoredSeatLooks(Mongo& db, const std::string& userId) {
    const Model_Values values = db.FindValueWithId(userId).value_or(Model_Values{});
    return SeatLooks{values.activeBackCart, values.activeModelCart, values.activeEnvironment};
}

std::string BuildDealText(const RoomData& room, Mongo& db) {
    std::string text = room.id;
    text += '|';
    for (std::size_t i = 0; i < room.inRoomUserDatas.size(); ++i) {
        if (i > 0)
            text += '$';
        text += SeatRecord(room.inRoomUserDatas[i], db);
    }
    // An absent deck or face-up pile becomes an empty field, so the later fields keep their
    // positions.
    text += '|' + room.backCart.value_or("");
    text += '|' + room.faceCart.value_or("");
    text += '|' + std::to_string(room.coins);
    text += '|' + std::to_string(room.userTurn);
    text += "|100|0|0|0|0|0";
    return text;
}

}  // namespace server

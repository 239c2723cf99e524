#include "server/core/rooms/deal_text.h"

#include "server/services/storage/mongo.h"

namespace server {
namespace {

std::string SeatRecord(const InRoomUserData& seat, Mongo& db) {
    const Model_Values values = db.FindValueWithId(seat.id).value_or(Model_Values{});
    std::string text;
    text += seat.id;
    text += ';' + seat.username;
    text += ';' + std::to_string(seat.coin);
    text += ';' + seat.cardInHand.value_or("");
    text += ';' + std::to_string(seat.isDead);
    text += ';' + std::to_string(seat.activeBanner);
    text += ';' + std::to_string(values.activeBackCart);
    text += ';' + std::to_string(values.activeModelCart);
    text += ';' + std::to_string(values.activeEnvironment);
    return text;
}

}  // namespace

std::string BuildDealText(const RoomData& room, Mongo& db) {
    std::string text = room.id;
    text += '|';
    for (std::size_t i = 0; i < room.inRoomUserDatas.size(); ++i) {
        if (i > 0)
            text += '$';
        text += SeatRecord(room.inRoomUserDatas[i], db);
    }
    text += '|' + room.backCart.value_or("");
    text += '|' + room.faceCart.value_or("");
    text += '|' + std::to_string(room.coins);
    text += '|' + std::to_string(room.userTurn);
    text += "|100|0|0|0|0|0";
    return text;
}

}  // namespace server

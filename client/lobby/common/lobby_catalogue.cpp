/*
 * Gives the client state its built-in lists before the lobby scenes draw from them. Each list is
 * guarded by its own check, so a partly filled state receives just what it lacks and a repeated
 * call changes nothing.
 */
#include "client/lobby/common/lobby_catalogue.h"

#include "protocol/room_types.h"

namespace lobby {

namespace {

// The seed's arrays count from 0 and the record's fields from 1: cups[0] goes to _1thCup, coins[2]
// to _3thCoin.
client::TypeStruct roomType(const protocol::RoomTypeSeed& seed) {
    client::TypeStruct t;
    t.id = seed.id;
    t.nameType = seed.name;
    t.entryCoin = seed.entryCoin;
    t.isVip = seed.isVip;
    t._1thCup = seed.cups[0];
    t._2thCup = seed.cups[1];
    t._3thCup = seed.cups[2];
    t._1thCoin = seed.coins[0];
    t._2thCoin = seed.coins[1];
    t._3thCoin = seed.coins[2];
    return t;
}

}  // namespace

void FillLobbyCatalogue(client::ClientState& state) {
    if (state.types.empty()) {
        // The server's own room types, card i showing id i: the VIP room in the middle.
        for (const protocol::RoomTypeSeed& seed : protocol::SeedRoomTypes()) {
            // The friend room type is left out because the room choice picks entries by position,
            // and an extra entry would get a card.
            if (seed.id != protocol::kFriendRoomTypeId)
                state.types.push_back(roomType(seed));
        }
    }
    if (state.enList.empty()) {
        // Ids equal positions here, so keep both in step when adding an entry.
        state.enList = {{0, "کلاسیک", "ui/env_0", true},
                        {1, "جنگل", "ui/env_1", false},
                        {2, "صحرا", "ui/env_2", false},
                        {3, "دریا", "ui/env_3", false}};
    }
    if (state.backCarts.empty()) {
        state.backCarts = {{0, "ساده", "cards/back_0"},  {1, "جهنمی", "cards/back_1"},
                           {2, "طلایی", "cards/back_2"}, {3, "مرگ", "cards/back_3"},
                           {4, "مار", "cards/back_4"},   {5, "یخی", "cards/back_5"}};
    }
    // Once the account has marked its stickers the list is no longer empty, so a later call leaves
    // those marks alone.
    if (state.sticker.empty()) {
        // Sticker number N (its 1-based position) is the one with id N.
        for (int id = 1; id <= 12; ++id)
            state.sticker.push_back({id, false});
    }
    if (state.avatarImg.empty()) {
        for (int i = 0; i < 8; ++i)
            state.avatarImg.push_back("ui/avatar_" + std::to_string(i));
    }
    if (state.advise.empty()) {
        state.advise = {
            "سکه‌های خود را برای اتاق‌های بالاتر نگه "
            "دارید.",
            "هر روز جایزه روزانه را دریافت کنید.", "گردونه شانس هر شش ساعت یک بار رایگان است.",
            "با دعوت دوستان جایزه بگیرید."};
    }
    if (state.rankImg.empty()) {
        // Ten pictures match the rank indexes 0 to 9 of LevelHelper: 75 cups give index 2 and so
        // "ui/rank_2".
        for (int i = 0; i < 10; ++i)
            state.rankImg.push_back("ui/rank_" + std::to_string(i));
    }
    if (state.FrontCarts.empty())
        state.FrontCarts = {{0, "ساده", "cards/bozorgzade"}, {1, "درباری", "cards/shahdokht"}};
    // 0 counts as not set; any other price already held stays.
    if (state.priceChaneName == 0)
        state.priceChaneName = 100;  // the client's copy of the server's price
    // Creates five default slots, so indexes 0 to 4 exist before anyone is seated.
    if (state.inRoomUserData.empty())
        state.inRoomUserData.resize(5);
}

}  // namespace lobby

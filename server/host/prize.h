// `Prize`: one step of the referral prize ladder, and the kinds of prize.
#pragma once

#include "server/host/layer.h"

#include <vector>

/// The kind of a referral prize (`Prize::type`).
enum class TypeOfPrize : int {
    coins = 1,        // `value` coins
    vipDays = 2,      // `value` VIP days
    sticker = 3,      // sticker id `value`, kept with the owned stickers
    avatar = 4,       // avatar id `value`, kept with the owned avatars
    backCart = 5,     // card back id `value`
    environment = 6,  // table environment id `value`
};

/// Step n of the ladder (counted from 0) goes to an inviter whose count of invited
/// players moves from n to n + 1.
struct Prize {
    int type = 0;  // a `TypeOfPrize`; any other number gives nothing
    int value = 0;
    bool operator==(const Prize&) const = default;
};

using PrizeList = std::vector<Prize>;

// The coin ledger: one line per change of coins, grant of VIP days or prize item.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// The reason of a ledger line, stored as a 32-bit number. Numbers not listed are
/// never written; a stored one still reads back as its number.
enum class TypeOfCoinBlance : int {
    unkNown = 0,
    increseCoinWinGame = 1,
    increseCoinWin2ThGame = 2,
    increseCoinWheelFree = 5,
    increseCoinBySupportCenter = 7,
    increseCoinGiftOtherWay = 8,
    increseVipWheelFree = 11,
    increseVipBySupportCenter = 13,
    decreaseCanselGameParty = 14,
    decreaseInComeGameParty = 15,
    decreaseUseCoinForChangeName = 16,
    decreaseUseCoinForBuyItemPaymentShopEn = 17,
    decreaseUseCoinForBuyItemPaymentShopBackCart = 18,
    decreaseUseCoinForBuyItemPaymentShopModelCart = 19,
    decreaseUseCoinForBuyItemPaymentShopSticker = 20,
    increseCoinBySupportCenterAfterServerNeedReset = 21,
    increseCoinByGiftCode = 22,
    increseCoinByReferral = 23,
    increseVipByReferrall = 24,
    addStickerByReferrall = 25,
    addAvatarByReferrall = 26,
    addBackCartByReferrall = 27,
    addEnByReferrall = 28,
    installWithReferrall = 29,
    increseCoinByDaily = 30,
    increseVipByDaily = 31,
    addStickerByDaily = 32,
    addAvatarByDaily = 33,
    addBackCartByDaily = 34,
    /// The starting coins of a player's new account (`ServerData.startCoinGame`).
    increseCoinBySignUp = 35,
};

/// "1-userblance": one ledger line.
struct Model_UserBlanceCoin {
    std::optional<std::string> userID;
    int oldValue = 0;  // coin lines: the balance before; other lines: 0
    int newValue = 0;  // coin lines: the balance plus the amount; other lines: the amount
    TypeOfCoinBlance type = TypeOfCoinBlance::unkNown;
    std::optional<std::string> time;  // Unix seconds (text) when the line was written
};

void to_json(nlohmann::json& document, const Model_UserBlanceCoin& record);
void from_json(const nlohmann::json& document, Model_UserBlanceCoin& record);

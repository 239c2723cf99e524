// The server's own records: the live switches, the room types and the login codes.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "server/models/record_fields.h"

/// "0-ServerInformations": the live settings; the first document is the one that counts.
struct Model_ServerInformations {
    std::optional<std::string> gameActiveVersion;        // lowest client version allowed
    std::optional<std::string> updateLink;               // update link for every store but one
    std::optional<std::string> updateLinkBazaar;         // update link for the "cafebazaar" store
    std::optional<record_fields::Rows> slides;           // lobby slides, one row each
    std::optional<record_fields::Rows> offers;           // special offers
    std::optional<record_fields::Rows> itemPaymentShop;  // coin and VIP packs
    std::optional<std::string> apiToken;                 // the administrators' token
    int canPlay = 0;                                     // 1 = matchmaking open
    std::optional<std::string> linkTutorial;
    std::optional<std::string> canWheelp;         // lucky-wheel switch text
    std::optional<std::string> canCreatFakeRoom;  // read by nothing that runs
    int chanceBot = 0;                            // 1 in chanceBot per tick seats a bot
    std::optional<std::string> canRate;           // rate-the-app switch text
    int canNotifBack = 0;                         // never read
    std::optional<std::string> canDailyGift;      // daily-gift switch text
};

/// "0-Types": a room type with its entry fee and rewards; `id` is the document id.
struct Model_Types {
    int id = 0;  // room type number
    std::optional<std::string> name;
    int entryCoin = 0;
    int isVip = 0;  // 1 = only VIP users may enter
    int _1thCup = 0;
    int _2thCup = 0;
    int _3thCup = 0;  // negative values subtract
    int _1thCoin = 0;
    int _2thCoin = 0;
    int _3thCoin = 0;
};

/// "0-Sms": one login code waiting for its phone.
struct Model_SmsCode {
    std::optional<std::string> phoneNumber;  // ASCII digits
    std::optional<std::string> code;         // 4 decimal digits
    std::optional<std::string> time;         // Unix seconds (text) when the code stops being valid
    int wrongTries = 0;  // wrong codes tried against this one; absent in older records (0)
};

void to_json(nlohmann::json& document, const Model_ServerInformations& record);
void from_json(const nlohmann::json& document, Model_ServerInformations& record);
void to_json(nlohmann::json& document, const Model_Types& record);
void from_json(const nlohmann::json& document, Model_Types& record);
void to_json(nlohmann::json& document, const Model_SmsCode& record);
void from_json(const nlohmann::json& document, Model_SmsCode& record);

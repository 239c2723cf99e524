// The four records of one account. They share the account's 8-digit user id as
// their document id (`id`, stored as `_id`), and every path that creates an
// account creates all four.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// "1-UserAccount": identity, online mark and the numbers shown with the name.
struct Model_UserAccount {
    std::optional<std::string> id;           // user id, 8 decimal digits
    int internalId = -1;                     // internal id of the open connection; -1 offline
    std::optional<std::string> deviceId;     // device id of the last login
    std::optional<std::string> userName;     // display name
    std::optional<std::string> phoneNumber;  // login phone, ASCII digits
    int activeBanner = 0;                    // avatar in use
    int cup = 0;                             // total cups
    int xp = 0;                              // experience points
    int kda = 0;  // 1 once the stored phone was converted to ASCII digits
};

/// "1-Financials": the account's money.
struct Model_Financials {
    std::optional<std::string> id;
    int coin = 0;                          // balance; may go below 0
    int activeVip = 0;                     // 1 while VIP runs
    std::optional<std::string> dateVip;    // Unix seconds (text) when VIP ends, or "0"
    std::optional<std::string> dateWheel;  // Unix seconds (text) of the next free spin, or "0"
    std::optional<std::string> refCode;    // the inviting user's id; "" when none
    int refCounter = 0;                    // invitations counted so far
    int activatedRef = 0;                  // 1 once this user's own invitation was counted
};

/// "1-Statistics": logins and results.
struct Model_Statistics {
    std::optional<std::string> id;
    std::optional<std::string> lastLoginDate;  // server-local date-time text of the last login
    int totalLoginCount = 0;                   // logins, the sign-up counted
    int wins = 0;
    int loses = 0;
    std::optional<std::string> fireBaseToken;  // push-messaging token of the device
};

/// "1-Values": profile values, cosmetics and the computer-player marks.
struct Model_Values {
    std::optional<std::string> id;
    int cupWeek = 0;
    int cupMonth = 0;
    int activeModelCart = 0;
    int activeBackCart = 0;
    int activeEnvironment = 0;
    std::vector<int> boughtSticker;
    std::vector<int> boughtModelCart;
    std::vector<int> boughtBackCart;
    std::vector<int> boughtBanner;
    std::vector<int> boughtEnvironment;
    int isCpu = 0;      // 1 for a computer-controlled player's account
    int inGame = 0;     // computer players: 1 while seated in a room
    int reportBug = 0;  // 1 turns the client's error reports on
};

void to_json(nlohmann::json& document, const Model_UserAccount& record);
void from_json(const nlohmann::json& document, Model_UserAccount& record);
void to_json(nlohmann::json& document, const Model_Financials& record);
void from_json(const nlohmann::json& document, Model_Financials& record);
void to_json(nlohmann::json& document, const Model_Statistics& record);
void from_json(const nlohmann::json& document, Model_Statistics& record);
void to_json(nlohmann::json& document, const Model_Values& record);
void from_json(const nlohmann::json& document, Model_Values& record);

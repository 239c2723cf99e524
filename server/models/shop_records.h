// The coin-priced shop items.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// "0-Shop": one item sold for coins (rows made by the operator).
struct Model_Shop {
    std::optional<std::string>
        itemId;                        // id of the card back, environment or sticker (decimal text)
    std::optional<std::string> name;   // display name
    int type = 0;                      // ShopItemType: 4 environment, 5 card back, 7 sticker
    std::optional<std::string> price;  // price in coins (decimal text)
    std::optional<std::string> bigPrice;  // former price shown crossed out (decimal text)
    int offPercent = 0;                   // discount percentage shown
    int status = 0;                       // 1 = offered in the shop today
    int isNew = 0;                        // 1 = highlighted as new
};

void to_json(nlohmann::json& document, const Model_Shop& record);
void from_json(const nlohmann::json& document, Model_Shop& record);

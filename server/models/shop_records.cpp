/*
 * Maps a shop item to and from its JSON document, with one table serving both directions.
 */
#include "server/models/shop_records.h"

#include <tuple>

#include "server/models/record_field_list.h"

namespace {

// `price` and `bigPrice` are text members: a price has to be stored as "500", while the number 500
// is the wrong kind and throws `RecordFormatError`.
constexpr auto kShopFields = std::tuple{
    record_fields::Field{"itemId", &Model_Shop::itemId},
    record_fields::Field{"name", &Model_Shop::name},
    record_fields::Field{"type", &Model_Shop::type},
    record_fields::Field{"price", &Model_Shop::price},
    record_fields::Field{"bigPrice", &Model_Shop::bigPrice},
    record_fields::Field{"offPercent", &Model_Shop::offPercent},
    record_fields::Field{"status", &Model_Shop::status},
    record_fields::Field{"isNew", &Model_Shop::isNew},
};

}  // namespace

void to_json(nlohmann::json& d, const Model_Shop& r) {
    record_fields::WriteAll(d, r, kShopFields);
}

void from_json(const nlohmann::json& d, Model_Shop& r) {
    record_fields::ReadAll(d, r, kShopFields, "Model_Shop");
}

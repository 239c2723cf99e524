#include "server/models/shop_records.h"

#include <nlohmann/json.hpp>

#include "server/models/record_fields.h"

using record_fields::Read;
using record_fields::Write;

void to_json(nlohmann::json& d, const Model_Shop& r) {
    d = nlohmann::json::object();
    Write(d, "itemId", r.itemId);
    Write(d, "name", r.name);
    Write(d, "type", r.type);
    Write(d, "price", r.price);
    Write(d, "bigPrice", r.bigPrice);
    Write(d, "offPercent", r.offPercent);
    Write(d, "status", r.status);
    Write(d, "isNew", r.isNew);
}

void from_json(const nlohmann::json& d, Model_Shop& r) {
    record_fields::RequireObject(d, "Model_Shop");
    Read(d, "itemId", r.itemId);
    Read(d, "name", r.name);
    Read(d, "type", r.type);
    Read(d, "price", r.price);
    Read(d, "bigPrice", r.bigPrice);
    Read(d, "offPercent", r.offPercent);
    Read(d, "status", r.status);
    Read(d, "isNew", r.isNew);
}

// Shop items for tests.
#pragma once

#include "server/models/shop_records.h"

namespace testing_support {

// Fields of the record not set here keep the defaults of `Model_Shop`; by default the status is 1
// and `isNew` 0.
inline Model_Shop ShopItem(const char* id, int type, const char* price, int status = 1,
                           int isNew = 0) {
    Model_Shop item;
    item.itemId = id;
    item.type = type;
    item.price = price;
    item.status = status;
    item.isNew = isNew;
    return item;
}

}  // namespace testing_support

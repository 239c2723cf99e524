// The server's clock for stored times: whole Unix seconds, UTC.
#include <string>

#include "server/services/storage/mongo.h"

std::int64_t MongoStore::GetUnixTime() const {
    static const engine::SystemUnixClock systemClock;
    return (clock_ != nullptr ? *clock_ : static_cast<const engine::UnixClock&>(systemClock))
        .nowSeconds();
}

std::string MongoStore::DateTimeToUnixTimestamp() const {
    return std::to_string(GetUnixTime());
}

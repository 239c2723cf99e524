/*
 * Checks the stored identifier on each call and writes to the store only when that check fails.
 */
#include "platform/device_identifier.h"

#include <algorithm>

#include "engine/random.h"

namespace platform {

namespace {

bool isWellFormed(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string DeviceUniqueIdentifier(KeyValueStore& store) {
    std::string id = store.GetString(kDeviceIdentifierKey);
    if (isWellFormed(id))
        return id;
    // 16 bytes give the 32 digits isWellFormed() demands; any other count would be replaced on
    // every call.
    id = engine::SecureRandom::hex(16);
    store.SetString(kDeviceIdentifierKey, id);
    return id;
}

}  // namespace platform

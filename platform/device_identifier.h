// The device's unique identifier, as the login sends it with the phone number.
//
// A random 128-bit value from the CSPRNG, written as 32 lowercase hexadecimal
// digits, made the first time it is asked for and kept in the key-value store, so
// it stays the same for every run on this device. It ties an account's stored
// login to the device: treat it like a password and never show or log it.
#pragma once

#include <string>

#include "platform/key_value_store.h"

namespace platform {

/// The store key the identifier is kept under (apart from the login's own
/// "device_id" copy, which a refused login empties).
inline constexpr const char* kDeviceIdentifierKey = "device_identifier";

/// The kept identifier; a missing or damaged one (not 32 lowercase hex digits) is
/// replaced by a new one, which is stored at once.
std::string DeviceUniqueIdentifier(KeyValueStore& store);

}  // namespace platform

// The stored form of a device id.
//
// The device id is the credential of the stored login (a random 128-bit value the
// client keeps), so the account keeps only its SHA-256 digest: whoever reads the
// database or a backup cannot log in with what they read.
#pragma once

#include "server/services/layer.h"

#include <string>
#include <string_view>

/// "sha256:" followed by the lowercase hex SHA-256 of the device id.
std::string DeviceCredentialDigest(std::string_view deviceId);

/// True when a stored value has exactly the form of a digest. Such a value is only
/// ever compared with the digest of what a client sent, never with the sent text
/// itself: otherwise whoever read it could log in with it.
bool IsDeviceCredentialDigest(std::string_view stored);

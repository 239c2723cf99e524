// The administrators' token: the one credential of every console request.
//
// The reference value is `apiToken` of the server-information record. It lives in
// the database only: nothing in the system writes it and no default is built in,
// so a fresh store refuses every console request until an operator stores one.
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <string_view>

namespace admin {

/// A stored token shorter than this refuses everything: a short token can be
/// guessed, an empty one would let an empty field through.
inline constexpr std::size_t kMinimumTokenLength = 32;

/// Whether `stored` is usable (at least `kMinimumTokenLength` characters) and
/// `given` equals it exactly. Both texts are hashed and the digests compared in
/// constant time, so the time taken tells nothing of where the texts differ or how
/// long the stored one is.
bool AdminTokenMatches(std::string_view stored, std::string_view given);

}  // namespace admin

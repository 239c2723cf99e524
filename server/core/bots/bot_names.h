// The display names of the bot accounts and the maintenance routine that makes them.
//
// No request or timer of the server makes bot accounts: an operator runs
// `cardgame_server --create-bots` once against the store (apps/server_main.cpp).
#pragma once

#include "server/core/layer.h"

#include <span>

class Mongo;

namespace engine {
class Random;
}

namespace server {

/// The names a bot account is given, drawn uniformly (a few appear twice).
std::span<const char* const> BotNames();

/// `CreateFakeUser`: one bot account per counter value from `first` to `last`, both
/// included, each with a name drawn from `BotNames` (the counter is passed on as the
/// unused device id). Returns how many were made.
int CreateFakeUser(Mongo& db, engine::Random& random, int first = 5000, int last = 9999);

}  // namespace server

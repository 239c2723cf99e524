// Parts 1 and 3 of the account texts (code 8) that the login push sends; part 2,
// the money part, is `AccountMoneyText` (account_texts.h).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/models/account_records.h"

namespace server {

/// Part 1 (`handler` 1): user id, user name, active avatar, cups, experience, joined
/// by "," with nothing after the last. Absent texts are written as "".
std::string AccountIdentityText(const Model_UserAccount& account);

/// Part 3 (`handler` 3), each field followed by ",": active card face, active card
/// back, owned card faces, owned card backs, owned avatars, owned environments,
/// active environment, owned stickers, error reports wanted. Lists are the ids
/// joined by "|" in stored order ("" when empty).
std::string AccountValuesText(const Model_Values& values);

}  // namespace server

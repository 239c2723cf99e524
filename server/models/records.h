// Every stored record type, for code that works across collections.
#pragma once

#include "server/models/account_records.h"
#include "server/models/game_records.h"
#include "server/models/gift_records.h"
#include "server/models/ledger_records.h"
#include "server/models/profile_records.h"
#include "server/models/score_records.h"
#include "server/models/server_records.h"
#include "server/models/shop_records.h"
#include "server/models/social_records.h"

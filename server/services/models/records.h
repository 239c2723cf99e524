// Every stored record type, for code that works across collections.
#pragma once

#include "server/services/models/account_records.h"
#include "server/services/models/game_records.h"
#include "server/services/models/gift_records.h"
#include "server/services/models/ledger_records.h"
#include "server/services/models/profile_records.h"
#include "server/services/models/score_records.h"
#include "server/services/models/server_records.h"
#include "server/services/models/shop_records.h"
#include "server/services/models/social_records.h"

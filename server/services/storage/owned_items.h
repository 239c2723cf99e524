// The owned-items lists of a profile-values record, by item kind.
//
// The shop, the prizes and the items in use all reach a kind's list through here,
// so that a kind maps to the same list everywhere.
#pragma once

#include "server/services/layer.h"

#include <vector>

#include "server/models/account_records.h"

/// The owner's list of a kind of item (`ShopItemType` 4 to 8), or nullptr for kinds
/// that have none.
std::vector<int>* OwnedListOf(Model_Values& owned, int kind);
const std::vector<int>* OwnedListOf(const Model_Values& owned, int kind);

/// Whether `list` holds `item`.
bool Holds(const std::vector<int>& list, int item);

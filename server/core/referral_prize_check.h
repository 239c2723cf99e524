// The room tick's referral check, answered by the storage.
#pragma once

#include "server/core/layer.h"

#include <string>

#include "engine/component.h"
#include "server/core/rooms/room_links.h"
#include "server/services/storage/mongo.h"

namespace server {

class ReferralPrizeCheck final : public engine::Component, public ReferralPrizes {
  public:
    explicit ReferralPrizeCheck(Mongo& db) : db_(db) {}
    void CheckUserForPrizeReferral(const std::string& userID) override {
        db_.CheckUserForPrizeReferral(userID);
    }

  private:
    Mongo& db_;
};

}  // namespace server

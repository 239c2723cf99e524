// Friendships and friend-room invitations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// "1-Userelationship": the relation between two users.
struct Model_Userelationship {
    std::optional<std::string> user_first_id;   // the numerically smaller of the two user ids
    std::optional<std::string> user_second_id;  // the larger user id
    int type = 0;           // 1 the first asked the second, 2 the second asked the first, 3 friends
    std::int64_t time = 0;  // Unix seconds when the record was made
};

/// "1-partyRequest": one invitation into a friend room.
struct Model_PartyRequest {
    std::optional<std::string> roomID;         // the friend room's id
    std::optional<std::string> userIDInvited;  // the invited user
    std::int64_t time = 0;                     // Unix seconds when the invitation was made
};

void to_json(nlohmann::json& document, const Model_Userelationship& record);
void from_json(const nlohmann::json& document, Model_Userelationship& record);
void to_json(nlohmann::json& document, const Model_PartyRequest& record);
void from_json(const nlohmann::json& document, Model_PartyRequest& record);

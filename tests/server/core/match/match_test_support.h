// A five-seat match with known hands for the rules tests:
//   A "0,3"  B "6,9"  C "1,12"  D "4,7"  E "10,13", deck "2,5,8,11,14", bank 50,
// every seat with 2 coins, A on turn. A and C hold `bozorgzade` (ids 0 to 2).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/message_codes.h"
#include "tests/support/match_driver.h"

namespace match_test {

using protocol::NetMsg_Main;
using server::RoomPtr;

inline const std::string A = "10000001", B = "10000002", C = "10000003", D = "10000004",
                         E = "10000005";

inline int codeOf(NetMsg_Main m) {
    return protocol::code(m);
}

struct MatchSetup {
    MatchSetup() {
        room = driver.startMatch({A, B, C, D, E});
        const char* hands[] = {"0,3", "6,9", "1,12", "4,7", "10,13"};
        for (std::size_t i = 0; i < 5; ++i)
            room->inRoomUserDatas[i].cardInHand = hands[i];
        room->backCart = "2,5,8,11,14";
    }

    server::InRoomUserData& seat(const std::string& id) {
        for (auto& s : room->inRoomUserDatas)
            if (s.id == id)
                return s;
        throw std::runtime_error("no seat " + id);
    }
    /// A request "roomId,rest", or "roomId;cards" when `rest` starts with ';' (an exchange).
    void send(NetMsg_Main what, const std::string& rest, const std::string& sender) {
        const bool exchange = !rest.empty() && rest.front() == ';';
        driver.request(codeOf(what), room->id + (exchange ? "" : ",") + rest, sender);
    }
    /// The codes the observer E got since the last call.
    std::vector<int> seenByE() {
        std::vector<int> out = driver.outbox.codes(E);
        driver.outbox.sent.clear();
        return out;
    }
    std::vector<std::string> debts() const {
        return room->canRemoveCart.value_or(std::vector<std::string>{});
    }

    testing_support::MatchDriver driver;
    RoomPtr room;
};

class MatchFixture : public ::testing::Test, public MatchSetup {};

}  // namespace match_test

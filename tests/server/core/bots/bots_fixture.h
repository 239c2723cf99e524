// The whole server in-process with bot accounts made by the server's own routine.
#pragma once

#include <string>
#include <vector>

#include "server/core/bots/ai.h"
#include "tests/server/core/rooms_test_support.h"

namespace bots_test {

inline protocol::ServerData BotsServerData() {
    protocol::ServerData data = rooms_test::RoomsServerData();
    data.timeStartCpuUser = 0;  // a waiting room may get bots from its first tick
    return data;
}

class BotsFixture : public rooms_test::RoomsFixture {
  protected:
    BotsFixture() : RoomsFixture(BotsServerData()) {}

    server::AI& ai() { return server.host->links.aI; }

    /// `n` bot accounts, in stored order.
    std::vector<std::string> makeBots(int n) {
        std::vector<std::string> ids;
        for (int i = 0; i < n; ++i)
            ids.push_back(db().CreateUserDemo(std::to_string(i), "ربات" + std::to_string(i)));
        return ids;
    }
    bool busy(const std::string& botId) { return db().FindValueWithId(botId)->inGame == 1; }
    /// The bots seated in the room.
    static int botsIn(const server::RoomData& room) {
        int bots = 0;
        for (const auto& seat : room.inRoomUserDatas)
            bots += seat.isCpu;
        return bots;
    }
};

}  // namespace bots_test

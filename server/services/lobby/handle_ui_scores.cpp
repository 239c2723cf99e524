// The lobby's score tables: the first pages (24), a further page (25) and the
// player's places (26).
#include "server/host/request_fields.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/storage/mongo.h"

namespace server {

using protocol::NetMsg_Main;

engine::Routine HandleUIFunction::RequestTopScore(NetworkConnection connection) {
    // Each table is read just before it goes out.
    for (int table = 1; table <= 4; ++table) {
        std::string page;
        switch (table) {
            case 1:
                page = links.db.RequestTopScoreAll();
                break;
            case 2:
                page = links.db.RequestTopScoreMonth();
                break;
            case 3:
                page = links.db.RequestTopScoreWeek();
                break;
            default:
                page = links.db.RequestTopScoreXpAll();
                break;
        }
        answer(NetMsg_Main::RequestTopScore, std::move(page), connection, table);
        co_await engine::NextFrame{};
    }
}

void HandleUIFunction::RequestTopScoreMore(const std::string& msgData,
                                           const NetworkConnection& connection) {
    const auto fields = SplitFields(msgData);
    if (fields.size() < 2)
        return;
    const std::optional<std::string> page = links.db.RequestTopScoreAllMore(fields[1], fields[0]);
    if (page)
        answer(NetMsg_Main::RequestTopScoreMore, *page, connection, *ParseInt32(fields[0]));
}

engine::Routine HandleUIFunction::RequestMyPositionInAllScore(std::string userId,
                                                              NetworkConnection connection) {
    for (int table = 1; table <= 4; ++table) {
        answer(NetMsg_Main::RequestMyPositionInAllScore,
               std::to_string(links.db.RequestMyPositionInScore(userId, table)), connection, table);
        co_await engine::NextFrame{};
    }
}

}  // namespace server

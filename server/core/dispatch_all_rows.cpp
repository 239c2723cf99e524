// Every area of the server registers its own rows; a code registered twice stops
// the server at start.
#include "server/core/admin/admin_room_handlers.h"
#include "server/core/dispatch_rows.h"
#include "server/services/admin/admin_rows.h"
#include "server/services/lobby/lobby_rows.h"
#include "server/services/storage/storage_rows.h"

namespace server {

void CollectDispatchRows(DispatchTable& table, ServerLinks& links) {
    table.Add(ConnectionRows(links));
    table.Add(VersionRows(links));
    table.Add(LoginRows(links));
    table.Add(LobbyRows(links));
    table.Add(PrizeRows(links));
    table.Add(ScoreRows(links));
    table.Add(ProfileRows(links));
    table.Add(StorageRows(links));
    table.Add(RoomRows(links));
    table.Add(FriendRows(links));
    table.Add(PartyRows(links));
    table.Add(MatchRows(links));
    table.Add(AdminRows(links));
    table.Add(AdminRoomRows(links));
}

}  // namespace server

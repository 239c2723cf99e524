// The routing table of every code the server handles. Codes without a row are
// ignored: those only the server sends, those nobody sends, and those whose
// handlers have not been built yet.
#include "server/core/server_code.h"

namespace server {

void ServerCode::addRow(std::int32_t code, Handler handler) {
    dispatchTable_[code] = std::move(handler);
}

void ServerCode::buildDispatchTable() {
    addConnectionRows();
    addVersionRows();
    addLoginRows();
    addCoinShopRows();
    addRoomRows();
    addFriendRows();
    addPartyRows();
}

}  // namespace server

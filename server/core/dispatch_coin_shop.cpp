// Routing of the coin balance, VIP, free-wheel and shop codes. The reload of the
// caches (48) is an administrator's request and is routed with the admin codes.
#include "protocol/message_codes.h"
#include "server/core/server_code.h"
#include "server/services/handle_ui/handle_ui_function.h"
#include "server/services/mongo/mongo.h"

namespace server {

// Fills the dispatch table with the balance, VIP, wheel and shop codes; buildDispatchTable calls
// it along with the other add methods. Each handler captures this and reads handleUIFunction or db
// only when a request arrives, so those links may be set after the rows are added, and a request
// that finds its link null is dropped without an answer. addRow assigns by code, so a code added
// again later replaces the earlier handler.
void ServerCode::addCoinShopRows() {
    using protocol::code;
    using protocol::NetMsg_Main;

    addRow(code(NetMsg_Main::WantActiveItem),
           [this](const Net_Message& m, const NetworkConnection& c) {
               // A request without data reaches the method as an empty string, as in the other
               // rows here that pass data on.
               if (handleUIFunction)
                   handleUIFunction->WantActiveItem(m.data.value_or(""), c);
           });
    // Codes 22, 44 and 49 carry the user id as their whole data.
    addRow(code(NetMsg_Main::ClientUpdateLocalCoin),
           [this](const Net_Message& m, const NetworkConnection& c) {
               if (handleUIFunction)
                   handleUIFunction->SendNewCoinForClient(c, m.data.value_or(""));
           });
    addRow(code(NetMsg_Main::RequestNewOfferShop),
           [this](const Net_Message&, const NetworkConnection& c) {
               // The request's data is ignored: the offer depends on nothing the client sends here
               // but its connection.
               if (handleUIFunction)
                   handleUIFunction->RequestNewOfferShop(c);
           });
    addRow(code(NetMsg_Main::ShopNeedAvilableItemListId), [this](const Net_Message& m,
                                                                 const NetworkConnection& c) {
        // The method gives back a routine, so it is handed to startRoutine instead of being called
        // and left.
        if (handleUIFunction)
            startRoutine(handleUIFunction->ShopNeedAvilableItemListId(m.data.value_or(""), c));
    });
    addRow(code(NetMsg_Main::ChangeExpiretVip),
           [this](const Net_Message& m, const NetworkConnection&) {
               // Only the data is passed on, so the database method has no connection given to it
               // to answer on.
               if (db)
                   db->ChangeExpiretVip(m.data.value_or(""));
           });
    addRow(code(NetMsg_Main::UpdateWheelDate),
           [this](const Net_Message& m, const NetworkConnection&) {
               if (db)
                   db->UpdateWheelDate(m.data.value_or(""));
           });
    addRow(code(NetMsg_Main::updateRepositoryShop),
           [this](const Net_Message& m, const NetworkConnection& c) {
               if (handleUIFunction)
                   startRoutine(handleUIFunction->updateRepositoryShop(m.data.value_or(""), c));
           });
}

}  // namespace server

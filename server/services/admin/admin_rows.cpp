// Every row is built through `M_serverHandlerManagment::Row`, so none can be served
// without the admin token.
#include "server/services/admin/admin_rows.h"

#include "protocol/fields.h"
#include "protocol/message_codes.h"
#include "server/services/admin/m_server_handler_managment.h"
#include "server/services/storage/mongo.h"

namespace server {

// Builds the table that joins console codes to their handlers. The handlers keep references to
// `links` and its admin component, so both must outlive the returned rows. When a message arrives,
// the wrapper made by `Row` checks the token first and calls the handler only if it is admitted.
std::vector<DispatchRow> AdminRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    using Admin = M_serverHandlerManagment;
    using Routine = engine::Routine (Admin::*)(std::string, NetworkConnection);
    using Plain = void (Admin::*)(const std::string&, const NetworkConnection&);
    // The helpers below capture this reference, and through it the component itself, so the
    // handlers stay usable after this function returns.
    Admin& admin = links.admin;

    // A routine is started on the admin component, whose members it runs.
    const auto routine = [&admin](NetMsg_Main c, Routine member) {
        // `member` is captured by value because it is a parameter of the helper and is gone once
        // the helper returns; the handler runs much later.
        return admin.Row(code(c),
                         [&admin, member](const Net_Message& m, const NetworkConnection& n) {
                             // Missing data becomes an empty string. The token is still the first
                             // field of what the member receives, so its own fields start at index
                             // 1.
                             admin.startRoutine((admin.*member)(m.data.value_or(""), n));
                         });
    };
    // For members that finish within the dispatch call. They take references, which is sound only
    // because they never suspend; a member that waits must take its arguments by value and go
    // through `routine`.
    const auto plain = [&admin](NetMsg_Main c, Plain member) {
        return admin.Row(code(c),
                         [&admin, member](const Net_Message& m, const NetworkConnection& n) {
                             (admin.*member)(m.data.value_or(""), n);
                         });
    };
    // The two member types differ in return type and parameters, so a member passed to the wrong
    // helper does not compile.
    return {
        routine(NetMsg_Main::getUserBlancedList, &Admin::ListUserBlanced),
        routine(NetMsg_Main::getUserAlertNameList, &Admin::getUserAlertNameList),
        plain(NetMsg_Main::UserForceChangeName, &Admin::UserForceChangeName),
        plain(NetMsg_Main::AddForbiddenName, &Admin::AddForbiddenName),
        plain(NetMsg_Main::AddMoreFinForClient, &Admin::addMoreFinForClient),
        routine(NetMsg_Main::FullDataWithNumber, &Admin::fullDataWithNumber),
        routine(NetMsg_Main::getShopItem, &Admin::GetShopItem),
        routine(NetMsg_Main::editeShopItem, &Admin::editeShopItem),
        routine(NetMsg_Main::getShopItemPayment, &Admin::GetShopItemPayment),
        routine(NetMsg_Main::editeShopItemPayment, &Admin::editeShopItemPayment),
        routine(NetMsg_Main::editeShopItemPaymentOffer, &Admin::editeShopItemPaymentOffer),
        plain(NetMsg_Main::IgnoreNameAlert, &Admin::IgnoreNameAlert),
        // The cup resets are the storage's; it compares the token once more itself.
        admin.Row(code(NetMsg_Main::StartResetCupWeek),
                  [&links](const Net_Message& m, const NetworkConnection&) {
                      // Only the first field is handed on, the same one that `Row` checked: from
                      // "abc,1" the storage receives "abc".
                      links.db.StartResetCupWeek(
                          protocol::SplitFields(m.data.value_or("")).front());
                  }),
        admin.Row(code(NetMsg_Main::StartResetCupMonth),
                  [&links](const Net_Message& m, const NetworkConnection&) {
                      // Cuts the token out in the same way as the weekly reset.
                      links.db.StartResetCupMonth(
                          protocol::SplitFields(m.data.value_or("")).front());
                  }),
        // The token is the whole data of the reload.
        admin.Row(
            code(NetMsg_Main::syncData),
            [&admin](const Net_Message&, const NetworkConnection&) { admin.syncData(); },
            Admin::TokenAt::WholeData),
    };
}

}  // namespace server

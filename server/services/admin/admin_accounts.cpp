// The console's account codes: the ledger page (3002), the support credit (3007)
// and the account lookup (3008).
#include "protocol/message_codes.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"
#include "server/services/admin/admin_fields.h"
#include "server/services/admin/m_server_handler_managment.h"
#include "server/services/sender/account_texts.h"
#include "server/services/sender/login_push_texts.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

// Both waits are in seconds and suspend only the routine that awaits them.
constexpr double kReplyWaitSeconds = 0.1;
constexpr double kSecondsBetweenAccountParts = 0.5;
// The gift kinds handed to `UpdateUserGiftNoResponse`, which tell it whether the amount is coins
// or VIP days.
constexpr int kCoinGift = 1;
constexpr int kVipDaysGift = 2;

// An amount field of the credit: "" and "0" credit nothing, any other must be a
// whole number above 0 (a negative "credit" would be a charge without its reason).
bool IsCreditAmount(const std::string& field) {
    // "", "0" and "250" pass; "-5" and "2.5" do not.
    return field.empty() || admin::IsCount(field);
}

// Compares text only, so the field must have passed `IsCreditAmount` first.
bool Credits(const std::string& field) {
    return !field.empty() && field != "0";
}

}  // namespace

void M_serverHandlerManagment::send(const protocol::Net_Message& message,
                                    const NetworkConnection& nc) {
    links.host.SendPacketToClient4096(message, nc);
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine M_serverHandlerManagment::ListUserBlanced(std::string msgData,
                                                          NetworkConnection nc) {
    const std::vector<std::string> fields = SplitFields(msgData);
    // `fields[0]` is the token, so two more fields must follow it. Further fields are ignored
    // here, unlike in the edits.
    if (fields.size() < 3)
        co_return;
    co_await engine::WaitSeconds{kReplyWaitSeconds};
    // Without a page the console gets no reply at all.
    const std::optional<std::string> page =
        links.db.RequestAllBlancedListuserWithPhone(fields[1], fields[2]);
    if (page)
        send(protocol::MakeMessage(protocol::NetMsg_Main::getUserBlancedList, *page), nc);
}

// Expects "token,phone,coins,days" and checks both amounts before the first write, so a bad one
// cannot leave half a credit: "token,phone,250,30" makes two separate credits, while
// "token,phone,250,-1" changes nothing.
void M_serverHandlerManagment::addMoreFinForClient(const std::string& msgData,
                                                   const NetworkConnection&) {
    const auto fields = admin::ExactFields(msgData, 4);
    if (!fields)
        return;
    const std::string& coins = (*fields)[2];
    const std::string& days = (*fields)[3];
    if (!IsCreditAmount(coins) || !IsCreditAmount(days))
        return;
    // The id is optional in the record and is dereferenced below, so an account without one is
    // treated like an unknown phone.
    const std::optional<Model_UserAccount> account = links.db.FindAccountWithPhone((*fields)[1]);
    if (!account || !account->id)
        return;
    if (Credits(coins)) {
        // The dereference relies on the checks above: a non-empty field that passed
        // `IsCreditAmount` holds a number that fits 32 bits.
        links.db.UpdateUserGiftNoResponse(*account->id, kCoinGift, *ParseInt32(coins),
                                          TypeOfCoinBlance::increseCoinBySupportCenter);
    }
    if (Credits(days)) {
        links.db.UpdateUserGiftNoResponse(*account->id, kVipDaysGift, *ParseInt32(days),
                                          TypeOfCoinBlance::increseVipBySupportCenter);
    }
}

// Sends the account in up to three messages numbered 1 to 3, about 0.5, 1 and 1.5 seconds after
// the start. Identity comes from the lookup made at the start, while money and values are read
// just before they are sent.
engine::Routine M_serverHandlerManagment::fullDataWithNumber(std::string msgData,
                                                             NetworkConnection nc) {
    const std::vector<std::string> fields = SplitFields(msgData);
    if (fields.size() < 2)
        co_return;
    const std::optional<Model_UserAccount> account = links.db.FindAccountWithPhone(fields[1]);
    if (!account || !account->id)
        co_return;
    const std::string accountId = *account->id;
    // Only the texts: the looked-up player is not walked back into his rooms or his
    // party, and his online mark stays his own.
    co_await engine::WaitSeconds{kSecondsBetweenAccountParts};
    send(protocol::MakeMessage(protocol::NetMsg_Main::sendUserDetailsAcc,
                               AccountIdentityText(*account), 1),
         nc);
    co_await engine::WaitSeconds{kSecondsBetweenAccountParts};
    // A missing record skips only its own message. The later part keeps its number and its time,
    // so the receiver has to go by the number and not by the count of messages.
    if (const std::optional<Model_Financials> money = links.db.FindFinancialsWithId(accountId)) {
        send(protocol::MakeMessage(protocol::NetMsg_Main::sendUserDetailsAcc,
                                   AccountMoneyText(*money, links.db.GetUnixTime()), 2),
             nc);
    }
    co_await engine::WaitSeconds{kSecondsBetweenAccountParts};
    if (const std::optional<Model_Values> values = links.db.FindValueWithId(accountId)) {
        send(protocol::MakeMessage(protocol::NetMsg_Main::sendUserDetailsAcc,
                                   AccountValuesText(*values), 3),
             nc);
    }
}

}  // namespace server

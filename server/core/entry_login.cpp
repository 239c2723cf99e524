// The three login entries: stored login (5), login by name (6), login by phone (7).
#include "protocol/my_extensions.h"
#include "server/core/server_code.h"
#include "server/host/request_fields.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/mongo.h"

namespace server {

void ServerCode::completeLogin(const std::string& accountId, const NetworkConnection& connection) {
    ConnectionSession* session = SessionOf(connection);
    if (session == nullptr || accountId.empty())
        return;
    // A second login on one connection: the account it spoke for is no longer online
    // here, so nothing meant for that account reaches the new one. It is released by
    // its own id: the new account already carries this connection's mark, and a
    // lookup by the mark could find that one instead.
    if (session->userId && *session->userId != accountId)
        links.db.ReleaseAccountFromConnection(*session->userId, connection.InternalIdForRecord());
    // From here on the dispatcher lets this connection speak for this account only,
    // and the user index reaches the account here.
    BindUser(connection, accountId);
    DataSenderToClient& sender = links.dataSenderToClient;
    sender.startRoutine(sender.SendFullLoginDataForClient(accountId, connection));
}

void ServerCode::F_clientWantEvaluationLoginData(const std::string& data,
                                                 const NetworkConnection& connection) {
    const auto fields = SplitFields(data);
    if (fields.size() < 2)
        return;
    // The device id is the credential of the stored login; an empty one would let
    // anyone who knows a phone in, so it never matches.
    const std::string& deviceId = fields[0];
    const std::string phone = MyExtensions::PersianToEnglish(fields[1]);
    // The account opened is the one that holds the credential: where two accounts share
    // a phone, the first by phone alone could be another person's.
    const auto account =
        deviceId.empty() ? std::nullopt : links.db.FindAccountWithPhoneAndDevice(deviceId, phone);
    if (!account) {
        links.dataSenderToClient.LoginFailedEvaluationAgain(connection);
        return;
    }
    if (!account->id)
        return;
    links.db.setNewLoginUserData(*account->id, connection.InternalIdForRecord(), deviceId);
    completeLogin(*account->id, connection);
}

void ServerCode::F_clientWantLoginOrRegisterWithName(const std::string& data,
                                                     const NetworkConnection& connection) {
    if (!serverSettings.loginWithNameEnabled)
        return;
    const auto fields = SplitFields(data);
    if (fields.size() < 2)
        return;
    const Model_UserAccount account =
        links.db.CheckAndLoginAccount(fields[0], fields[1], connection);
    completeLogin(account.id.value_or(""), connection);
}

void ServerCode::F_clientWantLoginOrRegisterWithPhoneNumber(const std::string& data,
                                                            const NetworkConnection& connection) {
    const auto fields = SplitFields(data);
    if (fields.size() < 2)
        return;
    const std::string phone = MyExtensions::PersianToEnglish(fields[1]);
    const std::string referral =
        fields.size() == 3 ? MyExtensions::PersianToEnglish(fields[2]) : std::string();
    const auto account =
        links.db.CheckAndLoginAccountWithPhoneNumber(fields[0], phone, referral, connection);
    if (!account || !account->id)
        return;
    completeLogin(*account->id, connection);
}

}  // namespace server

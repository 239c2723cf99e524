// The account push after a login and the return check that ends it.
#include <vector>

#include "engine/routine.h"
#include "protocol/message_codes.h"
#include "server/services/sender/login_push_texts.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/services/sender/account_texts.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

constexpr double kSecondsBetweenParts = 0.5;

protocol::Net_Message accountPart(std::uint8_t part, std::string text) {
    protocol::Net_Message message;
    message.oprator = protocol::code(protocol::NetMsg_Main::sendUserDetailsAcc);
    message.handler = part;
    message.data = std::move(text);
    return message;
}

}  // namespace

engine::Routine DataSenderToClient::SendFullLoginDataForClient(std::string accountId,
                                                               NetworkConnection connection) {
    // Each step goes on only while the asker is still connected and still speaks for
    // this account: a closed connection needs no account and must not be walked back
    // into its rooms, and one that logged into another account must not get this one's.
    // (The console's account lookup pushes to a connection bound to no account.)
    const auto stillOpen = [this, connection, accountId] {
        const ConnectionSession* session = links.host.SessionOf(connection);
        return session != nullptr && (!session->userId || *session->userId == accountId);
    };

    const std::optional<Model_UserAccount> account = links.db.FindAccountWithId(accountId);
    if (!account)
        co_return;
    const std::string identity = AccountIdentityText(*account);
    co_await engine::WaitSeconds{kSecondsBetweenParts};
    if (!stillOpen())
        co_return;
    links.host.SendPacketToClient(accountPart(1, identity), connection);

    co_await engine::WaitSeconds{kSecondsBetweenParts};
    if (!stillOpen())
        co_return;
    const auto money = links.db.FindFinancialsWithId(accountId);
    if (!money)
        co_return;
    links.host.SendPacketToClient(accountPart(2, AccountMoneyText(*money, links.db.GetUnixTime())),
                                  connection);

    co_await engine::WaitSeconds{kSecondsBetweenParts};
    if (!stillOpen())
        co_return;
    const auto values = links.db.FindValueWithId(accountId);
    if (!values)
        co_return;
    links.host.SendPacketToClient(accountPart(3, AccountValuesText(*values)), connection);

    co_await engine::NextFrame{};
    if (!stillOpen())
        co_return;
    CheckUserMustReconnectToGameOrNot(*account, connection);
}

void DataSenderToClient::CheckUserMustReconnectToGameOrNot(
    const Model_UserAccount& account, const NetworkConnection& /*connection*/) {
    ServerRoomManager& registry = links.serverRoomManager;
    const std::string userId = account.id.value_or("");
    if (userId.empty())
        return;

    // Friend rooms first. The walk is over a copy: ending or leaving a room may
    // change the registry's list and the room's seats.
    for (const RoomPtr& room : std::vector<RoomPtr>(registry.rooms)) {
        if (room->inGame != RoomPhase::partyOpen && room->inGame != RoomPhase::partyFull)
            continue;
        for (const InRoomUserData& seat : room->inRoomUserDatas) {
            if (seat.id != userId)
                continue;
            const std::string ownerId = room->ownerID.value_or("");
            if (userId == ownerId) {
                registry.FriendRoomEnded(ownerId + "," + room->id);
            } else {
                registry.ExitMeFromThisParty(userId + "," + room->id + "," + ownerId);
            }
            break;  // the seats of this room may have changed: on to the next room
        }
    }

    // Then the running matches: back into each one where the account still plays.
    for (const RoomPtr& room : std::vector<RoomPtr>(registry.rooms)) {
        if (room->inGame != RoomPhase::roomPlaying)
            continue;
        for (std::size_t index = 0; index < room->inRoomUserDatas.size(); ++index) {
            InRoomUserData& seat = room->inRoomUserDatas[index];
            if (seat.id != userId)
                continue;
            if (seat.isDead == SeatStatus::inPlay) {
                startRoutine(iFindMyUserNeedReconnectToGame(room, account, index));
                break;
            }
            if (seat.isDead == SeatStatus::out)
                seat.isDead = SeatStatus::left;
        }
    }
}

void DataSenderToClient::LoginFailedEvaluationAgain(const NetworkConnection& connection) {
    protocol::Net_Message message;
    message.oprator = protocol::code(protocol::NetMsg_Main::clientWantEvaluationLoginData);
    message.data = "0";
    links.host.SendPacketToClient(message, connection);
}

}  // namespace server

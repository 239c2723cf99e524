// The deal of a full room and the start of a dealt room.
#include <exception>
#include <numeric>
#include <vector>

#include "engine/log.h"
#include "server/core/rooms/deal_text.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/rooms/shuffle.h"
#include "server/core/server_code.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

constexpr int kDeckSize = 15;  // three cards of each of the five roles
constexpr int kBankAtDeal = 50;
constexpr int kNewTurnStatus = 100;

std::string JoinCards(std::vector<int>::const_iterator first,
                      std::vector<int>::const_iterator last) {
    std::string text;
    for (auto it = first; it != last; ++it) {
        if (!text.empty())
            text += ',';
        text += std::to_string(*it);
    }
    return text;
}

}  // namespace

void ServerRoomManager::alertToClientsRoomReadyWithRoomData(const RoomPtr& room) {
    room->inGame = RoomPhase::roomDealt;
    room->aliveTime = 0;  // the room's life limits count from the deal from now on
    startGameInitialize(*room);
    matchRules->startSaveGameInDatabse(*room);
}

void ServerRoomManager::startGameInitialize(RoomData& room) {
    std::vector<int> deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    Shuffle(deck, random());
    // Seat k takes positions 2k and 2k+1; the rest, in order, is the deck (top first).
    std::size_t dealt = 0;
    for (InRoomUserData& seat : room.inRoomUserDatas) {
        if (dealt + 2 > deck.size())
            break;
        seat.cardInHand = JoinCards(deck.begin() + static_cast<std::ptrdiff_t>(dealt),
                                    deck.begin() + static_cast<std::ptrdiff_t>(dealt + 2));
        dealt += 2;
    }
    room.backCart = JoinCards(deck.begin() + static_cast<std::ptrdiff_t>(dealt), deck.end());
    room.status = kNewTurnStatus;
    room.coins = kBankAtDeal;
    room.userTurn = 0;
    // Built once: each seat's copy differs only in what the mask hides.
    const std::string dealText = BuildDealText(room, links.db);
    for (std::size_t i = 0; i < room.inRoomUserDatas.size(); ++i)
        links.dataSenderToClient.startGameInitialize(room, std::string(room.inRoomUserDatas[i].id),
                                                     dealText);
}

void ServerRoomManager::alertToClientsStartGames(const RoomPtr& room) {
    // Every seat pays its own room type's fee, bots included.
    // What each paid is kept on its seat: a match stopped before a server reset gives
    // back exactly that.
    for (std::size_t i = 0; i < room->inRoomUserDatas.size(); ++i)
        room->inRoomUserDatas[i].entryPaid =
            chargeEntryFee(InRoomUserData(room->inRoomUserDatas[i]));
    room->inGame = RoomPhase::roomPlaying;
    startGame(*room);
}

int ServerRoomManager::chargeEntryFee(const InRoomUserData& seat) {
    try {
        return links.db.PayEntry(seat);
    } catch (const std::exception& failure) {
        engine::logLine("entry fee of " + seat.id + " not taken: " + failure.what());
        return 0;
    }
}

void ServerRoomManager::startGame(RoomData& room) {
    for (std::size_t i = 0; i < room.inRoomUserDatas.size(); ++i) {
        const InRoomUserData seat = room.inRoomUserDatas[i];
        links.dataSenderToClient.startGame(room, seat.id);
        if (seat.isCpu == 1)
            bots->HoldCpuUser(seat.id, room.id);
    }
}

}  // namespace server

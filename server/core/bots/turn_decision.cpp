/*
 * Turns what a bot knows into the request for its turn. `DecideAiTurn` settles the `strako` first,
 * then takes a weighted list of tags from `ClaimsFromHand` or `ClaimsFromRevealed` and draws an
 * action. `Plain` and `OnTarget` put that action in the request layout. Nothing is kept between
 * calls but the state of the generator.
 */
#include "server/core/bots/turn_decision.h"

#include "server/core/match/card_roles.h"
#include "server/core/match/target_pickers.h"

namespace server {
namespace {

using protocol::NetMsg_Main;

constexpr int kKillerCoinsAbove = 2;  // a bot claims `killer` only with more coins than this

// Repeating a tag is how it gets its weight, since the later draw picks list entries evenly.
void Append(ClaimList& list, ClaimTag tag, int times) {
    list.tags.insert(list.tags.end(), static_cast<std::size_t>(times), tag);
}

int RevealedOfRole(const RoomData& room, int role) {
    int count = 0;
    for (const std::string& card : CardsOfHand(room.faceCart.value_or("")))
        count += RoleNumberOfCard(card) == role ? 1 : 0;
    return count;
}

BotRequest Plain(NetMsg_Main code, const RoomData& room, const std::string& userID) {
    return {code, room.id + "," + userID, userID};
}

// The target's id stands between the room's and the bot's. Without a target no request is built,
// and the caller tries no other action.
std::optional<BotRequest> OnTarget(NetMsg_Main code, const RoomData& room,
                                   const std::string& userID,
                                   const std::optional<std::string>& target) {
    if (!target)
        return std::nullopt;
    return BotRequest{code, room.id + "," + *target + "," + userID, userID};
}

}  // namespace

// A hand of `bozorgzade` and `killer` with 3 coins gives five tags, three of them `threeCoin`;
// with 2 coins the `killer` tags are left out and three remain.
ClaimList ClaimsFromHand(const InRoomUserData& seat) {
    const std::vector<std::string> hand = CardsOfHand(seat.cardInHand.value_or(""));
    ClaimList list;
    list.bozorgzadeFlag = HandHoldsRole(hand, role_number::bozorgzade);
    if (list.bozorgzadeFlag)
        Append(list, ClaimTag::threeCoin, 3);
    if (seat.coin > kKillerCoinsAbove && HandHoldsRole(hand, role_number::killer))
        Append(list, ClaimTag::killer, 2);
    if (HandHoldsRole(hand, role_number::safir))
        Append(list, ClaimTag::safir, 2);
    if (HandHoldsRole(hand, role_number::farmande))
        Append(list, ClaimTag::farmande, 2);
    return list;
}

// Only the face-up cards count here, not the bot's own hand. With none of these roles revealed and
// 3 coins the list has 3 + 6 + 2 + 2 = 13 tags, so `killer` is six draws in thirteen.
ClaimList ClaimsFromRevealed(const RoomData& room, const InRoomUserData& seat) {
    ClaimList list;
    list.bozorgzadeFlag = RevealedOfRole(room, role_number::bozorgzade) < 2;
    if (list.bozorgzadeFlag)
        Append(list, ClaimTag::threeCoin, 3);
    if (RevealedOfRole(room, role_number::killer) <= 1 && seat.coin > kKillerCoinsAbove)
        Append(list, ClaimTag::killer, 6);
    if (RevealedOfRole(room, role_number::safir) < 2)
        Append(list, ClaimTag::safir, 2);
    if (RevealedOfRole(room, role_number::farmande) < 2)
        Append(list, ClaimTag::farmande, 2);
    return list;
}

std::optional<BotRequest> DecideAiTurn(const RoomData& room, const std::string& userID,
                                       engine::Random& random) {
    if (room.userTurn < 0 || static_cast<std::size_t>(room.userTurn) >= room.inRoomUserDatas.size())
        return std::nullopt;
    // Coins and hand are read from this seat but the sender is `userID`, so the caller must pass
    // the id of the seat whose turn it is.
    const InRoomUserData& turnSeat = room.inRoomUserDatas[static_cast<std::size_t>(room.userTurn)];
    if (turnSeat.coin >= kBotStrakoCoins)
        return OnTarget(NetMsg_Main::strako, room, userID,
                        GetOneUserNotMeAndDiedUserAndHaveMoreCartAndHaveMoreMoney(room, userID));

    const bool fromRevealed = DrawBetween(random, 1, 3) == 3;
    const ClaimList list =
        fromRevealed ? ClaimsFromRevealed(room, turnSeat) : ClaimsFromHand(turnSeat);
    // The draw stands left of the flag so that it is made even when the claim is not allowed;
    // swapped, the later draws of a seed would shift.
    if (DrawBetween(random, 1, 2) == 2 && list.bozorgzadeFlag)
        return Plain(NetMsg_Main::b1, room, userID);

    // One in seven takes one coin, one in seven two coins, and five in seven a tag; with an empty
    // list those five also take two coins.
    const int g = DrawBetween(random, 1, 7);
    if (g == 1)
        return Plain(NetMsg_Main::coin1, room, userID);
    if (g == 2 || list.tags.empty())
        return Plain(NetMsg_Main::coin2, room, userID);
    // The upper bound is excluded: five tags give an index from 0 to 4. An empty list has already
    // returned above.
    const auto index = random.range(0, static_cast<std::int64_t>(list.tags.size()));
    switch (list.tags[static_cast<std::size_t>(index)]) {
        case ClaimTag::threeCoin:
            return Plain(NetMsg_Main::b1, room, userID);
        case ClaimTag::killer:
            return OnTarget(NetMsg_Main::a1, room, userID,
                            GetOneUserNotMeAndDiedUserAndHaveMoreCart(room, userID, random));
        case ClaimTag::safir:
            return Plain(NetMsg_Main::s1, room, userID);
        case ClaimTag::farmande:
            return OnTarget(NetMsg_Main::f1, room, userID,
                            GetOneUserNotMeAndDiedUserAndHaveMoreCoin(room, userID));
    }
    return std::nullopt;
}

}  // namespace server

// The match as the client sees it: the packed game state unpacked into its twelve
// fields and its seat records.
//
//   roomId|seat$seat$...|deck|faceUp|bank|turn|status|assign|challenger|lastTurner|lostHand|expiry
//   seat = id;name;coins;hand;seatStatus;avatar;cardBack;cardFace;xpOrEnvironment;connected
//
// The deal text (code 11) has nine-field seats whose field 8 is the table environment;
// every later state has ten-field seats whose field 8 is the experience of the match.
// Each copy is made for one seat: its own hand in clear, every other hidden card (other
// hands, the deck) as the marker `protocol::kHiddenCardId`. A marker counts as a card
// but is never a card id: nothing offers it for a choice and nothing reads a role off it.
//
// `UnPackGameState` is all or nothing: a text that does not read whole (too few
// fields, a number that is no number or is out of its range, a seat record that does
// not read, a hand that holds something else than card ids and markers) changes
// nothing. Fields 10 and 11 may be absent; an absent one keeps its previous value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace match {

/// Seat status of field 4.
enum class SeatStatus { inPlay = 0, out = 1, left = 2 };

/// One seat record of `usersInDetails`.
struct SeatRecord {
    std::string userId;                      // field 0
    std::string userName;                    // field 1
    int coins = 0;                           // field 2
    std::vector<std::string> hand;           // field 3 split at ","; empty for an empty hand
    SeatStatus status = SeatStatus::inPlay;  // field 4
    int avatar = 0;                          // field 5, index into the avatar pictures
    int cardBack = 0;                        // field 6, index into the card backs
    int cardFace = 0;                        // field 7, the card face model
    int field8 = 0;                          // environment in the deal text, experience after
    bool connected = true;                   // field 9 ("True"/"False"); true when absent
    std::string handText;                    // field 3 as it came

    /// Field 4 is "0" and the hand is not empty.
    bool inPlay() const { return status == SeatStatus::inPlay && !hand.empty(); }
};

/// The twelve fields of the packed game state.
struct GameState {
    std::string roomID;             // 0
    std::string usersInDetails;     // 1, as it came
    std::string backCart;           // 2, the deck
    std::string frontCart;          // 3, the face-up cards in the order they left play
    int coins = 0;                  // 4, the bank
    int userTurn = 0;               // 5, index of the turn record
    int hStatus = 0;                // 6, 100 a new turn; 1 an action under way
    std::string hUserAssign;        // 7, target or blocker ("0" nobody)
    std::string hUserChallenger;    // 8, challenger ("0" nobody)
    std::string hUserLastTurnerId;  // 9, the acting player
    std::string deleteCarts;        // 10, a hand lost at once ("a,b")
    std::string expiretTime = "0";  // 11, Unix second the open decision expires; "0" none

    std::vector<SeatRecord> records;  // field 1 read

    // --- Lookups (empty text / 0 / nullptr where no record matches).

    /// The first record of `userId`.
    const SeatRecord* Record(std::string_view userId) const;
    /// 1-based position of the first record of `userId`, as decimal text.
    std::string GetIndexOfUser(std::string_view userId) const;
    /// Field 0 of the record at `userTurn`.
    std::string GetUserTurnId() const;
    /// 0 for an empty hand, 2 for two parts, else 1; 0 without a record.
    int HowManyThisUserIDHaveCart(std::string_view userId) const;
    /// Parts of the deck split at ",", as decimal text ("1" for an empty deck text).
    std::string GetCountBackCart() const;
    /// The hand of the first record of `userId`; empty without a record.
    std::vector<std::string> cartInHandUser(std::string_view userId) const;
    /// False as soon as a record of `userId` is in play (status "0"); true otherwise.
    bool userIsDieWithUserID(std::string_view userId) const;
    /// Records whose status is "0".
    int PlayersInPlay() const;
    /// The last card id of the face-up cards; empty when there is none.
    std::string LastFaceUpCard() const;
};

/// The face-up cards of `now` that were not face up in `oldFrontCart`, in order.
std::vector<std::string> FaceUpCardsAddedSince(std::string_view oldFrontCart, const GameState& now);

/// Reads `text` into `state`. False, with `state` unchanged, when the text is one
/// character or less or does not read whole (see the top of this file).
bool UnPackGameState(std::string_view text, GameState& state);

/// A seat record read alone; nothing when it does not read.
std::optional<SeatRecord> ReadSeatRecord(std::string_view text);

/// Whether `part` is a card id ("0" to "14").
bool IsCardId(std::string_view part);
/// Whether `part` is a card id or the hidden-card marker.
bool IsCardOrMarker(std::string_view part);

/// The role code "1" to "5" (`CardRole` + 1) of a card id text; any other text as it is.
std::string RoleCodeOfCard(const std::string& cardId);

/// The role code of the card that left `userId`'s hand, given `oldCarts`, the hand
/// before the change, and `now`, the state after it; the hand is read from the last
/// record of `userId`. Where that card is a marker (another player's hand), or no
/// hand was known before, it is the card that turned face up last.
std::string WhatsCartDeleted(const GameState& now, std::string_view userId,
                             const std::vector<std::string>& oldCarts);

}  // namespace match

// What the match controller offers the board, the seat frames and the card and player
// lists of the match scene.
//
// The controller (`GameManager`) owns the state and the table model; every view reads
// them through `CurrentMatch()` when it draws and calls back here when the player
// picks something. Nothing in this header sends by itself: the choices go through
// the controller, which sends each decision once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/match/game_state.h"
#include "engine/single_instance.h"

namespace match {

/// The seat slots: the local player in Me, the other records in order in Y, W, X, Z.
enum class SeatLetter { Me = 0, Y = 1, W = 2, X = 3, Z = 4 };
inline constexpr std::size_t kSeatSlots = 5;

/// One card a seat shows.
struct TableCard {
    std::string cardId;  // a card id, or the marker for a hidden card
    int look = 0;        // the card face model (face up) or the card back id (face down)
    bool faceUp = false;
};

/// What the table shows of one seat slot; fixed parts come from the first draw.
struct TableSeat {
    bool used = false;     // a record is drawn in this slot
    std::string userId;    // `userMeID`, `userYID`, ...
    int environment = 0;   // the table theme of the seat frame (0 classic ... 5 icy)
    int frameKind = 0;     // 0 until a frame is bound, then 1
    int cardRotation = 0;  // degrees about the axis out of the screen
    int avatar = 0;        // index into the avatar pictures
    std::string number;    // the seat number, the record's 1-based position
    std::string name;
    std::string coins;
    std::string xp;
    bool turnSign = false;      // the turn sign object; also the frame's box, light, particles
    bool disconnected = false;  // the disconnected sign
    bool out = false;           // the out sign; never hidden once shown
    std::vector<TableCard> cards;
};

/// One view of the revealed pile: a role present among the face-up cards.
struct RevealedPileEntry {
    int cardId = 0;  // the first face-up id of that role
    int count = 0;   // face-up cards of that role
};

/// The table as drawn.
struct TableModel {
    std::array<TableSeat, kSeatSlots> seats;
    std::vector<RevealedPileEntry> revealed;
    std::string deckCount;          // `reminderCart`
    int deckBack = 0;               // the local player's card back (`mainBackCart`)
    float dealScale = 1;            // the scale of every seat card during the deal animation
    std::string bannerTitle;        // the turn banner's title
    std::uint64_t bannerShows = 0;  // counts the banner's "show" triggers
    std::uint64_t revision = 0;     // counts draws and redraws

    const TableSeat& seat(SeatLetter letter) const {
        return seats[static_cast<std::size_t>(letter)];
    }
};

/// The decision buttons of the new-turn menu, the board's panels and the match screen.
enum class DecisionButton {
    f1,                        // 300 take one coin
    f2,                        // 301 ask two coins
    f3,                        // 400 claim bozorgzade
    f5,                        // open the target choice for killer
    f4,                        // open the target choice for farmande
    f6,                        // open the target choice for a strako
    f7,                        // 600 claim safir
    c2NotAllow,                // 304 block the two-coin take
    c5Challenge,               // 306 challenge that block
    b2Yes,                     // 403 challenge a bozorgzade claim
    a2_OK,                     // 520 the killer target accepts
    a2_Show,                   // 503 challenge a killer claim
    a2_Shahdokht,              // 513 block with shahdokht
    a9Button,                  // 515 accept the shahdokht block
    a10Button,                 // 516 challenge the shahdokht block
    s2Yes,                     // 604 challenge a safir claim
    fAcceptBaj,                // 703 pay the farmande demand
    f4HaveFarmande,            // 704 block with farmande
    f4HaveSafir,               // 712 block with safir
    fAcceptChallenge,          // 706 accept that block
    f4HaveFarmandeNoShowCart,  // 707 challenge the farmande block
    f4HaveSafirNoShowCart,     // 713 challenge the safir block
    f4Show,                    // 714 challenge the farmande demand
    f8,                        // open the player list
    GoHome,                    // 16 leave the match
};

/// The exchange picker's bookkeeping.
struct ExchangeChoice {
    std::vector<int> cartSelected;  // ticked card ids
    int canAccessCart = 0;          // how many may be ticked
    int userMustSlecetCart = 0;     // how many the submit needs
};

class MatchTable {
  public:
    virtual ~MatchTable() = default;

    virtual const GameState& State() const = 0;
    virtual const TableModel& Table() const = 0;
    /// Index of the local player's record (0 when it has none).
    virtual int me() const = 0;
    virtual const std::string& LocalUserId() const = 0;
    /// The local player's card face model.
    virtual int modelCartSelected() const = 0;
    /// Back in a running match: the board shows only a notice until a new action.
    virtual bool Reconnected() const = 0;

    /// A card of the card-loss list was picked (ignored unless it is in the own hand).
    virtual void DoRemoveCartAndSayToServerThisCart(const std::string& cardId) = 0;
    /// A player of the target list was picked.
    virtual void SelectUserWithOPAndDoThisWork(const std::string& userId) = 0;
    virtual ExchangeChoice& exchange() = 0;
    /// The exchange picker's submit.
    virtual void ChangeBtnCart() = 0;
    virtual void Press(DecisionButton button) = 0;
    /// A seat frame's name button: opens the name report box for `userId`.
    virtual void alertUserName(const std::string& userId) = 0;

    // --- The chat box and its lockout after a send.
    /// The chat button: opens the box unless the lockout runs or the tour is on.
    virtual void OpenCommunicate() = 0;
    virtual void CloseCommunicate() = 0;
    virtual bool CommunicateShown() const = 0;
    /// A chat line or sticker was sent: the lockout starts (about five seconds).
    virtual void ChatSent() = 0;
    virtual bool communicateOnScreen() const = 0;
    /// The lockout's fill bar, 0 to 1.
    virtual float communicateFill() const = 0;

    // --- The practice match of the tour.
    /// Draws `practiceState` (a packed state holding the local player's id) as the
    /// first draw of a match, with no server behind it.
    virtual void PlayGameFake(const std::string& practiceState) { (void)practiceState; }
    /// Runs the reaction to `code` on `state` as if the server had sent it.
    virtual void StageSampleState(int code, const std::string& state) {
        (void)code;
        (void)state;
    }
};

/// The live match controller; nullptr outside the match scene (it registers in
/// `engine::InstanceSlot<MatchTable>` while it lives).
inline MatchTable* CurrentMatch() {
    return engine::InstanceSlot<MatchTable>::Instance();
}

}  // namespace match

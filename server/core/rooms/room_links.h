// What the room life cycle calls in the parts of the server that fill it in later:
// the computer-controlled players, the rules of a match with its record, the
// time-out handlers of the pending actions and the referral prize check.
//
// The registry holds one `RoomLink` per interface. Until the part is there the link
// holds one that does nothing (no bots are seated, no time-out handler runs, a
// stalled match closes without booking), so no caller checks whether it is there.
#pragma once

#include "server/core/layer.h"

#include <string>
#include <vector>

#include "server/core/rooms/room_data.h"

namespace server {

/// Computer-controlled players, as the room tick and the match start use them.
class BotSeating {
  public:
    virtual ~BotSeating() = default;
    /// A filling public room has waited long enough: with the configured odds, seat one
    /// bot in the oldest public room with a free seat (`CreateOrFindRoom`).
    virtual void AddCpuUserInThisRoom(const RoomPtr& room) = 0;
    /// Starts the bot's turn decision as a routine of the bots' own component, so it
    /// ends with them. The tick sets `room->aiTurnTask` first; the decision clears it
    /// when it ends.
    virtual void StartAiTurn(const RoomPtr& room, const std::string& userID) = 0;
    /// The bot's own unchallenged `safir` claim: picks the cards it keeps from its hand
    /// and the `offered` deck cards (in deck order) and answers the open exchange with
    /// 602 through `HandleGameFunction::OnGameRequest`, as a player would, as a routine
    /// of the bots' own component. Until it answers, the exchange's time-out stands.
    virtual void StartAiExchange(const RoomPtr& room, const std::string& userID,
                                 const std::vector<std::string>& offered) = 0;
    /// The bot's account is busy from its seating in `roomId` on, so it never sits in
    /// two rooms; holding it again for the same room changes nothing.
    virtual void HoldCpuUser(const std::string& userID, const std::string& roomId) = 0;
    /// The bot's account is free for other rooms again, when it was held for `roomId`
    /// (its match ended, its room went or it left). A second release, or one from a
    /// room it no longer sits in, changes nothing.
    virtual void UnHoldCpuUser(const std::string& userID, const std::string& roomId) = 0;
};

/// The rules of a match and its stored record, as the room tick uses them.
class MatchRules {
  public:
    virtual ~MatchRules() = default;
    /// A playing room's turn has been idle for more than 20 seconds.
    virtual void GameFunction_ForceChangeTurn(const RoomPtr& room) = 0;
    /// A playing room with one seat left in play: ends the match with its bookkeeping
    /// and closes the room. Returns false when it found no winner.
    virtual bool CheckWinAndLoseGame(const RoomPtr& room) = 0;
    /// The match record of a room that has just been dealt.
    virtual void startSaveGameInDatabse(const RoomData& room) = 0;
    /// The match record of a dealt room that is cancelled before its start.
    virtual void gamePartyDistroyDatabse(const RoomData& room) = 0;
};

/// The time-out handlers of the pending actions, one per action name that has one.
/// Each does nothing until the rules of a match override it. The handler gets a copy
/// of the expired entry; it finds the room by `roomID` itself.
class ActionTimeouts {
  public:
    virtual ~ActionTimeouts() = default;
    virtual void GameFunction_c3(const ActionData&) {}
    virtual void GameFunction_c9(const ActionData&) {}
    virtual void GameFunction_c8Forced(const ActionData&) {}
    virtual void GameFunction_b3(const ActionData&) {}
    virtual void GameFunction_b6Force(const ActionData&) {}
    virtual void GameFunction_b7Force(const ActionData&) {}
    virtual void GameFunction_a2_okForce(const ActionData&) {}
    virtual void GameFunction_a2_acceptForce(const ActionData&) {}
    virtual void GameFunction_a5f_acceptForce(const ActionData&) {}
    virtual void GameFunction_a6_2F(const ActionData&) {}
    virtual void GameFunction_a9Force(const ActionData&) {}
    virtual void GameFunction_a11F(const ActionData&) {}
    virtual void GameFunction_fc(const ActionData&) {}
    virtual void GameFunction_strako2Force(const ActionData&) {}
    virtual void GameFunction_s3(const ActionData&) {}
    virtual void GameFunction_s3_F(const ActionData&) {}
    virtual void GameFunction_s6(const ActionData&) {}
    virtual void GameFunction_s7F(const ActionData&) {}
    virtual void GameFunction_f1F(const ActionData&) {}
    virtual void GameFunction_f4F(const ActionData&) {}
    virtual void GameFunction_f7F(const ActionData&) {}
    virtual void GameFunction_f8F(const ActionData&) {}
    virtual void GameFunction_f12F(const ActionData&) {}
    virtual void GameFunction_f13F(const ActionData&) {}
};

/// The referral reward check that runs for every human seat of a destroyed room.
class ReferralPrizes {
  public:
    virtual ~ReferralPrizes() = default;
    virtual void CheckUserForPrizeReferral(const std::string& userID) = 0;
};

// --- The parts as they are until the real ones are linked in.

class NoBots : public BotSeating {
  public:
    void AddCpuUserInThisRoom(const RoomPtr&) override {}
    /// Decides nothing, and clears the flag so the room does not wait for a decision
    /// that never comes.
    void StartAiTurn(const RoomPtr& room, const std::string&) override { room->aiTurnTask = false; }
    /// Chooses nothing: the exchange's time-out keeps the hand and reshuffles the deck.
    void StartAiExchange(const RoomPtr&, const std::string&,
                         const std::vector<std::string>&) override {}
    void HoldCpuUser(const std::string&, const std::string&) override {}
    void UnHoldCpuUser(const std::string&, const std::string&) override {}
};

class NoMatchRules : public MatchRules {
  public:
    void GameFunction_ForceChangeTurn(const RoomPtr&) override {}
    /// No winner is found, so the caller closes the room.
    bool CheckWinAndLoseGame(const RoomPtr&) override { return false; }
    void startSaveGameInDatabse(const RoomData&) override {}
    void gamePartyDistroyDatabse(const RoomData&) override {}
};

class NoReferralPrizes : public ReferralPrizes {
  public:
    void CheckUserForPrizeReferral(const std::string&) override {}
};

/// One link of the registry: the part linked in by `use`, else the do-nothing `Nothing`.
template <class Part, class Nothing = Part>
class RoomLink {
  public:
    RoomLink() = default;
    RoomLink(const RoomLink&) = delete;
    RoomLink& operator=(const RoomLink&) = delete;

    void use(Part& part) { current_ = &part; }
    void useNothing() { current_ = &nothing_; }
    Part* operator->() const { return current_; }
    Part& operator*() const { return *current_; }

  private:
    Nothing nothing_;
    Part* current_ = &nothing_;
};

}  // namespace server

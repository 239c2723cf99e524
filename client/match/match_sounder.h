// What the match's reactions ask of the narrator and the sound effects.
//
// The reactions start a line and never wait for it; the narrator decides how lines
// follow and cut each other. A seat is named by its user id; an id that matches no
// record is voiced as seat 0. The narrator's component registers itself in
// `engine::InstanceSlot<MatchSounder>` while it lives; `SilentSounder` stands in
// while none is there.
#pragma once

#include <string>

#include "engine/single_instance.h"

namespace match {

/// Voice keys the reactions pass to the narrator.
namespace voice {
inline constexpr const char* kIncome = "income";
inline constexpr const char* kCoin1 = "coin1";
inline constexpr const char* kLoading = "loading";
inline constexpr const char* kCoin2 = "coin2";
inline constexpr const char* kCoin2ok = "coin2ok";
inline constexpr const char* kCoin2Re = "coin2Re";
inline constexpr const char* kInviteChallenge = "invitechallenge";
inline constexpr const char* kResultChallenge = "resultchallenge";
inline constexpr const char* kSuccessfulChallenge = "successfulChallenge";
inline constexpr const char* kFailedChallenge = "failedChallenge";
inline constexpr const char* kAccept = "accept";
inline constexpr const char* kBozorgzade = "bozorgzade";
inline constexpr const char* kBozorgzadeOk = "bozorgzadeok";
inline constexpr const char* kSafir = "safir";
inline constexpr const char* kSafirChanged = "safirChanged";
inline constexpr const char* kFarmande = "farmande";
inline constexpr const char* kFarmandeAcceptBaj = "farmandeAcceptBaj";
inline constexpr const char* kAcceptCrossPlay = "acceptcrossplay";
inline constexpr const char* kKiller = "killer";
inline constexpr const char* kBeforeStrako = "beforeStrako";
inline constexpr const char* kAfterStrako = "afterStrako";
}  // namespace voice

/// Sound effects by index.
namespace effect {
inline constexpr int kStrakoHit = 3;
inline constexpr int kAnnounce = 5;     // a targeted action, or a challenge being settled
inline constexpr int kClaimProved = 6;  // the challenged claim was true
inline constexpr int kClaimCaught = 7;  // the challenged claim was false
inline constexpr int kYouLose = 8;
inline constexpr int kYouWin = 9;
}  // namespace effect

/// Card-loss lines of `playSoundDeleteAfter`.
namespace card_loss_line {
inline constexpr int kStillInPlay = 0;
inline constexpr int kOut = 1;
inline constexpr int kWholeHand = 2;
}  // namespace card_loss_line

class MatchSounder {
  public:
    virtual ~MatchSounder() = default;
    /// One effect, over whatever the narrator says.
    virtual void PlaySoundEffect(int index) = 0;
    /// One sentence of `key`.
    virtual void playSound(const std::string& key) = 0;
    /// The seat of `userId`, then a sentence of `key`.
    virtual void playSoundTwoFactor(const std::string& userId, const std::string& key) = 0;
    /// A lead-in sentence of `leadKey`, the seat of `userId`, then a sentence of `key`.
    virtual void playSoundTwoFactorTogether(const std::string& userId, const std::string& key,
                                            const std::string& leadKey) = 0;
    /// After a pause, the seat of `userId`, then card-loss line `index` (card_loss_line).
    virtual void playSoundDeleteAfter(const std::string& userId, int index) = 0;
};

/// Says nothing.
class SilentSounder final : public MatchSounder {
  public:
    void PlaySoundEffect(int) override {}
    void playSound(const std::string&) override {}
    void playSoundTwoFactor(const std::string&, const std::string&) override {}
    void playSoundTwoFactorTogether(const std::string&, const std::string&,
                                    const std::string&) override {}
    void playSoundDeleteAfter(const std::string&, int) override {}
};

/// The registered narrator, or a silent one.
inline MatchSounder& Sounder() {
    static SilentSounder silent;
    MatchSounder* sounder = engine::InstanceSlot<MatchSounder>::Instance();
    return sounder != nullptr ? *sounder : silent;
}

}  // namespace match

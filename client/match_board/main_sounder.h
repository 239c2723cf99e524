// MainSounder: the match screen's narrator and its sound effects.
//
// Every announcement is a routine on this component that the caller starts and never
// waits for. Announcements are not queued: each one stops the narrator before each of
// its clips, so a newer announcement cuts an older one off at its next stop, 0.1 s
// before its own first clip. Sound effects play beside speech and never stop it.
//
// A seat is named by its position in the state's seat list (`SeatPosition`); a user id
// that no record carries is voiced as the seat at position 0. A key outside its table
// speaks no sentence, while the waits and the seat clip still run.
#pragma once

#include <functional>
#include <string>

#include "client/match/match_sounder.h"
#include "client/match_board/narrator_clips.h"
#include "client/match_board/narrator_voice.h"
#include "engine/component.h"

namespace match_board {

/// Registers as the match's narrator (`match::Sounder()`) while it lives.
class MainSounder : public engine::Component, public match::MatchSounder {
  public:
    /// 0-based position of the user's record in the current seat list; -1 when absent.
    /// Left empty, the live match controller's state is asked.
    using SeatPosition = std::function<int(const std::string& userId)>;
    /// Plays one effect clip once at the given volume, outside the narrator.
    using EffectPlayer = std::function<void(const std::string& clip, float volume)>;

    MainSounder(NarratorClips clips, NarratorVoice& narrator, EffectPlayer effects,
                SeatPosition seatPosition);

    static constexpr float kEffectVolume = 0.4f;

    void awake() override;
    void onDestroy() override;

    void PlaySoundEffect(int index) override;
    void playSound(const std::string& action) override;
    void playSoundTwoFactor(const std::string& playerUserID, const std::string& action) override;
    void playSoundTwoFactorTogether(const std::string& playerUserID, const std::string& action,
                                    const std::string& actionSound) override;
    void playSoundDeleteAfter(const std::string& playerUserID, int index) override;

  private:
    engine::Routine sayAlone(std::string action);
    /// Stop, the seat's clip, `pause` seconds after it, stop, then the sentence.
    engine::Routine saySeatThen(std::string seat, std::string sentence, double pause);
    engine::Routine sayLeadSeatAndSentence(std::string player, std::string action,
                                           std::string actionSound);
    engine::Routine sayCardLoss(std::string player, int index);

    /// A random clip of the list, or "" for a missing or empty one.
    std::string pick(std::string_view listName);
    std::string seatClip(const std::string& player) const;
    void stopNarrator();

    NarratorClips clips_;
    NarratorVoice& narrator_;
    EffectPlayer effects_;
    SeatPosition seatPosition_;
};

}  // namespace match_board

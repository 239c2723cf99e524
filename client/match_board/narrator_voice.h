// NarratorVoice: the one audio source the narrator speaks through.
//
// One clip at a time is what the narrator asks for; whether the device plays it, or a
// test only notes it, is the implementation's business. `AudioNarratorVoice` is the
// SDL_mixer one (its own player, so stopping speech never cuts a sound effect).
#pragma once

#include <string>

namespace ui {
class AudioPlayer;
}

namespace match_board {

class NarratorVoice {
  public:
    virtual ~NarratorVoice() = default;
    /// Plays the clip once; an empty name plays nothing.
    virtual void play(const std::string& clip) = 0;
    virtual bool isPlaying() const = 0;
    virtual void stop() = 0;
    /// The clip's length in seconds; 0 for an empty name or a clip that is missing.
    virtual double clipSeconds(const std::string& clip) = 0;
};

/// Speaks through an audio player that only the narrator uses.
class AudioNarratorVoice final : public NarratorVoice {
  public:
    explicit AudioNarratorVoice(ui::AudioPlayer& player) : player_(player) {}
    void play(const std::string& clip) override;
    bool isPlaying() const override;
    void stop() override;
    double clipSeconds(const std::string& clip) override;

  private:
    ui::AudioPlayer& player_;
};

}  // namespace match_board

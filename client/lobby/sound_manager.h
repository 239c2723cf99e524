// SoundManager: plays one lobby clip by key ("select", "miniSelect", "error",
// "selectCart").
//
// The scenes only name the clip; what plays it (the audio device, or nothing when
// there is none) is handed in by whoever builds the scene, so scenes run the same
// headless, in tests and with sound.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace lobby {

class SoundManager {
  public:
    using PlayClip = std::function<void(std::string_view key)>;

    /// Plays nothing.
    SoundManager() = default;
    explicit SoundManager(PlayClip play) : play_(std::move(play)) {}

    /// Plays the clip once; nothing when no player was given.
    void Play(std::string_view key) const {
        if (play_)
            play_(key);
    }

  private:
    PlayClip play_;
};

}  // namespace lobby

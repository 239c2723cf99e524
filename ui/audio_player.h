// AudioPlayer: one-shot sound clips through SDL2_mixer, never fatal.
//
// Sounds are keys resolved under the assets folder (asset_paths.h). When the audio
// device cannot be opened (no sound card, no server) the player says so once in the log
// and from then on plays nothing; the game goes on without sound.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/asset_paths.h"

namespace ui {

class AudioPlayer {
  public:
    explicit AudioPlayer(std::string assetRoot = defaultAssetRoot());
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// Opens the audio device; true when sound is available. A failure is logged the
    /// first time only; later calls after a failure try again silently.
    bool open();
    bool available() const { return open_; }

    /// Plays a clip once at `volume` (0 to 1); false when there is no sound or no such
    /// clip (logged once per key).
    bool play(std::string_view key, float volume = 1.0f);
    /// Whether a clip started by this player is still sounding.
    bool isPlaying() const;
    /// Stops every clip this player started.
    void stop();
    /// The clip's length in seconds, 0 when it cannot be loaded.
    double clipSeconds(std::string_view key);

  private:
    Mix_Chunk* chunk(std::string_view key);

    std::string root_;
    bool open_ = false;
    bool failureLogged_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::set<std::string, std::less<>> missing_;
    std::vector<int> channels_;
};

}  // namespace ui

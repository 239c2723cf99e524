/*
 * Forwards the narrator's calls to its audio player, stopping empty clip names here so that the
 * player is never asked to play or measure one.
 */
#include "client/match_board/narrator_voice.h"

#include "ui/audio_player.h"

namespace match_board {

void AudioNarratorVoice::play(const std::string& clip) {
    if (!clip.empty())
        player_.play(clip);
}

bool AudioNarratorVoice::isPlaying() const {
    return player_.isPlaying();
}

void AudioNarratorVoice::stop() {
    player_.stop();
}

double AudioNarratorVoice::clipSeconds(const std::string& clip) {
    return clip.empty() ? 0 : player_.clipSeconds(clip);
}

}  // namespace match_board

/*
 * Plays short clips through SDL2_mixer and stays silent when the device or a clip is absent.
 * open() must succeed first; play() and clipSeconds() then get their clip from chunk(), which
 * loads a key once and keeps it until destruction. Mixer channels are shared with other players,
 * so isPlaying() and stop() count a remembered channel only while it holds one of this player's
 * own chunks.
 */
#include "ui/audio_player.h"

#include <SDL.h>

#include <algorithm>

#include "engine/log.h"

namespace ui {

AudioPlayer::AudioPlayer(std::string assetRoot) : root_(std::move(assetRoot)) {}

AudioPlayer::~AudioPlayer() {
    if (!open_)
        return;
    // Clips go before the device, and the subsystem last, the reverse of open().
    stop();
    for (auto& [key, c] : chunks_)
        Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioPlayer::open() {
    if (open_)
        return true;
    std::string reason;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        reason = Mix_GetError();
        // Gives back the subsystem reference just taken, so a later retry starts from a balanced
        // count.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        open_ = true;
        return true;
    }
    if (!failureLogged_) {
        failureLogged_ = true;
        engine::logLine("ui: no sound (" + reason + ")");
    }
    return false;
}

Mix_Chunk* AudioPlayer::chunk(std::string_view key) {
    // While the device is closed a key is not marked missing, so it can still load after a later
    // open().
    if (!open_ || missing_.find(key) != missing_.end())
        return nullptr;
    if (auto it = chunks_.find(key); it != chunks_.end())
        return it->second;
    const std::optional<std::string> path = resolveSound(root_, key);
    Mix_Chunk* loaded = path ? Mix_LoadWAV(path->c_str()) : nullptr;
    if (loaded == nullptr) {
        engine::logLine("ui: no sound clip for key \"" + std::string(key) + "\"");
        missing_.emplace(key);
        return nullptr;
    }
    chunks_.emplace(std::string(key), loaded);
    return loaded;
}

bool AudioPlayer::play(std::string_view key, float volume) {
    Mix_Chunk* c = chunk(key);
    if (c == nullptr)
        return false;
    const int channel = Mix_PlayChannel(-1, c, 0);
    if (channel < 0)
        return false;  // every channel busy: the clip is skipped, as a one-shot may be
    // Channels are shared by every player: each play sets its own channel's volume.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Dropping finished channels keeps the list short. The new channel may already be listed when
    // the mixer has reused it.
    std::erase_if(channels_, [](int ch) { return Mix_Playing(ch) == 0; });
    if (std::find(channels_.begin(), channels_.end(), channel) == channels_.end())
        channels_.push_back(channel);
    return true;
}

bool AudioPlayer::isPlaying() const {
    if (!open_)
        return false;
    return std::any_of(channels_.begin(), channels_.end(), [this](int ch) {
        if (Mix_Playing(ch) == 0)
            return false;
        Mix_Chunk* sounding = Mix_GetChunk(ch);
        return std::any_of(chunks_.begin(), chunks_.end(),
                           [&](const auto& entry) { return entry.second == sounding; });
    });
}

void AudioPlayer::stop() {
    if (!open_)
        return;
    for (int ch : channels_) {
        // Another player may have taken the channel since; halting it unchecked would cut off that
        // player's clip.
        Mix_Chunk* sounding = Mix_GetChunk(ch);
        const bool ours = std::any_of(chunks_.begin(), chunks_.end(),
                                      [&](const auto& entry) { return entry.second == sounding; });
        if (ours)
            Mix_HaltChannel(ch);
    }
    channels_.clear();
}

double AudioPlayer::clipSeconds(std::string_view key) {
    Mix_Chunk* c = chunk(key);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (c == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 ||
        channels <= 0)
        return 0;
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    if (bytesPerSample <= 0)
        return 0;
    // alen counts bytes in the device's format: at 44100 Hz, stereo, 16 bits, 88200 / (44100 * 2 *
    // 2) is 0.5 s.
    return static_cast<double>(c->alen) / (frequency * channels * bytesPerSample);
}

}  // namespace ui

// The desktop's rewarded video: no ad network, a timed stand-in that "plays" on the
// engine's frame clock.
//
// It keeps the service's rules, so what uses it meets the same answers as on a phone:
// the application key must be 70 lower-case Latin letters and a zone id 24
// hexadecimal digits; nothing loads before a successful start; a response id shows
// once. A request answers `loadSeconds` after it was made (or at once with an error
// when `hasFill` is off), and a showing opens at the next update, plays for
// `playSeconds`, then reports rewarded and closed. `Close()` is the player closing it
// early: closed alone. Every callback runs from `Update()`, which the screen that
// draws the showing calls once a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "platform/rewarded_video.h"

namespace platform {

struct TimedRewardedVideoSettings {
    double loadSeconds = 1;
    double playSeconds = 5;
    /// Off: every request fails as when the network has no video to give.
    bool hasFill = true;
};

class TimedRewardedVideo final : public RewardedVideo {
  public:
    /// The name the success of `Initialize` reports.
    static constexpr const char* kNetworkName = "desktop stand-in";

    explicit TimedRewardedVideo(const engine::FrameClock& clock,
                                TimedRewardedVideoSettings settings = {});

    void Initialize(const std::string& applicationKey, NetworkHandler onInitialized,
                    ErrorHandler onFailure) override;
    void SetUserConsent(bool given) override { consent_ = given; }
    void RequestAd(const std::string& zoneId, ResponseHandler onResponse,
                   ErrorHandler onError) override;
    void ShowAd(const std::string& responseId, RewardedVideoShowCallbacks callbacks) override;

    /// Runs every callback that has fallen due, in the order they fell due.
    void Update();
    /// The player closes the showing: it reports closed, without the reward unless it
    /// had already played to its end. Nothing when none shows.
    void Close();
    /// The screen of the showing went away: what is pending ends without a callback.
    void Abandon();

    /// True from `ShowAd` until the showing closed.
    bool showing() const { return showing_; }
    /// Whole seconds the showing still plays, rounded up; 0 when none shows.
    int secondsLeft() const;
    bool consentGiven() const { return consent_; }
    bool initialized() const { return initialized_; }

  private:
    struct Pending {
        double due = 0;
        std::function<void()> run;
        bool partOfShowing = false;
    };
    void queue(double delay, std::function<void()> run, bool partOfShowing = false);

    const engine::FrameClock& clock_;
    TimedRewardedVideoSettings settings_;
    std::vector<Pending> pending_;
    std::set<std::string> loaded_;
    std::uint64_t nextId_ = 1;
    bool initialized_ = false;
    bool consent_ = false;
    bool showing_ = false;
    double showingEnds_ = 0;
    std::function<void()> closeEarly_;
};

/// True for 70 lower-case Latin letters.
bool IsRewardedVideoApplicationKey(const std::string& key);
/// True for 24 hexadecimal digits.
bool IsRewardedVideoZoneId(const std::string& zoneId);

}  // namespace platform

// Rewarded video: a short advertisement the player watches to earn something.
//
// The service is used in three steps, each answering through callbacks on the main
// thread, never from inside the call that asked:
//   1. `Initialize` with the application key; then the player's consent to data use
//      is declared with `SetUserConsent`;
//   2. `RequestAd` for a zone: the loaded video's response id, or an error message;
//   3. `ShowAd` with that response id: opened when it starts, rewarded when it was
//      watched to its end, closed when it goes away (after the reward, or early
//      without one), or an error when it cannot be shown.
// A response id is good for one showing. Phones have an ad network behind this; the
// desktop has the timed stand-in of timed_rewarded_video.h.
#pragma once

#include <functional>
#include <string>

namespace platform {

/// What a showing reports, in this order: opened, then rewarded (only when watched
/// to its end), then closed; or error alone.
struct RewardedVideoShowCallbacks {
    std::function<void()> opened;
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void(const std::string& message)> error;
};

class RewardedVideo {
  public:
    using NetworkHandler = std::function<void(const std::string& networkName)>;
    using ResponseHandler = std::function<void(const std::string& responseId)>;
    using ErrorHandler = std::function<void(const std::string& message)>;

    virtual ~RewardedVideo() = default;

    /// Starts the service with the application key.
    virtual void Initialize(const std::string& applicationKey, NetworkHandler onInitialized,
                            ErrorHandler onFailure) = 0;
    /// Declares whether the player agreed to the use of their data.
    virtual void SetUserConsent(bool given) = 0;
    /// Loads a video for the zone.
    virtual void RequestAd(const std::string& zoneId, ResponseHandler onResponse,
                           ErrorHandler onError) = 0;
    /// Shows the video loaded under `responseId`.
    virtual void ShowAd(const std::string& responseId, RewardedVideoShowCallbacks callbacks) = 0;
};

}  // namespace platform

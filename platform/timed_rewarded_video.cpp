/*
 * Turns each answer, success or error, into an entry in pending_ with a due time on the frame
 * clock; Update() then runs what has come due. The steps build on each other through shared state:
 * the queued start sets initialized_, a finished load puts its id in loaded_, and ShowAd() spends
 * that id. One showing runs at a time, guarded by showing_, with closeEarly_ holding what Close()
 * has to do.
 */
#include "platform/timed_rewarded_video.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

bool allOf(const std::string& text, std::size_t length, bool (*ok)(char)) {
    return text.size() == length && std::all_of(text.begin(), text.end(), ok);
}

}  // namespace

bool IsRewardedVideoApplicationKey(const std::string& key) {
    return allOf(key, 70, [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsRewardedVideoZoneId(const std::string& zoneId) {
    return allOf(zoneId, 24, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

TimedRewardedVideo::TimedRewardedVideo(const engine::FrameClock& clock,
                                       TimedRewardedVideoSettings settings)
    : clock_(clock), settings_(settings) {}

void TimedRewardedVideo::queue(double delay, std::function<void()> run, bool partOfShowing) {
    pending_.push_back({clock_.now() + delay, std::move(run), partOfShowing});
}

void TimedRewardedVideo::Initialize(const std::string& applicationKey, NetworkHandler onInitialized,
                                    ErrorHandler onFailure) {
    if (!IsRewardedVideoApplicationKey(applicationKey)) {
        queue(0, [onFailure] {
            if (onFailure)
                onFailure("the application key is not 70 lower-case letters");
        });
        return;
    }
    // The start counts only when this entry runs, so a RequestAd() before the next Update() fails.
    // The flag is set first, so onInitialized may call RequestAd() itself.
    queue(0, [this, onInitialized] {
        initialized_ = true;
        if (onInitialized)
            onInitialized(kNetworkName);
    });
}

void TimedRewardedVideo::RequestAd(const std::string& zoneId, ResponseHandler onResponse,
                                   ErrorHandler onError) {
    const auto fail = [this, onError](std::string message) {
        queue(0, [onError, message] {
            if (onError)
                onError(message);
        });
    };
    if (!initialized_)
        return fail("the service has not started");
    if (!IsRewardedVideoZoneId(zoneId))
        return fail("unknown zone " + zoneId);
    if (!settings_.hasFill)
        return fail("no video to show");
    const std::string id = "standin-" + std::to_string(nextId_++);
    queue(settings_.loadSeconds, [this, id, onResponse] {
        loaded_.insert(id);
        if (onResponse)
            onResponse(id);
    });
}

void TimedRewardedVideo::ShowAd(const std::string& responseId,
                                RewardedVideoShowCallbacks callbacks) {
    const auto fail = [this, &callbacks](std::string message) {
        queue(0, [error = callbacks.error, message] {
            if (error)
                error(message);
        });
    };
    // Tested before the erase below, so a refusal here leaves the id loaded for a later showing.
    if (showing_)
        return fail("a video is already showing");
    if (loaded_.erase(responseId) == 0)
        return fail("no video loaded under " + responseId);
    showing_ = true;
    showingEnds_ = clock_.now() + settings_.playSeconds;
    queue(
        0,
        [opened = callbacks.opened] {
            if (opened)
                opened();
        },
        true);
    queue(
        settings_.playSeconds,
        [this, rewarded = callbacks.rewarded, closed = callbacks.closed] {
            // Cleared before the handlers run, so that closed can start the next showing.
            showing_ = false;
            closeEarly_ = nullptr;
            if (rewarded)
                rewarded();
            if (closed)
                closed();
        },
        true);
    closeEarly_ = [this, closed = callbacks.closed] {
        // Drops the queued end of the showing, and opened as well if it has not run yet.
        std::erase_if(pending_, [](const Pending& p) { return p.partOfShowing; });
        showing_ = false;
        // Not marked as part of a showing, so closing the next one early does not drop this
        // report.
        queue(0, [closed] {
            if (closed)
                closed();
        });
    };
}

void TimedRewardedVideo::Update() {
    const double now = clock_.now();
    // Callbacks may ask for more; what they queue waits for a later update.
    std::vector<Pending> due;
    // Entries not yet due move to the front and due ones to the back. At time 6, due times 5, 8,
    // 6, 5 become 8, then 5, 6, 5; the sort below runs these as 5, 5, 6, with equal times in the
    // order queued.
    std::stable_partition(pending_.begin(), pending_.end(),
                          [now](const Pending& p) { return p.due > now; });
    const auto firstDue = std::find_if(pending_.begin(), pending_.end(),
                                       [now](const Pending& p) { return p.due <= now; });
    due.assign(std::make_move_iterator(firstDue), std::make_move_iterator(pending_.end()));
    pending_.erase(firstDue, pending_.end());
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (Pending& p : due)
        p.run();
}

void TimedRewardedVideo::Close() {
    if (!showing_ || !closeEarly_)
        return;
    auto close = std::move(closeEarly_);
    closeEarly_ = nullptr;
    close();
}

void TimedRewardedVideo::Abandon() {
    // This drops an unanswered Initialize() too, and the service then stays not started. A start
    // already made is kept.
    pending_.clear();
    loaded_.clear();
    showing_ = false;
    closeEarly_ = nullptr;
}

int TimedRewardedVideo::secondsLeft() const {
    if (!showing_)
        return 0;
    // The clock can pass showingEnds_ before Update() ends the showing, hence the floor of 0. For
    // 5 seconds from time 10, time 12.3 leaves 2.7 and gives 3.
    return static_cast<int>(std::ceil(std::max(0.0, showingEnds_ - clock_.now())));
}

}  // namespace platform

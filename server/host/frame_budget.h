// How long one frame may spend on work that can wait for the next frame.
//
// The loop runs up to a thousand frames a second, so a request waits about a
// millisecond for its frame. A burst (a once-a-second tick dealing and starting
// dozens of rooms, thousands of players dropping together) would hold one frame
// for tens of milliseconds and every request behind it with it. Work that can be
// taken in pieces stops at this budget and goes on in the next frame; each piece
// makes progress, so a burst always drains.
#pragma once

#include "engine/clock.h"
#include "server/host/layer.h"

namespace server {

/// Each piece of such work (a frame's events, a frame's share of the tick) may take
/// this long, so a frame that does both stays within a few milliseconds.
inline constexpr double kFrameWorkBudgetSeconds = 0.0015;

/// The budget of one piece of work, counted from its making.
class FrameWorkBudget {
  public:
    explicit FrameWorkBudget(const engine::FrameClock& clock)
        : clock_(clock), start_(clock.elapsedInFrame()) {}
    /// True while the piece may take on more.
    bool left() const { return clock_.elapsedInFrame() - start_ < kFrameWorkBudgetSeconds; }

  private:
    const engine::FrameClock& clock_;
    double start_;
};

}  // namespace server

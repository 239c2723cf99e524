// How long one frame may spend on work that can wait for the next frame.
//
// The loop runs up to a thousand frames a second, so a request waits about a
// millisecond for its frame. A burst (a once-a-second tick dealing and starting
// dozens of rooms, thousands of players dropping together) would hold one frame
// for tens of milliseconds and every request behind it with it. Work that can be
// taken in pieces stops at this budget and goes on in the next frame; each frame
// takes at least one piece of each, so a burst always drains.
#pragma once

#include "engine/clock.h"
#include "server/host/layer.h"

namespace server {

/// Work that could wait is taken on only while the frame has run less than this
/// (the network's own work included), so a frame stays within a few milliseconds.
inline constexpr double kFrameWorkBudgetSeconds = 0.001;

/// True while the current frame may still take on work that could wait.
inline bool FrameBudgetLeft(const engine::FrameClock& clock) {
    return clock.elapsedInFrame() < kFrameWorkBudgetSeconds;
}

}  // namespace server

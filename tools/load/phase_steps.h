// What one connection does in each kind of phase: when it sends, and what an
// answer means.
#pragma once

#include "protocol/net_message.h"
#include "tools/load/load_phase.h"

namespace tools::load {

/// Sends what is due at `now` (`start` is the phase's beginning); true when it sent.
bool Act(LoadConnection& connection, double now, double start, const PhaseSettings& settings,
         PhaseResult& result);

/// Sends the first request of a connection that the phase connected once its
/// Connect event has arrived.
void TakeConnected(LoadConnection& connection, double now, const PhaseSettings& settings,
                   PhaseResult& result);

/// Takes one message the server sent during the phase.
void Handle(LoadConnection& connection, const protocol::Net_Message& message, double now,
            const PhaseSettings& settings, PhaseResult& result);

}  // namespace tools::load

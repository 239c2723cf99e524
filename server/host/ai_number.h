// `AINumber`: the tuning of the computer-controlled players, a deployment setting.
//
// It is read with the server's settings (key "aiNumber", an object with the fields
// below) and read only by the bots. The odds fields are used through the odds draw:
// a whole number drawn from 1 to N - 1 acts when it equals N - 1, so N = 2 always
// acts and N of 1 or less never does.
#pragma once

#include "server/host/layer.h"

namespace server {

struct AINumber {
    /// The bots react to other players' claims and blocks (their own turns, their
    /// exchange and their chat run whatever this says).
    bool cpuActive = false;
    /// The wait of a reaction: whole seconds from `minWaitTime` to `maxWaitTime` - 1.
    int minWaitTime = 0;
    int maxWaitTime = 0;
    int coin2CrossPlay = 0;                      // a last-resort block of a two-coin take
    int coin2Challenge = 0;                      // a last-resort challenge of that block
    int bozorgzadeChallenge = 0;                 // a last-resort challenge of a three-coin claim
    int safirChallenge = 0;                      // a last-resort challenge of an exchange claim
    int turnerAcceptForcedMoney = 0;             // a target bot pays a demand
    int challengerPLayOnKiller_UserAssiner = 0;  // a target bot challenges a kill
    int acceptPLayOnKiller_UserAssiner = 0;      // a target bot accepts a kill
};

}  // namespace server

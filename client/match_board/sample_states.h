// The fixed game states of the practice match: the table at its start (A), the
// bozorgzade claim the player makes (B), the decision board's own area (C) and the
// revealed strip (D). Each is a packed game state; A and C seat the local player.
#pragma once

#include <string>

namespace match_board {

std::string SampleStateA(const std::string& localId);
std::string SampleStateB();
std::string SampleStateC(const std::string& localId);
std::string SampleStateD();

}  // namespace match_board

/*
 * Builds the packed seat records and room states that board tests load into the fake match table
 * through the client's own unpacker, so a test spells out only the fields it cares about.
 */
#include "board_rig.h"

#include <gtest/gtest.h>

namespace match_board::testing {

void FakeMatchTable::load(const std::string& text) {
    ASSERT_TRUE(match::UnPackGameState(text, state)) << text;
}

std::string Seat(const std::string& id, const std::string& hand, int back, const std::string& out,
                 int avatar) {
    return id + ";n" + id.substr(0, 2) + ";2;" + hand + ";" + out + ";" + std::to_string(avatar) +
           ";" + std::to_string(back) + ";0;0;True";
}

std::string State(const std::vector<std::string>& seats, const std::string& acting,
                  const std::string& assign, const std::string& challenger, const std::string& deck,
                  const std::string& faceUp, const std::string& lostAtOnce) {
    std::string joined;
    // The separator goes between records only, so a single seat carries none.
    for (const auto& seat : seats)
        joined += (joined.empty() ? "" : "$") + seat;
    return "46714509|" + joined + "|" + deck + "|" + faceUp + "|40|0|1|" + assign + "|" +
           challenger + "|" + acting + "|" + lostAtOnce + "|0";
}

}  // namespace match_board::testing

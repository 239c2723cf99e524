/*
 * Assembles four match states as text from literal values. Each state is twelve pieces joined by
 * "|", the second being the seat list that seats() packs. States B and D take their players from
 * one shared table and carry the same first and last pieces, so they describe one match at two
 * moments. Nothing is escaped on the way, so a localId must not contain "|", "$" or ";".
 */
#include "client/match_board/sample_states.h"

#include <array>
#include <vector>

namespace match_board {

namespace {

// Rows are filled by position, so the member order matters; a row that stops after back leaves
// ninth at 0.
struct SampleSeat {
    std::string id, name, cards;
    int avatar, back;
    int ninth = 0;
};

/// Seats joined by "$", each "id;name;2;cards;0;avatar;back;0;ninth" and ";True" when
/// the state carries the connected field.
std::string seats(const std::vector<SampleSeat>& list, bool connected) {
    std::string out;
    for (const auto& s : list) {
        if (!out.empty())
            out += "$";
        out += s.id + ";" + s.name + ";2;" + s.cards + ";0;" + std::to_string(s.avatar) + ";" +
               std::to_string(s.back) + ";0;" + std::to_string(s.ninth) +
               (connected ? ";True" : "");
    }
    return out;
}

std::vector<SampleSeat> seatsOfBAndD(const std::string& ownName) {
    return {{"91740600", ownName, "5,8", 2, 2},
            {"23404475", "نیما", "3,0", 1, 0},
            {"96277002", "لیلا", "7,6", 9, 0},
            {"84053455", "کاوه", "4,9", 4, 0},
            {"28938646", "نگار", "11,10", 1, 0}};
}

}  // namespace

std::string SampleStateA(const std::string& localId) {
    return "46714509|" +
           seats({{localId, "شما", "2,6", 12, 0, 3},
                  {"44160897", "علی", "14,12", 31, 0},
                  {"22874088", "مریم", "6,2", 35, 0},
                  {"58844411", "رضا", "9,1", 32, 0},
                  {"70572647", "سارا", "3,11", 28, 0}},
                 true) +
           "|0,10,4,8,7||49|1|100|0|0|52112302||1703926166";
}

std::string SampleStateB() {
    return "88163321|" + seats(seatsOfBAndD("شما"), true) +
           "|12,2,1,14,13||50|0|1|0|0|91740600||1700559444";
}

// Without the connected field a seat ends at its ninth value: the second one closes with
// "12,6;0;9;0;0;0".
std::string SampleStateC(const std::string& localId) {
    return "48992964|" +
           seats({{localId, "شما", "13,4", 12, 2},
                  {"99287403", "بهار", "12,6", 9, 0},
                  {"44745364", "امید", "14,9", 4, 0},
                  {"72045377", "پرستو", "11,5", 3, 0},
                  {"65478202", "آرش", "3,8", 8, 0}},
                 false) +
           "|1,0,2,10,7||50|0|100|0|0|0|0|0";
}

// Differs from B in the fourth piece, which holds a second list of five numbers, and in the tenth,
// which names the second seat instead of the first.
std::string SampleStateD() {
    return "88163321|" + seats(seatsOfBAndD("xxx"), true) +
           "|12,2,1,14,13|1,6,7,4,10|50|1|1|0|0|23404475||1700559444";
}

}  // namespace match_board

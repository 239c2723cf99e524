// The card loss a player owes: each member but `none` and `s6c` is answered by the
// request code of the same name (room id, own user id and card id joined by ",").
#pragma once

namespace client {

enum class TypeOfDelete {
    none,
    c8_1,
    c8_2,
    b8_1,
    b8_2,
    a2_accept,
    a5,
    a6_2_A,
    a6_2_C,
    a11,
    s6r,
    s6c,  // the cards kept after a challenged exchange: sent as code 607
    s7,
    f7,
    f8,
    f12,
    f13,
    strako2,
};

}  // namespace client

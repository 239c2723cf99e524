// The game codes the match controller handles: each stores its text as the packed
// game state (`GameInit`) before the controller's handler runs, and each is dropped
// while no match controller is bound.
#pragma once

#include <array>

#include "protocol/message_codes.h"

namespace client {

inline constexpr std::array kMatchGameCodes = {
    protocol::NetMsg_Main::newGameState,
    // Coins and the two-coin block.
    protocol::NetMsg_Main::coin1,
    protocol::NetMsg_Main::c2,
    protocol::NetMsg_Main::c3,
    protocol::NetMsg_Main::c5,
    protocol::NetMsg_Main::c7,
    protocol::NetMsg_Main::c7_5,
    protocol::NetMsg_Main::c8_1,
    protocol::NetMsg_Main::c8_2,
    protocol::NetMsg_Main::c9,
    // bozorgzade.
    protocol::NetMsg_Main::b2,
    protocol::NetMsg_Main::b3,
    protocol::NetMsg_Main::b6,
    protocol::NetMsg_Main::b7,
    protocol::NetMsg_Main::b8_1,
    protocol::NetMsg_Main::b8_2,
    // killer and shahdokht.
    protocol::NetMsg_Main::a2,
    protocol::NetMsg_Main::a2_accept,
    protocol::NetMsg_Main::a5,
    protocol::NetMsg_Main::a5_e,
    protocol::NetMsg_Main::a6_1,
    protocol::NetMsg_Main::a6_2,
    protocol::NetMsg_Main::a6_2_e,
    protocol::NetMsg_Main::a8,
    protocol::NetMsg_Main::a9,
    protocol::NetMsg_Main::a11,
    protocol::NetMsg_Main::a11_e,
    protocol::NetMsg_Main::a12,
    protocol::NetMsg_Main::a2_ok,
    // safir.
    protocol::NetMsg_Main::s2,
    protocol::NetMsg_Main::s3,
    protocol::NetMsg_Main::s3End,
    protocol::NetMsg_Main::s6,
    protocol::NetMsg_Main::s6_9,
    protocol::NetMsg_Main::s7,
    protocol::NetMsg_Main::s7_5,
    // farmande.
    protocol::NetMsg_Main::f2,
    protocol::NetMsg_Main::f2f,
    protocol::NetMsg_Main::f4,
    protocol::NetMsg_Main::f7,
    protocol::NetMsg_Main::f7_5,
    protocol::NetMsg_Main::f8,
    protocol::NetMsg_Main::f8_5,
    protocol::NetMsg_Main::f9,
    protocol::NetMsg_Main::f12,
    protocol::NetMsg_Main::f12_5,
    protocol::NetMsg_Main::f13,
    protocol::NetMsg_Main::f13_5,
    protocol::NetMsg_Main::f_acceptUserTurnerCrossGame,
    protocol::NetMsg_Main::f13safir,
    protocol::NetMsg_Main::f12safir,
    // strako.
    protocol::NetMsg_Main::strako2,
    protocol::NetMsg_Main::strako_End,
};

}  // namespace client

// Rows of the match codes. Every game request acts for the connection's own account:
// each row names the field that holds it, and the dispatcher has checked that field
// against the account the connection is bound to.
#include "protocol/message_codes.h"
#include "server/core/dispatch_rows.h"
#include "server/core/match/handle_game_function.h"
#include "server/host/server_host.h"

namespace server {

std::vector<DispatchRow> MatchRows(ServerLinks& links) {
    using protocol::code;
    using protocol::Net_Message;
    using protocol::NetMsg_Main;
    HandleGameFunction& rules = links.handleGameFunction;
    const auto accountOf = [&links](const NetworkConnection& c) -> std::string {
        const ConnectionSession* session = links.host.SessionOf(c);
        return session != nullptr && session->userId ? *session->userId : std::string();
    };
    std::vector<DispatchRow> rows;
    const auto gameRow = [&](NetMsg_Main game, SenderField sender) {
        rows.push_back({code(game), sender,
                        [&rules, accountOf](const Net_Message& m, const NetworkConnection& c) {
                            rules.OnGameRequest(m.oprator, m.data.value_or(""), accountOf(c));
                        }});
    };
    // room id, acting user id (the turn player, blocker, challenger or card giver), ...
    for (const NetMsg_Main game :
         {NetMsg_Main::coin1, NetMsg_Main::coin2, NetMsg_Main::c4,      NetMsg_Main::c6,
          NetMsg_Main::c8_1,  NetMsg_Main::c8_2,  NetMsg_Main::b1,      NetMsg_Main::b4,
          NetMsg_Main::b8_1,  NetMsg_Main::b8_2,  NetMsg_Main::a2_ok,   NetMsg_Main::a2_accept,
          NetMsg_Main::a3,    NetMsg_Main::a5,    NetMsg_Main::a6_2_A,  NetMsg_Main::a6_2_C,
          NetMsg_Main::a10,   NetMsg_Main::a11,   NetMsg_Main::strako2, NetMsg_Main::forceStrako,
          NetMsg_Main::s1,    NetMsg_Main::s4,    NetMsg_Main::s6r,     NetMsg_Main::s7})
        gameRow(game, SenderField::At(1));
    // room id, target id, the turn player's id
    gameRow(NetMsg_Main::a1, SenderField::At(2));
    gameRow(NetMsg_Main::f1, SenderField::At(2));
    // The room id alone, and the target id with the turn player's id or without it: the
    // rules act for the connection's own account (the target paying or blocking, the
    // claimer accepting the block, the turn player), which must be the seat the request is open to.
    for (const NetMsg_Main game :
         {NetMsg_Main::a7, NetMsg_Main::a9, NetMsg_Main::f3A, NetMsg_Main::f3, NetMsg_Main::f5,
          NetMsg_Main::f9, NetMsg_Main::strako})
        gameRow(game, SenderField::None());
    // room id ";" the kept card ids: the exchange of the connection's own account, which
    // must be the seat choosing it.
    for (const NetMsg_Main game : {NetMsg_Main::s3, NetMsg_Main::s6c})
        gameRow(game, SenderField::None());
    // room id, user id
    rows.push_back({code(NetMsg_Main::RemoveMeFromRoom), SenderField::At(1),
                    [&rules, accountOf](const Net_Message& m, const NetworkConnection& c) {
                        rules.RemoveMeFromRoom(m.data.value_or(""), accountOf(c));
                    }});
    // user id
    rows.push_back({code(NetMsg_Main::updateStickerList), SenderField::At(0),
                    [&rules](const Net_Message& m, const NetworkConnection& c) {
                        rules.updateStickerList(m.data.value_or(""), c);
                    }});
    // user id, value, gift type
    rows.push_back({code(NetMsg_Main::IHaveGift), SenderField::At(0),
                    [&rules](const Net_Message& m, const NetworkConnection& c) {
                        rules.IHaveGift(m.data.value_or(""), c);
                    }});
    return rows;
}

}  // namespace server

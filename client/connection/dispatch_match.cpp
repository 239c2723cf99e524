// Rows of the match: the start (13), the end (14, 15, 39) and every game message,
// each handed to the bound match controller and dropped while none is bound.
#include "client/connection/connection.h"
#include "client/connection/match_codes.h"
#include "client/connection/scene_managers.h"
#include "client/net/scene_registry.h"
#include "protocol/message_codes.h"
#include "protocol/numbers.h"

namespace client {

using protocol::NetMsg_Main;

std::vector<DispatchRow> Connection::matchRows() {
    using protocol::code;
    std::vector<DispatchRow> rows = {
        {code(NetMsg_Main::forceStartGame), kAnyScene,
         [this](const Net_Message& m) { startRoutine(forceStartGame(m.data.value_or(""))); }},
    };
    // The end of a match: the data is no packed state, so `GameInit` keeps the last one.
    for (NetMsg_Main ending :
         {NetMsg_Main::winGame, NetMsg_Main::loseGame, NetMsg_Main::WinnerGame}) {
        rows.push_back({code(ending), kAnyScene, [this](const Net_Message& m) {
                            if (_gameManager != nullptr)
                                _gameManager->HandleGameMessage(m.oprator, m.data.value_or(""));
                        }});
    }
    for (NetMsg_Main game : kMatchGameCodes) {
        rows.push_back({code(game), kAnyScene, [this](const Net_Message& m) {
                            if (_gameManager == nullptr)
                                return;
                            GameInit = m.data.value_or("");
                            _gameManager->HandleGameMessage(m.oprator, m.data.value_or(""));
                        }});
    }
    return rows;
}

engine::Routine Connection::forceStartGame(std::string data) {
    co_await engine::WaitSeconds{3};
    _gameManager = SceneRegistry<MatchController>::Instance();
    if (_gameManager != nullptr)
        _gameManager->PlayGame(protocol::ParseInt64(data));
}

}  // namespace client

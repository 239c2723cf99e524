// What the player's dispatcher does before a row runs. The core has read the
// envelope and set the clock for code 20; code 38 records a chat event and goes no
// further; every other code first clears the match's countdown flags, and a code that
// starts a new action ends the barred-from-watching state of a reconnected player.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/connection/text_fields.h"
#include "protocol/message_codes.h"

namespace client {

using protocol::NetMsg_Main;

namespace {

bool startsNewAction(std::int32_t code) {
    switch (static_cast<NetMsg_Main>(code)) {
        case NetMsg_Main::coin1:
        case NetMsg_Main::c2:
        case NetMsg_Main::b2:
        case NetMsg_Main::a2:
        case NetMsg_Main::s2:
        case NetMsg_Main::f2:
        case NetMsg_Main::strako2:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool Connection::beforeDispatch(const Net_Message& message) {
    if (message.oprator == protocol::code(NetMsg_Main::ConnectionLog)) {
        const auto fields = SplitFields(message.data.value_or(""), ',');
        if (fields.size() < 3)
            return false;
        // The peer pads the index with a space ("3 ,1").
        const auto index = ParseInt32(protocol::TrimBlanks(fields[1]));
        const auto kind = ParseInt32(protocol::TrimBlanks(fields[2]));
        if (!index || !kind)
            return false;
        ConnectionLog log{fields[0], *index, *kind};
        connectionLogs.push_back(log);
        if (_gameManager != nullptr)
            _gameManager->HaveNewConnectionLogItem(log);
        return false;
    }
    resetActivation();
    if (startsNewAction(message.oprator) && _gameManager != nullptr &&
        _gameManager->initScreenGameEnd())
        isReconnected = false;
    return true;
}

}  // namespace client

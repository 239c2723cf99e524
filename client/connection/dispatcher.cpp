// The dispatcher: every deciphered server text arrives here.
//
// In this order: the envelope is read (a text that is no envelope changes nothing);
// code 20 sets the server clock and code 38 records a chat event, and neither goes
// further; every other code first clears the match's countdown flags, a code that
// starts a new action ends the barred-from-watching state of a reconnected player,
// and then the code's row runs. A code without a row is ignored. Rows that belong to
// a scene run only while that scene's manager is registered.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/connection/text_fields.h"
#include "protocol/envelope.h"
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

void Connection::OnGet_DataFromServer(std::string_view envelopeText) {
    const auto message = protocol::ReadEnvelope(envelopeText);
    if (!message)
        return;
    const std::string data = message->data.value_or("");

    if (message->oprator == protocol::code(NetMsg_Main::NeedTime)) {
        // Only a number can become the clock; anything else would stop it for good.
        if (ParseInt64(data) && data.find_first_of(" \t\r\n") == std::string::npos)
            serverUnixTime = data;
        return;
    }
    if (message->oprator == protocol::code(NetMsg_Main::ConnectionLog)) {
        const auto fields = SplitFields(data, ',');
        if (fields.size() < 3)
            return;
        // The peer pads the index with a space ("3 ,1").
        const auto index = ParseInt32(protocol::TrimBlanks(fields[1]));
        const auto kind = ParseInt32(protocol::TrimBlanks(fields[2]));
        if (!index || !kind)
            return;
        ConnectionLog log{fields[0], *index, *kind};
        connectionLogs.push_back(log);
        if (_gameManager != nullptr)
            _gameManager->HaveNewConnectionLogItem(log);
        return;
    }

    resetActivation();
    if (startsNewAction(message->oprator) && _gameManager != nullptr &&
        _gameManager->initScreenGameEnd())
        isReconnected = false;

    const auto row = rows_.find(message->oprator);
    if (row != rows_.end())
        row->second(*message);
}

void Connection::SetDispatchRow(std::int32_t code, Row row) {
    rows_[code] = std::move(row);
}

void Connection::buildDispatchTable() {
    addLoginRows();
    addAccountRows();
    addLobbyRows();
}

}  // namespace client

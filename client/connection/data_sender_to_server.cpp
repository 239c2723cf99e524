/*
 * Turns match choices and a few lobby requests into text envelopes for the server. Most methods
 * pair a message code with a shared helper that lays out the room id, the user id and a card or
 * target, and `send` passes the result to the connection's reliable sender. Nothing is stored
 * here: ids are read from the connection on each call. Two methods stand apart: `s3SelectedCarts`
 * also reads and resets the match controller's owed step, and `ReportBug` skips `send` for the
 * larger frame.
 */
#include "client/connection/data_sender_to_server.h"

#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"

namespace client {

using protocol::NetMsg_Main;

// None of the codes sent through here is one of the two exempt ones, so each request made this way
// also clears the bound match's countdown flags.
void DataSenderToServer::send(NetMsg_Main code, std::string data) {
    protocol::Net_Message message;
    message.oprator = protocol::code(code);
    message.data = std::move(data);
    Connection_.SendPacketToServer(std::move(message));
}

void DataSenderToServer::sendR(NetMsg_Main code) {
    send(code, Connection_.roomId);
}

// Room "12" and user "7" give "12,7". Without a room it is ",7": the comma stays, so the user id
// is still the second field.
void DataSenderToServer::sendRU(NetMsg_Main code) {
    send(code, Connection_.roomId + "," + Connection_.id);
}

// Room "12", user "7" and card 4 give "12,7,4".
void DataSenderToServer::sendRUC(NetMsg_Main code, int cardId) {
    send(code, Connection_.roomId + "," + Connection_.id + "," + std::to_string(cardId));
}

// The player's own id moves to third place here: room "12", target "9" and user "7" give "12,9,7".
void DataSenderToServer::sendRTU(NetMsg_Main code, const std::string& targetId) {
    send(code, Connection_.roomId + "," + targetId + "," + Connection_.id);
}

void DataSenderToServer::coin1() {
    sendRU(NetMsg_Main::coin1);
}
void DataSenderToServer::coin2() {
    sendRU(NetMsg_Main::coin2);
}
void DataSenderToServer::c4() {
    sendRU(NetMsg_Main::c4);
}
void DataSenderToServer::c6() {
    sendRU(NetMsg_Main::c6);
}
void DataSenderToServer::c8_1(int cardId) {
    sendRUC(NetMsg_Main::c8_1, cardId);
}
void DataSenderToServer::c8_2(int cardId) {
    sendRUC(NetMsg_Main::c8_2, cardId);
}
void DataSenderToServer::b1() {
    sendRU(NetMsg_Main::b1);
}
void DataSenderToServer::b4() {
    sendRU(NetMsg_Main::b4);
}
void DataSenderToServer::b8_1(int cardId) {
    sendRUC(NetMsg_Main::b8_1, cardId);
}
void DataSenderToServer::b8_2(int cardId) {
    sendRUC(NetMsg_Main::b8_2, cardId);
}
void DataSenderToServer::a1(const std::string& targetId) {
    sendRTU(NetMsg_Main::a1, targetId);
}
void DataSenderToServer::a2_accept(int cardId) {
    sendRUC(NetMsg_Main::a2_accept, cardId);
}
void DataSenderToServer::a3() {
    sendRU(NetMsg_Main::a3);
}
void DataSenderToServer::a5(int cardId) {
    sendRUC(NetMsg_Main::a5, cardId);
}
void DataSenderToServer::a6_2_A(int cardId) {
    sendRUC(NetMsg_Main::a6_2_A, cardId);
}
void DataSenderToServer::a6_2_C(int cardId) {
    sendRUC(NetMsg_Main::a6_2_C, cardId);
}
// Room id alone: the data does not say which player sent it.
void DataSenderToServer::a7() {
    sendR(NetMsg_Main::a7);
}
void DataSenderToServer::a9() {
    sendR(NetMsg_Main::a9);
}
void DataSenderToServer::a10() {
    sendRU(NetMsg_Main::a10);
}
void DataSenderToServer::a11(int cardId) {
    sendRUC(NetMsg_Main::a11, cardId);
}
void DataSenderToServer::a2_ok() {
    sendRU(NetMsg_Main::a2_ok);
}
void DataSenderToServer::s1() {
    sendRU(NetMsg_Main::s1);
}
void DataSenderToServer::s4() {
    sendRU(NetMsg_Main::s4);
}
void DataSenderToServer::s6r(int cardId) {
    sendRUC(NetMsg_Main::s6r, cardId);
}
void DataSenderToServer::s7(int cardId) {
    sendRUC(NetMsg_Main::s7, cardId);
}
void DataSenderToServer::f1(const std::string& targetId) {
    sendRTU(NetMsg_Main::f1, targetId);
}
// The enumerator is `f3A`, not `f3`; the plain `f3` below is a separate request with the same
// data.
void DataSenderToServer::f3accept() {
    sendR(NetMsg_Main::f3A);
}
void DataSenderToServer::f3() {
    sendR(NetMsg_Main::f3);
}
void DataSenderToServer::f5() {
    sendR(NetMsg_Main::f5);
}
void DataSenderToServer::f6() {
    sendRU(NetMsg_Main::f6);
}
void DataSenderToServer::f7(int cardId) {
    sendRUC(NetMsg_Main::f7, cardId);
}
void DataSenderToServer::f8(int cardId) {
    sendRUC(NetMsg_Main::f8, cardId);
}
void DataSenderToServer::f9() {
    sendR(NetMsg_Main::f9);
}
void DataSenderToServer::f10() {
    sendRU(NetMsg_Main::f10);
}
void DataSenderToServer::f11() {
    sendRU(NetMsg_Main::f11);
}
void DataSenderToServer::f12(int cardId) {
    sendRUC(NetMsg_Main::f12, cardId);
}
void DataSenderToServer::f13(int cardId) {
    sendRUC(NetMsg_Main::f13, cardId);
}
void DataSenderToServer::strako(const std::string& targetId) {
    sendRTU(NetMsg_Main::strako, targetId);
}
void DataSenderToServer::strako2(int cardId) {
    sendRUC(NetMsg_Main::strako2, cardId);
}
void DataSenderToServer::StartForceStrakoToServer() {
    sendRU(NetMsg_Main::forceStrako);
}

// Sends the chosen cards under one of two codes, depending on the step the match controller holds,
// and uses that step up.
void DataSenderToServer::s3SelectedCarts(const std::vector<int>& cardIds) {
    std::string joined;
    // Commas go between ids only, so {3, 8} gives "3,8" and an empty list gives an empty text.
    for (std::size_t i = 0; i < cardIds.size(); ++i) {
        if (i > 0)
            joined += ",";
        joined += std::to_string(cardIds[i]);
    }
    // Stays the code when no match controller is bound.
    NetMsg_Main code = NetMsg_Main::s3;
    if (MatchController* match = Connection_._gameManager) {
        // Must be read before the reset below, since `Operation()` gives access to the stored step
        // itself; reset first, and `s6c` could never be seen.
        if (match->Operation() == TypeOfDelete::s6c)
            code = NetMsg_Main::s6c;
        // Reset whichever step was held, so a second call without a new step goes out as `s3`.
        match->Operation() = TypeOfDelete::none;
    }
    // The semicolon parts the room from a card list of varying length: "12;3,8", or "12;" with no
    // cards.
    send(code, Connection_.roomId + ";" + joined);
}

// User first and room second, the reverse of `sendRU`, and both come from the arguments, not from
// the connection.
void DataSenderToServer::ClientReadyToPlay(const std::string& userId, const std::string& roomId) {
    send(NetMsg_Main::clientReadyToPlay, userId + "," + roomId);
}

void DataSenderToServer::F_startMatchMaking(const std::string& text) {
    send(NetMsg_Main::clientStartMatchMaking, text);
}

void DataSenderToServer::getPrizeStatus() {
    send(NetMsg_Main::getPrizeStatus, Connection_.id);
}

// A bar, not a comma, parts the id from the token.
void DataSenderToServer::firbaseToken(const std::string& token) {
    send(NetMsg_Main::fireBaseToken, Connection_.id + "|" + token);
}

// Builds its own envelope because `send` would use the smaller frame and clear the countdown
// flags. Before a login the id is empty and the data starts with a comma.
void DataSenderToServer::ReportBug(const std::string& condition, const std::string& stackTrace) {
    protocol::Net_Message message;
    message.oprator = protocol::code(NetMsg_Main::ReportBug);
    message.data = Connection_.id + "," + condition + "," + stackTrace;
    Connection_.SendPacketToServer_unreliablePipelineWriteFixedString4096(std::move(message));
}

}  // namespace client

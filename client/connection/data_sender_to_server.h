// `DataSenderToServer`: one method per request of the match screen and two lobby
// screens.
//
// Each method builds one envelope (the code, handler 0, the data below) and hands it
// to `Connection::SendPacketToServer` at once: nothing waits, retries or checks its
// inputs, so outside a room the room id goes out as an empty field. `roomId` and
// `id` are the connection's at the moment of the call. Data forms:
//   R    roomId
//   RU   roomId,id
//   RUC  roomId,id,cardId        (the card the player gives up)
//   RTU  roomId,targetId,id      (the chosen target first, the sender last)
// `ReportBug` alone goes through the 4093-byte sender and leaves the match's
// countdown flags alone.
#pragma once

#include <string>
#include <vector>

#include "protocol/message_codes.h"

namespace client {

class Connection;

class DataSenderToServer {
  public:
    explicit DataSenderToServer(Connection& connection) : Connection_(connection) {}

    // Coin actions and two-coin blocks.
    void coin1();           // 300 RU
    void coin2();           // 301 RU
    void c4();              // 304 RU
    void c6();              // 306 RU
    void c8_1(int cardId);  // 310 RUC
    void c8_2(int cardId);  // 311 RUC
    // bozorgzade.
    void b1();              // 400 RU
    void b4();              // 403 RU
    void b8_1(int cardId);  // 407 RUC
    void b8_2(int cardId);  // 408 RUC
    // killer and shahdokht.
    void a1(const std::string& targetId);  // 500 RTU
    void a2_accept(int cardId);            // 502 RUC
    void a3();                             // 503 RU
    void a5(int cardId);                   // 505 RUC
    void a6_2_A(int cardId);               // 510 RUC
    void a6_2_C(int cardId);               // 511 RUC
    void a7();                             // 513 R
    void a9();                             // 515 R
    void a10();                            // 516 RU
    void a11(int cardId);                  // 517 RUC
    void a2_ok();                          // 520 RU
    // safir.
    void s1();  // 600 RU
    /// The cards kept after an exchange: "roomId;id,id". Code 607 when the owed card
    /// step of the bound match controller is `s6c`, else 602; that step becomes `none`.
    void s3SelectedCarts(const std::vector<int>& cardIds);
    void s4();             // 604 RU
    void s6r(int cardId);  // 606 RUC
    void s7(int cardId);   // 609 RUC
    // farmande.
    void f1(const std::string& targetId);  // 700 RTU
    void f3accept();                       // 703 R
    void f3();                             // 704 R
    void f5();                             // 706 R
    void f6();                             // 707 RU
    void f7(int cardId);                   // 708 RUC
    void f8(int cardId);                   // 710 RUC
    void f9();                             // 712 R
    void f10();                            // 713 RU
    void f11();                            // 714 RU
    void f12(int cardId);                  // 715 RUC
    void f13(int cardId);                  // 717 RUC
    // strako.
    void strako(const std::string& targetId);  // 800 RTU
    void strako2(int cardId);                  // 801 RUC
    void StartForceStrakoToServer();           // 803 RU
    // Outside the turn.
    /// 12 "userId,roomId" as passed (the room id may be empty).
    void ClientReadyToPlay(const std::string& userId, const std::string& roomId);
    /// 9 with the text as passed (the room screen passes "id,typeSelected").
    void F_startMatchMaking(const std::string& text);
    void getPrizeStatus();                        // 64 id
    void firbaseToken(const std::string& token);  // 66 "id|token"
    /// 60 "id,condition,stackTrace", nothing escaped, 4093-byte frame.
    void ReportBug(const std::string& condition, const std::string& stackTrace);

  private:
    void send(protocol::NetMsg_Main code, std::string data);
    void sendR(protocol::NetMsg_Main code);
    void sendRU(protocol::NetMsg_Main code);
    void sendRUC(protocol::NetMsg_Main code, int cardId);
    void sendRTU(protocol::NetMsg_Main code, const std::string& targetId);

    Connection& Connection_;
};

}  // namespace client

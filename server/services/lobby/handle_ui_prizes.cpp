// The lobby's prizes: gift codes (61), the referral ladder (64) and the daily
// prize (90, 91).
#include "server/host/connection_session.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/storage/mongo.h"

namespace server {

using protocol::NetMsg_Main;

// The storage decides the outcome; this method limits the misses and turns the outcome into a
// reply. Too few fields or a connection without a session ends the request before the storage is
// asked.
void HandleUIFunction::GiftCode(const std::string& msgData, const NetworkConnection& connection) {
    const auto fields = SplitFields(msgData);
    ConnectionSession* session = links.host.SessionOf(connection);
    if (fields.size() < 2 || session == nullptr)
        return;
    // Guessing codes costs a connection its requests after a few misses.
    if (session->giftCodeMisses >= kGiftCodeMissesPerConnection)
        return;
    const Mongo::GiftCodeOutcome outcome = links.db.chechGiftCode(fields[0], fields[1]);
    // Other outcomes leave the count alone. With the limit at 5, the fifth miss is still answered
    // and raises the count to 5, so the next request stops at the check above.
    if (outcome == Mongo::GiftCodeOutcome::Unknown)
        ++session->giftCodeMisses;
    if (outcome != Mongo::GiftCodeOutcome::NotDone)
        answer(NetMsg_Main::GiftCode, Mongo::GiftCodeReply(outcome), connection);
}

void HandleUIFunction::getPrizeStatus(const std::string& userId,
                                      const NetworkConnection& connection) {
    answer(NetMsg_Main::getPrizeStatus, links.db.getPrizeStatus(userId), connection);
}

void HandleUIFunction::GetMyDailyPrize(const std::string& userId,
                                       const NetworkConnection& connection) {
    answer(NetMsg_Main::getMyDailyPrize, links.db.GetMyDailyPrize(userId), connection);
}

void HandleUIFunction::ActiveMyDailyPrize(const std::string& userId,
                                          const NetworkConnection& connection) {
    // The claim must come first, as its result decides the follow-up: false ends the request
    // silently, true starts the storage routine that sends the money details.
    if (links.db.ActiveMyDailyPrize(userId))
        links.db.startRoutine(links.db.SendMoneyDetailsAfterGift(userId, connection));
}

}  // namespace server

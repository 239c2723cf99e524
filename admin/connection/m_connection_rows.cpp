// The console's reply rows: each reply goes to the page that shows it.
#include "admin/connection/m_connection.h"

namespace admin {

// The lambda reads the page's generation when a reply arrives, not when the row is built, so the
// reply is judged against the opening current at that moment. The code number is captured because
// answers looks up its records by it.
template <class Page, class Handler>
client::DispatchRow M_connection::pageRow(NetMsg_Main code, const char* scene, Handler handler) {
    const std::int32_t number = protocol::code(code);
    return {number, client::SceneOf<Page>(scene), [this, number, handler](const Net_Message& m) {
                if (!answers(number, client::SceneRegistry<Page>::Generation()))
                    return;  // asked by an opening of the page that has closed since
                handler(*client::SceneRegistry<Page>::Instance(), m);
            }};
}

// Records who is to receive the coming replies; SendForPage calls it before sending. With replies
// = 0 the newest opening replaces the one before. Otherwise the opening is queued once per
// message: 3 replies for opening 4 add 4, 4, 4 behind what already waits.
void M_connection::expect(std::int32_t code, int replies, std::uint64_t opening) {
    if (replies == 0) {
        lastAsked_[code] = opening;
        return;
    }
    auto& waiting = awaiting_[code];
    waiting.insert(waiting.end(), static_cast<std::size_t>(replies), opening);
}

// Not a plain query: each call uses up the head of the queue, even when the result is false. With
// 4, 5 waiting and opening 5 current, the first reply takes 4 and is dropped, and the second takes
// 5 and is delivered. Leaving the 4 in place would block the replies that follow.
bool M_connection::answers(std::int32_t code, std::uint64_t opening) {
    auto waiting = awaiting_.find(code);
    if (waiting != awaiting_.end() && !waiting->second.empty()) {
        const std::uint64_t asked = waiting->second.front();
        waiting->second.pop_front();
        return asked == opening;
    }
    // Reached only when nothing is queued for the code. The entry is not removed, so any number of
    // replies pass until another opening asks or the connection closes; a code nobody asked for is
    // refused.
    const auto last = lastAsked_.find(code);
    return last != lastAsked_.end() && last->second == opening;
}

// Entries kept across a reconnect would be matched to the first new replies, and those after them
// would be judged against the wrong openings.
void M_connection::connectionClosed() {
    // What was asked on the lost connection is never answered.
    awaiting_.clear();
    lastAsked_.clear();
}

// Runs once, from the constructor. Rows made by pageRow check which opening asked; the last two
// are written out by hand and skip that check.
void M_connection::addRows() {
    using protocol::code;
    // Missing data becomes an empty string, so the page methods need no case for it. The rows copy
    // this lambda because they outlive the function.
    const auto text = [](const Net_Message& m) { return m.data.value_or(""); };
    addDispatchRows({
        pageRow<UserPage>(NetMsg_Main::sendUserDetailsAcc, kUsersSceneName,
                          [text](UserPage& page, const Net_Message& m) {
                              page.sendUserDetailsAcc(text(m), std::to_string(m.handler));
                          }),
        pageRow<UserPage>(
            NetMsg_Main::getUserBlancedList, kUsersSceneName,
            [text](UserPage& page, const Net_Message& m) { page.getUserBlancedList(text(m)); }),
        pageRow<HomePage>(
            NetMsg_Main::getCountAlertNameWaiting, kHomeSceneName,
            [text](HomePage& page, const Net_Message& m) { page.ShowAlertNameCount(text(m)); }),
        pageRow<NamesPage>(
            NetMsg_Main::getUserAlertNameList, kNamesSceneName,
            [text](NamesPage& page, const Net_Message& m) { page.getUserAlertNameList(text(m)); }),
        pageRow<ShopPage>(
            NetMsg_Main::M_shopListOfCarts, kShopSceneName,
            [text](ShopPage& page, const Net_Message& m) { page.M_shopListOfCarts(text(m)); }),
        pageRow<ShopPage>(
            NetMsg_Main::M_shopListOfEns, kShopSceneName,
            [text](ShopPage& page, const Net_Message& m) { page.M_shopListOfEns(text(m)); }),
        pageRow<ShopPage>(
            NetMsg_Main::M_shopListOfStickers, kShopSceneName,
            [text](ShopPage& page, const Net_Message& m) { page.M_shopListOfStickers(text(m)); }),
        pageRow<ShopPage>(NetMsg_Main::getShopItemPayment, kShopSceneName,
                          [text](ShopPage& page, const Net_Message& m) {
                              page.getShopItemPayment(text(m), m.handler);
                          }),
        pageRow<GamesPage>(
            NetMsg_Main::activeGamesOnline, kGamesSceneName,
            [text](GamesPage& page, const Net_Message& m) { page.activeGamesOnline(text(m)); }),
        // The count is asked by the clock as well as by the home page, so any answer
        // shows while the home page is open.
        {code(NetMsg_Main::getCountOnlineGame), client::SceneOf<HomePage>(kHomeSceneName),
         [text](const Net_Message& m) {
             // GetGameOnline records no opening, so answers would have nothing to match for its
             // replies.
             client::SceneRegistry<HomePage>::Instance()->ShowGameOnlineCount(text(m));
         }},
        {code(NetMsg_Main::editeShopItem), client::kAnyScene,
         [this, text](const Net_Message& m) { editeShopItem(text(m)); }},
    });
}

}  // namespace admin

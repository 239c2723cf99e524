// Rows of the profile, the score tables, the friends and the party room: each hands
// its reply to the scene that owns it while that scene is loaded (dropped otherwise),
// and the end of a party room, which changes the client state in any scene.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/connection/text_fields.h"
#include "client/net/scene_registry.h"
#include "engine/engine.h"
#include "protocol/message_codes.h"

namespace client {

using engine::WaitSeconds;
using protocol::NetMsg_Main;

namespace {

// The template argument picks the registry, so one helper serves all the scenes here. It returns
// null when no such manager is registered.
template <class Manager>
Manager* scene() {
    return SceneRegistry<Manager>::Instance();
}

}  // namespace

// The four slots guard the rows that use `scene<...>()` without a null check. Moving such a row to
// `kAnyScene` would need a check in its handler.
std::vector<DispatchRow> Connection::socialRows() {
    using protocol::code;
    const SceneSlot profile = SceneOf<ProfileSceneManager>(kProfileSceneName);
    const SceneSlot score = SceneOf<ScoreSceneManager>(kScoreSceneName);
    const SceneSlot friends = SceneOf<FriendSceneManager>(kFriendSceneName);
    const SceneSlot party = SceneOf<FriendMatchSceneManager>(kFriendMatchSceneName);
    return {
        {code(NetMsg_Main::GetDataProfileUser), profile,
         [](const Net_Message& m) {
             // `handler` is passed on unread, so telling the reply's variants apart is left to the
             // scene; the score and friend rows do the same.
             scene<ProfileSceneManager>()->GetDataProfileUserFiller(m.data.value_or(""), m.handler);
         }},
        {code(NetMsg_Main::RequestTopScore), score,
         [](const Net_Message& m) {
             scene<ScoreSceneManager>()->InitScoreFromServer(m.data.value_or(""), m.handler);
         }},
        {code(NetMsg_Main::RequestTopScoreMore), score,
         [](const Net_Message& m) {
             scene<ScoreSceneManager>()->InitScoreMoreFromServer(m.data.value_or(""), m.handler);
         }},
        // The player's own place in each table: taken in, not shown.
        {code(NetMsg_Main::RequestMyPositionInAllScore), score, [](const Net_Message&) {}},
        {code(NetMsg_Main::relationRequestList), friends,
         [](const Net_Message& m) {
             scene<FriendSceneManager>()->HandleDataFriend(m.data.value_or(""), m.handler);
         }},
        {code(NetMsg_Main::friendRoomExpire), friends,
         [this](const Net_Message&) {
             // The text says the room was removed because no game started within 15 minutes. That
             // limit is not enforced here; the client only reacts to the message.
             SetNewMessage("به دلیل عدم شروع بازی بعد از 15 دقیقه این اتاق حذف شد.");
             startRoutine(FriendRoomEnded());
         }},
        {code(NetMsg_Main::friendRoomWantRemoveYou), friends,
         [this](const Net_Message&) {
             SetNewMessage("مدیر اتاق بازی دوستانه، شما را از اتاق حذف کرد");
             startRoutine(FriendRoomEnded());
         }},
        {code(NetMsg_Main::friendRoomEnded), party,
         [this](const Net_Message&) {
             // This row is tied to the party room, whereas the two above are tied to the friends
             // scene. All three end in the same routine.
             SetNewMessage("اتاق بازی دوستانه به درخواست سازنده حذف شد");
             startRoutine(FriendRoomEnded());
         }},
        {code(NetMsg_Main::acceptPartyRoomFieldForMoney), kAnyScene,
         [this](const Net_Message&) { leftFriendRoom("سکه برای ورود به بازی دوستانه ندارید"); }},
        {code(NetMsg_Main::adminRemoveUserFromThisParty), kAnyScene,
         [this](const Net_Message&) {
             leftFriendRoom("مدیر شما را از اتاق بازی دوستانه حذف کرد");
         }},
        {code(NetMsg_Main::friendListAvailable), party,
         [](const Net_Message& m) {
             scene<FriendMatchSceneManager>()->HandleDataFriend(m.data.value_or(""));
         }},
        {code(NetMsg_Main::friendListAvailableSearchName), party,
         [this](const Net_Message& m) {
             const std::string data = m.data.value_or("");
             // An empty result returns before `ResetItem()`, so a search without matches leaves
             // the current list on screen.
             if (data.empty()) {
                 SetNewMessage("یافت نشد");
                 return;
             }
             auto* room = scene<FriendMatchSceneManager>();
             // Reset must come before the new data is handed over; the other way round would clear
             // the matches just delivered.
             room->ResetItem();
             room->HandleDataFriend(data);
         }},
        {code(NetMsg_Main::friendlyGamePartyCanStart), party,
         [](const Net_Message&) { scene<FriendMatchSceneManager>()->FriendlyGamePartyCanStart(); }},
        {code(NetMsg_Main::exitFromParty), party,
         [this](const Net_Message&) { engine().loadScene(kHomeSceneName); }},
    };
}

// Serves the rows that can arrive in any scene. Outside the party room only the ids are cleared:
// no notice appears, the scene stays, and the invitation count is not lowered, as that happens in
// `FriendRoomEnded`.
void Connection::leftFriendRoom(const std::string& notice) {
    // The ids go whatever is open; only the party room shows it and goes home.
    roomId.clear();
    roomIdOwner.clear();
    if (scene<FriendMatchSceneManager>() == nullptr)
        return;
    SetNewMessage(notice);
    startRoutine(FriendRoomEnded());
}

// Clears the ids itself because several rows start it directly; after `leftFriendRoom` they are
// already empty and clearing again changes nothing. State is updated before the wait, so the old
// room is already forgotten during the pause.
engine::Routine Connection::FriendRoomEnded() {
    roomId.clear();
    roomIdOwner.clear();
    // Keeps the count from going negative: 2 becomes 1, and 0 stays 0.
    if (partyInvitedYouCount > 0)
        --partyInvitedYouCount;
    // The routine suspends here without blocking the client, which leaves the notice three seconds
    // before the home scene loads.
    co_await WaitSeconds{3};
    engine().loadScene(kHomeSceneName);
}

}  // namespace client

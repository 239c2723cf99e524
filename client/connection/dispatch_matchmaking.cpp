// Rows of the public matchmaking: the room reply, the seat list of a filling room
// and the room choice's slides.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/connection/text_fields.h"
#include "client/net/scene_registry.h"
#include "protocol/message_codes.h"

namespace client {

using protocol::NetMsg_Main;

namespace {

MainSceneManager* mainScene() {
    return SceneRegistry<MainSceneManager>::Instance();
}

/// The toast of a refused seat request; nullptr for a room id.
const char* seatRefusal(const std::string& data) {
    if (data == "-1")
        return "سکه به اندازه کافی";
    if (data == "-2")
        return "اشتراک ویژه ندارید";
    if (data == "-3")
        return "درحال به روزرسانی هستیم دقایقی دیگر تلاش کنید";
    return nullptr;
}

/// Slot 2, the middle of five, holds the player in a public room and the owner in a
/// friend room.
constexpr std::size_t kOwnSlot = 2;

}  // namespace

std::vector<DispatchRow> Connection::matchmakingRows() {
    using protocol::code;
    return {
        {code(NetMsg_Main::sendtRoomID), kAnyScene,
         [this](const Net_Message& m) {
             const std::string data = m.data.value_or("");
             const char* refusal = seatRefusal(data);
             if (refusal == nullptr) {
                 roomId = data;
                 return;
             }
             if (auto* scene = mainScene()) {
                 scene->StopMatchMakingOnlyUI();
                 SetNewMessage(refusal);
             }
         }},
        {code(NetMsg_Main::UsersListWhenRoomInFilling), kAnyScene,
         [this](const Net_Message& m) { readSeatList(m.data.value_or(""), m.handler); }},
        {code(NetMsg_Main::RequestDataForSlider), SceneOf<MainSceneManager>(kMainSceneName),
         [](const Net_Message& m) { mainScene()->RequestDataForSlider(m.data.value_or("")); }},
    };
}

void Connection::readSeatList(const std::string& data, int handler) {
    std::vector<InRoomUserData> rows;
    for (const auto& rowText : SplitFields(data, '|')) {
        const auto fields = SplitFields(rowText, ',');
        if (fields.size() < 5)
            continue;
        const auto banner = ParseInt32(fields[1]);
        const auto xpValue = ParseInt32(fields[2]);
        const auto cupValue = ParseInt32(fields[3]);
        if (!banner || !xpValue || !cupValue)
            continue;  // a row that does not read is no player
        rows.push_back({fields[0], *banner, *xpValue, *cupValue, 1, fields[4]});
    }
    if (inRoomUserData.size() <= kOwnSlot)
        return;
    if (handler == 2) {
        for (const auto& row : rows) {
            if (row.userID == roomIdOwner)
                inRoomUserData[kOwnSlot] = row;
        }
    }
    for (std::size_t i = 0; i < inRoomUserData.size(); ++i) {
        if (i == kOwnSlot)
            continue;
        inRoomUserData[i].userID.clear();
        inRoomUserData[i].username.clear();
        inRoomUserData[i].fill = 0;
    }
    auto seated = [this](const std::string& userId) {
        for (const auto& slot : inRoomUserData) {
            if (slot.userID == userId)
                return true;
        }
        return false;
    };
    // Every row not yet seated is written into the empty slot in turn, so the slot
    // ends with the last of them and the empty slots take the players in reverse order.
    for (auto& slot : inRoomUserData) {
        if (!slot.userID.empty())
            continue;
        for (const auto& row : rows) {
            if (!seated(row.userID))
                slot = row;
        }
    }
    startRoutine(FillUiUserInRoomList(handler));
}

engine::Routine Connection::FillUiUserInRoomList(int handler) {
    if (handler == 1) {
        if (auto* scene = mainScene())
            scene->FillUiUserInRoomList();
    } else if (handler == 2) {
        using PartyRoom = SceneRegistry<FriendMatchSceneManager>;
        if (PartyRoom::Instance() == nullptr) {
            // The party room may still be opening (an accepted invitation loads it
            // before the server answers): draw once it is there.
            co_await engine::WaitSeconds{2};
        }
        if (auto* room = PartyRoom::Instance())
            room->FillUiUserInRoomList();
    }
    co_await engine::WaitSeconds{0.2};
}

}  // namespace client

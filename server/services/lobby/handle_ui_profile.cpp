// The lobby's profile: the user box (53), the profile screen (29), the owned
// environments (36), renaming (30), the items in use (31, 32, 33, 42) and the
// slides (27).
#include "protocol/fields.h"
#include "server/host/request_fields.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/storage/mongo.h"

namespace server {

using protocol::NetMsg_Main;

namespace {

// An item-in-use request "userId,itemId" handed to the storage operation of its kind.
// The operation is called as a member of the storage area that declares it (`Area`):
// called through a pointer to a member of `Mongo` it would run on an object that is
// not a `Mongo`, which the sanitizer build reports.
template <class Area>
void PutItemInUse(Mongo& db, const std::string& msgData,
                  bool (Area::*change)(const std::string&, int)) {
    const auto fields = SplitFields(msgData);
    if (fields.size() < 2)
        return;
    if (const std::optional<std::int32_t> itemId = ParseInt32(fields[1]))
        (db.*change)(fields[0], *itemId);
}

}  // namespace

void HandleUIFunction::RequestDataForSlider(const NetworkConnection& connection) {
    std::string rows;
    for (const SliderStruct& slide : links.db.shopCache.slides) {
        if (!rows.empty())
            rows += "|";
        rows += slide.imageUrl + "," + std::to_string(slide.openType) + "," + slide.openUrl;
    }
    answer(NetMsg_Main::RequestDataForSlider, std::move(rows), connection);
}

engine::Routine HandleUIFunction::GetDataProfileUser(std::string userId,
                                                     NetworkConnection connection) {
    // Each part reads the record afresh when it goes out.
    for (int part = 1; part <= 6; ++part) {
        std::optional<std::string> data;
        switch (part) {
            case 1:
                data = links.db.GetActiveCart(userId, 1);
                break;
            case 2:
                data = links.db.GetActiveCart(userId, 2);
                break;
            case 3:
                data = links.db.GetBoughtAvatar(userId);
                break;
            case 4:
                data = links.db.GetBoughtBackCart(userId);
                break;
            case 5:
                data = links.db.GetBoughtModelCart(userId);
                break;
            default:
                data = links.db.GetBoughtEnvironment(userId);
                break;
        }
        if (!data)
            co_return;
        answer(NetMsg_Main::GetDataProfileUser, std::move(*data), connection, part);
        if (part < 6)
            co_await engine::NextFrame{};
    }
}

void HandleUIFunction::ChangeUserName(const std::string& msgData,
                                      const NetworkConnection& connection) {
    const auto fields = SplitFields(msgData);
    if (fields.size() < 2)
        return;
    const std::string& newName = fields[1];
    const Mongo::RenameOutcome outcome = links.db.ChangeName(fields[0], newName);
    if (outcome == Mongo::RenameOutcome::NotDone)
        return;
    answer(NetMsg_Main::ChangeUserName,
           protocol::WithoutSeparators(newName) + "," + Mongo::RenameReply(outcome), connection);
}

void HandleUIFunction::ChangeAvatar(const std::string& msgData) {
    PutItemInUse(links.db, msgData, &Mongo::ChangeAvatar);
}

void HandleUIFunction::ChangeBackCart(const std::string& msgData) {
    PutItemInUse(links.db, msgData, &Mongo::ChangeBackCart);
}

void HandleUIFunction::ChangeModelCart(const std::string& msgData) {
    PutItemInUse(links.db, msgData, &Mongo::ChangeModelCart);
}

void HandleUIFunction::ChangeEnvironment(const std::string& msgData) {
    PutItemInUse(links.db, msgData, &Mongo::ChangeEnvironment);
}

void HandleUIFunction::GetUserEnBought(const std::string& userId,
                                       const NetworkConnection& connection) {
    if (std::optional<std::string> owned = links.db.GetBoughtEnvironment(userId))
        answer(NetMsg_Main::GetUserEnBought, std::move(*owned), connection);
}

void HandleUIFunction::updateMiniUserBox(const std::string& userId,
                                         const NetworkConnection& connection) {
    if (std::optional<std::string> box = links.db.updateMiniUserBox(userId))
        answer(NetMsg_Main::updateMiniUserBox, std::move(*box), connection);
}

}  // namespace server

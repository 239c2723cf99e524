/*
 * Turns the parts of the profile reply into rows of tiles, and tile presses and name edits into
 * requests. GetDataProfileUserFiller takes the parts one at a time: the active card face and back
 * must be set before the catalogue parts, because buildCatalogue reads them while it decides which
 * tile gets the selected mark. Catalogues and current choices live in the shared Connection, which
 * each user looks up again and tests for null. The bought lists and tile rows are only appended to
 * here, so the code relies on each part arriving once per scene.
 */
#include "client/lobby/profile_manager.h"

#include <algorithm>

#include "client/connection/connection.h"
#include "client/connection/text_fields.h"
#include "client/lobby/catalogue_pictures.h"
#include "client/lobby/lobby_requests.h"
#include "client/lobby/player_text_rules.h"
#include "engine/engine.h"

namespace lobby {

using client::Connection;
using protocol::NetMsg_Main;

namespace {

// Both limits are inclusive and count UTF-16 units. The toast in ChangeUserName spells out the
// same 3 and 20, so a change here needs a change there.
constexpr std::size_t kShortestName = 3;
constexpr std::size_t kLongestName = 20;

/// One entry of a catalogue as the tiles show it.
struct CatalogueEntry {
    std::string name;
    std::string picture;
};

// Copies the name and picture of each entry in catalogue order, so a position in the result is
// also the item id. Avatars give an empty result: their tiles are built from the owned ids in
// InitMineAvatar instead.
std::vector<CatalogueEntry> catalogueOf(const Connection& c, ProfileItemKind kind) {
    std::vector<CatalogueEntry> entries;
    // Generic so that one body serves all three lists, whatever their item types, as long as they
    // have a name and a sprite.
    const auto take = [&entries](const auto& list) {
        for (const auto& item : list)
            entries.push_back({item.name, item.sprite});
    };
    switch (kind) {
        case ProfileItemKind::BackCart:
            take(c.backCarts);
            break;
        case ProfileItemKind::Environment:
            take(c.enList);
            break;
        case ProfileItemKind::ModelCart:
            take(c.FrontCarts);
            break;
        case ProfileItemKind::Avatar:
            break;
    }
    return entries;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The ids of a part ("" = none); nothing when one does not read.
std::optional<std::vector<std::int32_t>> idsOf(const std::string& data) {
    // An empty part means "owns nothing" and is answered before any splitting, which keeps it
    // distinct from a part that cannot be read. "3,7" gives {3, 7}.
    if (data.empty())
        return std::vector<std::int32_t>{};
    return client::ParseInt32List(client::SplitFields(data, ','));
}

}  // namespace

ProfileManager* ProfileManager::Instance() {
    return SceneSlot<client::ProfileSceneManager>::Instance<ProfileManager>();
}

void ProfileManager::awake() {
    // A refused manager returns before building anything, so its widget pointers stay null. That
    // is why start() tests the slot before touching them.
    if (!slot_.take(this)) {
        destroy();
        return;
    }
    w_ = BuildProfileScreen(canvas_.root());
    w_.frame.back->setOnClick([this] { GoMain(); });
    w_.ChangeUserName->setOnClick([this] { ChangeUserName(); });
    w_.changeName->setOnValueChanged([this](const std::string& text) { inputValueChanged(text); });
    canvas_.setOnBack([this] { GoMain(); });
}

void ProfileManager::start() {
    if (!slot_.held())
        return;
    if (const Connection* connection = Connection::Instance())
        w_.namePrice->setText("هزینه تغییر نام: " + std::to_string(connection->priceChaneName) +
                              " سکه");
    GetDataProfileUser();
}

void ProfileManager::onDestroy() {
    // Does nothing when the slot was refused, so a duplicate that removes itself does not
    // unregister the first manager.
    slot_.release();
}

// Raises the waiting overlay before asking; part 6 of the reply takes it down again in
// GetDataProfileUserFiller.
void ProfileManager::GetDataProfileUser() {
    if (Connection* connection = Connection::Instance())
        connection->Waiting(true);
    SendToServer(NetMsg_Main::GetDataProfileUser, OwnId());
}

// The handler number says what the part holds: 1 the active card face, 2 the active card back, 3
// owned avatars, 4 card backs, 5 card faces, 6 environments. Parts 1 and 2 are a single id, the
// others a comma list. Other numbers are ignored, and an unreadable part changes none of the
// stored ids.
void ProfileManager::GetDataProfileUserFiller(const std::string& data, int handler) {
    if (handler == 1 || handler == 2) {
        const auto id = client::ParseInt32(data);
        if (!id)
            return;
        (handler == 1 ? activeModelCart : activeBackCart) = *id;
        return;
    }
    if (handler < 3 || handler > 6)
        return;
    const auto ids = idsOf(data);
    if (!ids)
        return;
    // An empty part builds no tiles. For the catalogue kinds this means that entries not owned are
    // shown only when the player owns at least one of that kind.
    const bool any = !ids->empty();
    switch (handler) {
        case 3:
            boughtAvatar.insert(boughtAvatar.end(), ids->begin(), ids->end());
            if (any)
                InitMineAvatar();
            return;
        case 4:
            boughtBackCart.insert(boughtBackCart.end(), ids->begin(), ids->end());
            if (any)
                InitMineBackCart();
            return;
        case 5:
            // The card faces the account owns; their picker is built from them too.
            boughtModelCart.insert(boughtModelCart.end(), ids->begin(), ids->end());
            if (any)
                InitMineModelCart();
            return;
        default:
            boughtEnvironment.insert(boughtEnvironment.end(), ids->begin(), ids->end());
            // The last part: the overlay goes even for an empty list, so it never stays.
            if (Connection* connection = Connection::Instance())
                connection->Waiting(false);
            if (any)
                InitMineEnvironment();
            return;
    }
}

void ProfileManager::InitMineAvatar() {
    const Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    // The choice is kept as text. When it does not parse, -1 stands in, which matches no avatar id
    // from zero up, so no tile is marked.
    const int selected = client::ParseInt32(connection->selectedAvatar).value_or(-1);
    // Walks backwards so that the last id of the list comes first in the row: {2, 5, 9} is shown
    // as 9, 5, 2.
    for (auto it = boughtAvatar.rbegin(); it != boughtAvatar.rend(); ++it) {
        auto& tile = w_.AvatarControllerTransform->addRow<SampleAvatarAcc>();
        tile.InitAvatars(*it, PictureAt(connection->avatarImg, *it));
        tile.selected->setVisible(*it == selected);
        // The handler is stored in the very tile it refers to, so the reference lasts as long as
        // the handler can run.
        tile.setOnClick([this, &tile] { ChoosenAvtar(tile); });
    }
}

// Makes one tile per catalogue entry, owned or not, and marks ownership by looking the entry's
// index up in the bought list. With `lastFirst` only the order on screen is reversed; each tile
// keeps its catalogue index as its id.
void ProfileManager::buildCatalogue(ProfileItemKind kind, bool lastFirst) {
    const Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    const auto entries = catalogueOf(*connection, kind);
    // The last arm of this choice and of the next stands for card faces. Avatars would fall into
    // it too, so this method must be called only for the three catalogue kinds.
    const std::vector<int>& owned = kind == ProfileItemKind::BackCart      ? boughtBackCart
                                    : kind == ProfileItemKind::Environment ? boughtEnvironment
                                                                           : boughtModelCart;
    // The active environment comes from the client state, while the active card back and face come
    // from parts 1 and 2 of the reply.
    const int active = kind == ProfileItemKind::BackCart      ? activeBackCart
                       : kind == ProfileItemKind::Environment ? connection->enSelected
                                                              : activeModelCart;
    const int count = static_cast<int>(entries.size());
    for (int n = 0; n < count; ++n) {
        // With four entries and `lastFirst`, n = 0, 1, 2, 3 gives index 3, 2, 1, 0.
        const int index = lastFirst ? count - 1 - n : n;
        auto& tile = w_.listOf(kind).addRow<SampleCatalogueAcc>();
        tile.Init(index, entries[static_cast<std::size_t>(index)].name,
                  entries[static_cast<std::size_t>(index)].picture, contains(owned, index));
        tile.selected->setVisible(index == active);
        tile.setOnClick([this, &tile] { ChoosenCatalogue(tile); });
    }
}

void ProfileManager::InitMineBackCart() {
    buildCatalogue(ProfileItemKind::BackCart, true);
}

void ProfileManager::InitMineEnvironment() {
    buildCatalogue(ProfileItemKind::Environment, true);
}

void ProfileManager::InitMineModelCart() {
    buildCatalogue(ProfileItemKind::ModelCart, false);
}

// Clears the mark on every row of the kind, so callers need not know which tile had it. They must
// show the new mark afterwards, or it would be hidden along with the old one.
void ProfileManager::hideSelectedMarks(ProfileItemKind kind) {
    for (ui::Widget* row : w_.listOf(kind).rows()) {
        if (ui::Widget* mark = row->child(SelectedMarkTag(kind)))
            mark->setVisible(false);
    }
}

void ProfileManager::ChoosenAvtar(SampleAvatarAcc& tile) {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    const std::string id = std::to_string(tile.avatarID);
    // Stored as text, the form InitMineAvatar parses when it builds the row.
    connection->selectedAvatar = id;
    hideSelectedMarks(ProfileItemKind::Avatar);
    tile.selected->setVisible(true);
    SendToServer(NetMsg_Main::ChangeAvatar, connection->id + "," + id);
    connection->SetNewMessage("با موفقیت تعویض شد.");
}

void ProfileManager::ChoosenCatalogue(SampleCatalogueAcc& tile) {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    // Leaves before any state, mark or request is touched, so the earlier choice stays in force.
    if (!tile._purchased) {
        connection->SetNewMessage("هنوز خریداری نشده ، بعدا از فروشگاه خرید کنید");
        return;
    }
    const std::string id = std::to_string(tile.itemID);
    // Card back is the starting value, which is why its case below sets no code. A new kind needs
    // its own case, as the default treats it as a card face.
    NetMsg_Main code = NetMsg_Main::ChangeBackCart;
    switch (tile.kind) {
        case ProfileItemKind::BackCart:
            connection->selectedBackCart = id;
            break;
        case ProfileItemKind::Environment:
            connection->enSelected = tile.itemID;
            code = NetMsg_Main::ChangeEnvironment;
            break;
        default:
            connection->selectedModelCart = id;
            code = NetMsg_Main::ChangeModelCart;
            break;
    }
    hideSelectedMarks(tile.kind);
    tile.selected->setVisible(true);
    // The payload is the player's id, then the item's: player 12 choosing entry 5 sends "12,5".
    SendToServer(code, connection->id + "," + id);
    if (tile.kind != ProfileItemKind::ModelCart)
        connection->SetNewMessage("با موفقیت تعویض شد.");
}

void ProfileManager::inputValueChanged(const std::string& text) {
    // The result is either the whole text or "", so the field is left alone or emptied, never
    // trimmed. An empty text counts as refused as well, so deleting the last character also brings
    // up the toast.
    const std::string cleaned = CleanInput(text);
    if (cleaned != text)
        w_.changeName->setText(cleaned, false);
    if (cleaned.empty())
        Toast("فقط نام فارسی مجاز هست");
}

void ProfileManager::ChangeUserName() {
    const Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    const auto coins = client::ParseInt64(connection->coin);
    // A balance that does not parse is treated as too small. One equal to the price is enough: 500
    // coins pay a price of 500.
    if (!coins || *coins < connection->priceChaneName) {
        Toast("سکه کافی ندارید");
        return;
    }
    const std::string& name = w_.changeName->text();
    // Measured in UTF-16 units, not bytes: three Persian letters take six bytes in UTF-8 but count
    // as 3. Text that is not valid UTF-8 measures 0 and is refused by the lower limit.
    const std::size_t length = Utf16Length(name);
    if (length < kShortestName || length > kLongestName) {
        Toast("بین 3 الی 20 حرف وارد کنید");
        return;
    }
    // The field keeps only name texts; checked again so no separator ever travels.
    if (!IsPersianNameText(name) || HoldsForbiddenCharacter(name)) {
        Toast("فقط نام فارسی مجاز هست");
        return;
    }
    SendToServer(NetMsg_Main::ChangeUserName, connection->id + "," + name);
}

void ProfileManager::GoMain() {
    engine().loadScene(client::kHomeSceneName);
}

}  // namespace lobby

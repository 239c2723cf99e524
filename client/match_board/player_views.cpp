/*
 * Shows the match's players as touchable tiles or rows. Both lists are rebuilt from a packed
 * state: `recordsOf` cuts it into one record per player, and `addNewUser` copies a record into a
 * new item. A touch on an item goes to the current match as the chosen target, unless the player
 * is out or is the local one. The record fields used are 0 for the id, 1 for the name, 4 for out
 * or not, and 5 for the avatar number.
 */
#include "client/match_board/player_views.h"

#include "client/match/match_hooks.h"
#include "client/match_board/card_catalogue.h"
#include "client/match_board/card_lists.h"
#include "client/match_board/view_parts.h"
#include "protocol/fields.h"
#include "protocol/numbers.h"

namespace match_board {

namespace {

constexpr ui::Vec2 kTileSize{180, 200};

/// The records of a packed state, each split at ";"; short ones are padded to 6 fields.
std::vector<std::vector<std::string>> recordsOf(const std::string& gameState) {
    // The players are the second "|" field, separated by "$". For example `a|7;N;;;0;3$8;M|b`
    // gives two records, and the second is padded with empty fields so that index 5 can be read. A
    // state without that field, or with it empty, gives no records.
    std::vector<std::vector<std::string>> out;
    const auto fields = protocol::SplitFields(gameState, '|');
    if (fields.size() < 2 || fields[1].empty())
        return out;
    for (const auto& record : protocol::SplitFields(fields[1], '$')) {
        auto parts = protocol::SplitFields(record, ';');
        if (parts.size() < 6)
            parts.resize(6);
        out.push_back(std::move(parts));
    }
    return out;
}

}  // namespace

UserPrefab::UserPrefab() : ui::Button("User", "ui/tile") {
    setSize(kTileSize);
    avatar = &add<ui::Image>("avatar");
    avatar->setRect(40, 36, 100, 100);
    userNumber = &AddViewText(*this, "userNumber", {8, 6, 40, 30}, 22);
    userName = &AddViewText(*this, "userName", {8, 144, 164, 40}, 20);
    // Added last, so the dark cover lies over the avatar and the texts.
    isDisable = &add<ui::Image>("isDisable");
    isDisable->setFillParent(true);
    isDisable->setTint({10, 12, 20, 200});
    isDisable->setActive(false);
    setOnClick([this] { onclick(); });
}

void UserPrefab::onclick() {
    // Looked up at the touch and not kept, since a tile may be touched when there is no current
    // match.
    match::MatchTable* table = match::CurrentMatch();
    if (table == nullptr || isDied || userID == table->LocalUserId())
        return;
    table->SelectUserWithOPAndDoThisWork(userID);
}

UserSelectorController::UserSelectorController(std::string name, const client::ClientState& state)
    : ui::Widget(std::move(name)), state_(state) {}

// The number on a tile is the player's place among all records, the skipped own one included. With
// three records and the own one second, the tiles read 1 and 3, not 1 and 2.
void UserSelectorController::InitUsers(const std::string& gameState) {
    ResetCarts(*this);
    const auto records = recordsOf(gameState);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i][0] != state_.id)
            addNewUser(records[i], std::to_string(i + 1));
    }
    LayOutRightToLeft(*this, 16);
}

void UserSelectorController::addNewUser(const std::vector<std::string>& f,
                                        const std::string& number) {
    auto& tile = add<UserPrefab>();
    tile.setName("User" + f[0]);
    tile.userID = f[0];
    tile.userNumber->setText(number);
    // A missing or unreadable avatar number falls back to 0.
    tile.avatar->setPictureKey(AvatarPicture(state_, protocol::ParseInt32(f[5]).value_or(0)));
    tile.userName->setText(f[1]);
    // Anything but "0" counts as out, including the empty field of a padded record; such a tile is
    // covered and `onclick` ignores it.
    tile.isDied = f[4] != "0";
    tile.isDisable->setActive(tile.isDied);
}

UserController::UserController() : ui::Button("Entry", "ui/row") {
    setSize({560, 56});
    userName = &AddViewText(*this, "userName", {200, 8, 350, 40}, 22);
    userID = &AddViewText(*this, "userID", {10, 8, 180, 40}, 18);
    setOnClick([this] { onclick(); });
}

// The id is read back from the row's own label, so that label must hold the bare id, with nothing
// added for display.
void UserController::onclick() {
    if (userID->text() == ownId || isdied)
        return;
    if (match::MatchTable* table = match::CurrentMatch())
        table->SelectUserWithOPAndDoThisWork(userID->text());
}

UserControllerMain::UserControllerMain(std::string name, const client::ClientState& state)
    : ui::Widget(std::move(name)), state_(state) {}

void UserControllerMain::InitUsers(const std::string& gameState) {
    ResetCarts(*this);
    float y = 0;
    for (const auto& record : recordsOf(gameState)) {
        addNewUser(record);
        // The entry just added is the last live one. Rows are 56 high and placed 62 apart, which
        // leaves a gap of 6: they start at 0, 62, 124 and so on.
        auto entries = LiveItems<UserController>(*this);
        entries.back()->setPosition({0, y});
        y += 62;
    }
}

void UserControllerMain::addNewUser(const std::vector<std::string>& f) {
    auto& entry = add<UserController>();
    entry.setName("Entry" + f[0]);
    entry.userID->setText(f[0]);
    entry.userName->setText(f[1]);
    entry.isdied = f[4] != "0";
    // The own player is listed here too, so the row keeps the local id for `onclick` to compare
    // with and refuse.
    entry.ownId = state_.id;
}

}  // namespace match_board

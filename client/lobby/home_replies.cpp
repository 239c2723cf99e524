// The home scene's answers to the server and its two platform buttons: the
// referral ladder, the friend room just created, the invitations, sharing, rating.
#include "client/connection/connection.h"
#include "client/connection/text_fields.h"
#include "client/lobby/common/lobby_requests.h"
#include "client/lobby/home_manager.h"
#include "engine/log.h"

namespace lobby {

using client::Connection;
using protocol::NetMsg_Main;

namespace {

// The index is the zero-based step of the ladder, so entry 0 names the first invitation.
// drawPrizeRow looks here only below index 10; a longer ladder still gets its rows, with the title
// left empty.
const char* const kRowTitles[10] = {"جایزه اولین دعوت",   "جایزه دومین دعوت",  "جایزه سومین دعوت",
                                    "جایزه چهارمین دعوت", "جایزه پنجمین دعوت", "جایزه ششمین دعوت",
                                    "جایزه هفتمین دعوت",  "جایزه هشتمین دعوت", "جایزه نهمین دعوت",
                                    "جایزه دهمین دعوت"};

/// The store channels that have a page of the app: 0 and 1.
int storeIndex(client::MyAppStore store) {
    // The result indexes the page arrays in the settings, so callers must test for -1 before using
    // it.
    switch (store) {
        case client::MyAppStore::cafebazaar:
            return 0;
        case client::MyAppStore::myket:
            return 1;
        default:
            return -1;
    }
}

}  // namespace

// The count arrives as text and is shown as that same text; parsing only decides whether the badge
// is visible. Text that is not a number leaves the badge as it was, and "0" hides it.
void HomeManager::SetCountInvited(const std::string& data) {
    const auto count = client::ParseInt32(data);
    if (!count)
        return;
    w_.invitedCountBox->setVisible(*count > 0);
    if (*count > 0)
        w_.invitedCountText->setText(data);
}

// Invitations are separated by '|' and their fields by ','. Each reply replaces the whole list, so
// a reply with no usable piece empties the panel and hides the badge.
void HomeManager::HandleDataInviteParty(const std::string& data) {
    availableParty_.clear();
    for (const auto& piece : client::SplitFields(data, '|')) {
        const auto fields = client::SplitFields(piece, ',');
        // At least four fields are needed because fields[3] is read below. Further fields are
        // ignored, and an avatar number that does not parse becomes 0.
        if (fields.size() <= 3)
            continue;
        availableParty_.push_back(
            {fields[0], fields[1], client::ParseInt32(fields[2]).value_or(0), fields[3]});
    }
    InitAvailablePartyOnScreen();
}

// Rebuilds the panel from availableParty_ and sets the connection's count and the badge from the
// same size, so that the three agree after each reply.
void HomeManager::InitAvailablePartyOnScreen() {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    connection->partyInvitedYouCount = static_cast<int>(availableParty_.size());
    SetCountInvited(std::to_string(availableParty_.size()));
    for (auto& row : w_.inviteRows->children())
        row->destroy();
    for (std::size_t i = 0; i < availableParty_.size(); ++i) {
        // A copy, because the click handler runs later and the next reply clears availableParty_.
        const PartyAvailable party = availableParty_[i];
        ui::Widget& row = AddInvitationRow(*w_.inviteRows, i);
        row.find<ui::Text>("ownerName")->setText(party.userNameInvited);
        const auto avatar = static_cast<std::size_t>(party.userAvatarInvited);
        // An avatar number outside the connection's list leaves the default picture that
        // AddInvitationRow gave the row.
        if (party.userAvatarInvited >= 0 && avatar < connection->avatarImg.size())
            row.find<ui::Image>("ownerAvatar")->setPictureKey(connection->avatarImg[avatar]);
        // Both buttons send this same text; only the message code tells the server which answer
        // was given.
        const std::string answer = UserId() + "," + party.roomID + "," + party.userIDInvited;
        row.find<ui::Button>("accept")->setOnClick([answer, party] {
            SendToServer(NetMsg_Main::acceptPartyRoom, answer);
            // The room and its owner are stored before the scene changes. The connection is asked
            // for again here because the press may come long after the row was built.
            if (Connection* c = Connection::Instance()) {
                c->roomId = party.roomID;
                c->roomIdOwner = party.userIDInvited;
            }
            LoadScene("1-FriendMatch");
        });
        ui::Widget* rowPtr = &row;
        row.find<ui::Button>("decline")->setOnClick([answer, rowPtr] {
            // Declining only hides the row; availableParty_ and the badge stay as they are until
            // the next invitation reply.
            rowPtr->setVisible(false);
            SendToServer(NetMsg_Main::ignorePartyRoom, answer);
        });
    }
}

// Reads "counter|type,value;type,value". With "3|1,500;2,7" the counter shows 3 and two rows are
// drawn, 500 coins and 7 days, both marked as reached.
void HomeManager::HandlePrizeList(const std::string& data) {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    const auto fields = client::SplitFields(data, '|');
    if (fields.empty())
        return;
    w_.counter->setText(fields[0]);
    // The ladder is read once per run; later replies redraw the one held.
    if (connection->PrizeOfflinelists.empty() && fields.size() > 1) {
        for (const auto& step : client::SplitFields(fields[1], ';')) {
            const auto parts = client::SplitFields(step, ',');
            if (parts.size() < 2)
                continue;
            const auto type = client::ParseInt32(parts[0]);
            const auto value = client::ParseInt32(parts[1]);
            // A step is kept only when both numbers parse. Dropping one moves the later steps up
            // an index, and with it to an earlier title.
            if (type && value)
                connection->PrizeOfflinelists.push_back({*type, *value});
        }
    }
    for (auto& row : w_.prizeRows->children())
        row->destroy();
    // A counter that does not parse is still shown as received but counts as 0 here, so no row is
    // marked.
    const int counter = client::ParseInt32(fields[0]).value_or(0);
    for (std::size_t i = 0; i < connection->PrizeOfflinelists.size(); ++i)
        drawPrizeRow(i, counter);
}

// Needs a live connection and an index inside PrizeOfflinelists; neither is tested here, as
// HandlePrizeList has made sure of both.
void HomeManager::drawPrizeRow(std::size_t index, int counter) {
    const Connection* connection = Connection::Instance();
    const client::PrizeOffline& step = connection->PrizeOfflinelists[index];
    ui::Widget& row = AddPrizeRow(*w_.prizeRows, index);
    if (index < 10)
        row.find<ui::Text>("prizeName")->setText(kRowTitles[index]);
    // Counter 3 marks indexes 0, 1 and 2. The comparison must stay signed: at counter 0 the left
    // side is -1, which as an unsigned number would mark every row.
    row.find("activated")->setVisible(counter - 1 >= static_cast<int>(index));
    auto* value = row.find<ui::Text>("valueOfCoinOrVip");
    auto* picture = row.find<ui::Image>("prizePicture");
    // Gives a pointer into the list, or null when the index is out of range, so a bad number from
    // the server costs only the picture.
    auto pick = [](const auto& list, int i) -> const auto* {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[i] : nullptr;
    };
    // The type decides what the value means: an amount for 1 and 2, a picture number for 3, an
    // index into one of the connection's lists for 4 to 6. Only 1 and 2 fill the value label.
    switch (step.type) {
        case 1:
            value->setText(std::to_string(step.value) + " سکه ");
            picture->setPictureKey("ui/coin");
            break;
        case 2:
            value->setText(std::to_string(step.value) + " روز ");
            picture->setPictureKey("ui/vip");
            break;
        case 3:
            // Sticker numbers start at 1, unlike the zero-based indexes of the cases below.
            if (step.value >= 1 && step.value <= 12)
                picture->setPictureKey("ui/sticker_" + std::to_string(step.value));
            break;
        case 4:
            if (const auto* avatar = pick(connection->avatarImg, step.value))
                picture->setPictureKey(*avatar);
            break;
        case 5: {
            const auto* back = pick(connection->backCarts, step.value);
            // An unknown index falls back to the first entry; the other list lookups here leave
            // the picture unset instead.
            if (back == nullptr)
                back = pick(connection->backCarts, 0);
            if (back != nullptr)
                picture->setPictureKey(back->sprite);
            break;
        }
        case 6:
            if (const auto* en = pick(connection->enList, step.value))
                picture->setPictureKey(en->sprite);
            break;
        default:
            break;
    }
}

// Enters the user's own data in the room as one comma-separated text before loading the scene that
// an accepted invitation also leads to.
void HomeManager::RoomCreated() {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    connection->AddInRoomUserData(2, connection->userName + "," + connection->selectedAvatar + "," +
                                         connection->xp + "," + connection->cup + "," +
                                         connection->id);
    LoadScene("1-FriendMatch");
}

void HomeManager::StartInvite() {
    const Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    const int store = storeIndex(connection->MyAppStoreSelected);
    // The index must be tested before it selects a store page, and the share function may be
    // unset.
    if (store < 0 || !settings_.share)
        return;
    platform::ShareRequest request;
    request.subject = "بازی استراکو";
    request.text = "بازی استراکو رو میشناسی؟\nبازی کارتی معمایی و چالشیه\nبیا با این کد معرف ( " +
                   connection->id + " ) نصبش کن";
    request.link = settings_.storePage[store];
    const bool shared = settings_.share(request);
    engine::logLine(std::string("Share result: ") + (shared ? "copied" : "failed") +
                    ", selected app: clipboard");
    if (shared)
        Toast("متن دعوت کپی شد");
}

// Uses the same store index as StartInvite, but for the review pages; with any other store the
// press does nothing.
void HomeManager::SayComment() {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    const int store = storeIndex(connection->MyAppStoreSelected);
    if (store >= 0)
        connection->OpenUrl(settings_.reviewPage[store]);
}

}  // namespace lobby

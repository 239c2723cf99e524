// Notices, overlays, music and the small lookups of the connection.
#include "client/connection/connection.h"
#include "client/connection/text_fields.h"

namespace client {

// The routine takes its text by value, so it does not depend on the caller's string during the
// waits. Whether a toast is already showing is decided inside it.
void Connection::SetNewMessage(const std::string& notice) {
    startRoutine(handleMessager(notice));
}

void Connection::closeMessagerUI() {
    ui.messageBox.visible = false;
    ui.messageBox.text.clear();
}

// Keeps the message box text, unlike `closeMessagerUI`.
void Connection::CleanScreen() {
    ui.messageBox.visible = false;
    ui.toast.visible = false;
    ++toastGeneration_;  // the running toast's later steps must not touch a new one
}

void Connection::Waiting(bool show) {
    ui.waitingVisible = show;
}

void Connection::Loading(bool show) {
    ui.loadingVisible = show;
}

void Connection::StopAudio() {
    ui.musicPlaying = false;
    if (uiHooks.musicChanged)
        uiHooks.musicChanged(false);
}

void Connection::PlayAudio() {
    ui.musicPlaying = true;
    if (uiHooks.musicChanged)
        uiHooks.musicChanged(true);
}

// The hook hears false and then true, even when no music was playing, and the music is on
// afterwards.
void Connection::ReloadAudio() {
    StopAudio();
    PlayAudio();
}

bool Connection::OpenUrl(std::string_view url) {
    return platform::OpenWebAddress(url, settings_.openUrl);
}

const std::string* Connection::ImageCart(std::string_view cardId) const {
    // Comparing with the number written back refuses other spellings: "07" is not "7", so it gives
    // nullptr even if it parses.
    const auto card = ParseInt32(cardId);
    // Only the texts "0" to "14" name a card.
    if (!card || *card < 0 || *card > 14 || cardId != std::to_string(*card))
        return nullptr;
    // The order is the card numbering: three ids in a row per role, so moving an entry changes
    // which faces a card shows.
    const std::vector<std::string>* faces[] = {&bozorgzadeFaces, &killerFaces, &farmandeFaces,
                                               &safirFaces, &shahdokhtFaces};
    // Card 7 gives 7 / 3 = 2, `farmandeFaces`; the highest, 14, gives 4, the last entry.
    const auto& list = *faces[*card / 3];
    // Points into the connection's own list, so it must not be kept across a change to that list.
    return list.empty() ? nullptr : &list.front();
}

// The result points into `types` and is valid until that vector changes.
const TypeStruct* Connection::GetTypeByID(int i) const {
    return (i >= 0 && static_cast<std::size_t>(i) < types.size()) ? &types[i] : nullptr;
}

const En* Connection::GetEnByID(int i) const {
    return (i >= 0 && static_cast<std::size_t>(i) < enList.size()) ? &enList[i] : nullptr;
}

bool Connection::AddInRoomUserData(int index, const std::string& data) {
    if (index < 0 || static_cast<std::size_t>(index) >= inRoomUserData.size())
        return false;
    const auto fields = SplitFields(data, ',');
    if (fields.size() < 5)
        return false;
    const auto banner = ParseInt32(fields[1]);
    const auto points = ParseInt32(fields[2]);
    const auto cups = ParseInt32(fields[3]);
    // All three numbers are checked before the slot is touched, so a bad row cannot leave it half
    // filled. "p1,3,250,40,77" gives banner 3, xp 250, cup 40 and user id "77", which stays text;
    // fields after the fifth are ignored.
    if (!banner || !points || !cups)
        return false;
    InRoomUserData& slot = inRoomUserData[index];
    slot.username = fields[0];
    slot.activeBanner = *banner;
    slot.xp = *points;
    slot.cup = *cups;
    slot.fill = 1;
    slot.userID = fields[4];
    return true;
}

}  // namespace client

/*
 * Maps card ids, role codes and picture indexes to names and picture keys. Ids 0 to 14 fall into
 * five roles of three cards each, with role = id / 3 + 1. Text is first checked by CardIdOf, then
 * RoleFace picks from the role's list in the client state. Unknown roles and empty lists give an
 * empty string, while a bad index falls back to entry 0.
 */
#include "client/match_board/card_catalogue.h"

#include "protocol/numbers.h"

namespace match_board {

namespace {

/// Entry `index` of `list`, entry 0 when the index is outside it; empty for an empty list.
std::string entryOrFirst(const std::vector<std::string>& list, int index) {
    if (list.empty())
        return {};
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        index = 0;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

CartRepository::CartRepository() {
    // Each card's id equals its position, which lets getcardByid index directly. Card 7 gets role
    // 3.
    for (int i = 0; i < 15; ++i)
        cards_[static_cast<std::size_t>(i)] = {i, i / 3 + 1, {}};
}

const cartStruct* CartRepository::getcardByid(int i) const {
    if (i < 0 || i >= static_cast<int>(cards_.size()))
        return nullptr;
    return &cards_[static_cast<std::size_t>(i)];
}

std::optional<int> CardIdOf(std::string_view text) {
    const auto id = protocol::ParseInt32(text);
    // The round trip through to_string admits only the plain spelling: "7" passes, while "07"
    // parses to 7 but is refused.
    if (!id || *id < 0 || *id > 14 || text != std::to_string(*id))
        return std::nullopt;
    return *id;
}

std::string RoleName(int roleCode) {
    switch (roleCode) {
        case 1:
            return "بزرگ زاده";
        case 2:
            return "آدم کش";
        case 3:
            return "فرمانده";
        case 4:
            return "سفیر";
        case 5:
            return "شاهدخت";
        default:
            return {};
    }
}

// The pointer refers into `state` and is valid only as long as that object; an unknown role gives
// null.
const std::vector<std::string>* RoleFaces(const client::ClientState& state, int roleCode) {
    switch (roleCode) {
        case 1:
            return &state.bozorgzadeFaces;
        case 2:
            return &state.killerFaces;
        case 3:
            return &state.farmandeFaces;
        case 4:
            return &state.safirFaces;
        case 5:
            return &state.shahdokhtFaces;
        default:
            return nullptr;
    }
}

std::string RoleFace(const client::ClientState& state, int roleCode, int model) {
    const auto* faces = RoleFaces(state, roleCode);
    return faces == nullptr ? std::string() : entryOrFirst(*faces, model);
}

std::string FaceOfCardText(const client::ClientState& state, std::string_view cardId) {
    const auto id = CardIdOf(cardId);
    return id ? RoleFace(state, *id / 3 + 1, 0) : std::string();
}

// `backId` is used as a position in backCarts, so reordering that list changes which back a player
// shows.
std::string BackPicture(const client::ClientState& state, int backId) {
    if (state.backCarts.empty())
        return {};
    if (backId < 0 || static_cast<std::size_t>(backId) >= state.backCarts.size())
        backId = 0;
    return state.backCarts[static_cast<std::size_t>(backId)].sprite;
}

std::string AvatarPicture(const client::ClientState& state, int avatarId) {
    return entryOrFirst(state.avatarImg, avatarId);
}

}  // namespace match_board

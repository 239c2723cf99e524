// The pending actions: their list operations, the once-a-second ageing and the
// time-out table.
#include "server/core/rooms/pending_actions.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/log.h"
#include "server/core/rooms/server_room_manager.h"

namespace server {
namespace {

struct TimeoutRow {
    std::string_view name;
    ActionTimeoutHandler handler;  // null: the entry only marks who may still answer
};

constexpr TimeoutRow kTimeoutTable[] = {
    {"f8F", &ActionTimeouts::GameFunction_f8F},
    {"f12F", &ActionTimeouts::GameFunction_f12F},
    {"f13F", &ActionTimeouts::GameFunction_f13F},
    {"f7F", &ActionTimeouts::GameFunction_f7F},
    {"f4F", &ActionTimeouts::GameFunction_f4F},
    {"f1", &ActionTimeouts::GameFunction_f1F},
    {"s7", &ActionTimeouts::GameFunction_s7F},
    {"s6", &ActionTimeouts::GameFunction_s6},
    {"s3F", &ActionTimeouts::GameFunction_s3_F},
    {"s3", &ActionTimeouts::GameFunction_s3},
    {"a9", &ActionTimeouts::GameFunction_a9Force},
    {"a2", &ActionTimeouts::GameFunction_a2_okForce},
    {"a2F_D", &ActionTimeouts::GameFunction_a2_acceptForce},
    {"a6.2F", &ActionTimeouts::GameFunction_a6_2F},
    {"a5f", &ActionTimeouts::GameFunction_a5f_acceptForce},
    {"a11", &ActionTimeouts::GameFunction_a11F},
    {"c3", &ActionTimeouts::GameFunction_c3},
    {"c8", &ActionTimeouts::GameFunction_c8Forced},
    {"c9", &ActionTimeouts::GameFunction_c9},
    {"b3", &ActionTimeouts::GameFunction_b3},
    {"b6", &ActionTimeouts::GameFunction_b6Force},
    {"b7", &ActionTimeouts::GameFunction_b7Force},
    {"Fc", &ActionTimeouts::GameFunction_fc},
    {"strako", &ActionTimeouts::GameFunction_strako2Force},
    {"a6.2F_A", nullptr},
    {"a6.2F_C", nullptr},
    {"s6c", nullptr},
    {"s6r", nullptr},
};

}  // namespace

ActionTimeoutHandler TimeoutHandlerOf(std::string_view actionName) {
    for (const TimeoutRow& row : kTimeoutTable) {
        if (row.name == actionName)
            return row.handler;
    }
    return nullptr;
}

std::uint64_t ServerRoomManager::AddAction(const std::string& roomID, const std::string& actionName,
                                           const std::string& userID, int typeTime) {
    ActionData entry;
    entry.roomID = roomID;
    entry.action = actionName;
    entry.targetUserID = userID;
    entry.aliveTimeAction = 0;
    entry.typeTime = typeTime;
    entry.serial = ++lastActionSerial;
    actions.push_back(std::move(entry));
    return lastActionSerial;
}

bool ServerRoomManager::ActionFinder(const std::string& roomID,
                                     const std::string& actionName) const {
    return std::any_of(actions.begin(), actions.end(), [&](const ActionData& entry) {
        return entry.roomID == roomID && entry.action == actionName;
    });
}

void ServerRoomManager::DestroyAction(const std::string& roomID, const std::string& actionName) {
    const auto found = std::find_if(actions.begin(), actions.end(), [&](const ActionData& entry) {
        return entry.roomID == roomID && entry.action == actionName;
    });
    if (found != actions.end())
        ActionsRemoved(static_cast<std::size_t>(found - actions.begin()));
}

void ServerRoomManager::DestroyActionsRoom(const RoomData& room) {
    const std::string roomId = room.id;  // the room may be one of the callers' own copies
    std::erase_if(actions, [&](const ActionData& entry) { return entry.roomID == roomId; });
}

void ServerRoomManager::ActionsRemoved(std::size_t index) {
    if (index < actions.size())
        actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(index));
}

void ServerRoomManager::HandleActions() {
    // Entries put in the list by hand rather than through AddAction still need a serial.
    for (ActionData& entry : actions) {
        if (entry.serial == 0)
            entry.serial = ++lastActionSerial;
    }
    // A time-out handler may remove entries anywhere in the list (a new turn removes
    // its room's entries) and append new ones. Walking by position would then skip
    // or repeat entries; walking by serial ages every entry exactly once, and an entry
    // appended during the walk is reached, and aged, in this same walk.
    std::unordered_set<std::uint64_t> aged;
    std::size_t position = 0;
    while (position < actions.size()) {
        ActionData& entry = actions[position];
        if (!aged.insert(entry.serial).second) {
            ++position;
            continue;
        }
        entry.aliveTimeAction += 1;
        if (entry.aliveTimeAction <= static_cast<float>(serverData.aliveTimeAction_B)) {
            ++position;
            continue;
        }
        const ActionData expired = entry;  // the handler may reallocate the list
        try {
            DestroyAndDoAction(expired);
        } catch (const std::exception& failure) {
            engine::logLine("time-out of " + expired.action + " in room " + expired.roomID +
                            " failed: " + failure.what());
            std::erase_if(actions,
                          [&](const ActionData& other) { return other.serial == expired.serial; });
        }
        // The handler may have changed any part of the list: look again from its start
        // (entries already aged are passed over).
        position = 0;
    }
}

void ServerRoomManager::DestroyAndDoAction(ActionData entry) {
    // No room: nothing to run. The entry itself is what goes (by its serial), not some
    // other entry of the same name.
    if (FindRoom(entry.roomID)) {
        if (const ActionTimeoutHandler handler = TimeoutHandlerOf(entry.action))
            ((*actionTimeouts).*handler)(entry);
    }
    const auto stillThere =
        std::find_if(actions.begin(), actions.end(),
                     [&](const ActionData& other) { return other.serial == entry.serial; });
    if (stillThere != actions.end())
        ActionsRemoved(static_cast<std::size_t>(stillThere - actions.begin()));
}

}  // namespace server

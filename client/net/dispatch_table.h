// The routing table of a client's dispatcher: one row per code a client handles.
//
// A row declares the code it answers, the scene it is for and its handler. A row
// for a scene runs only while that scene's manager is registered; a message for a
// scene that is not loaded is dropped. A row for `kAnyScene` runs wherever the player
// is (its handler may still look for a scene to tell). Each handler runs behind its
// own boundary: one that throws is logged and the dispatcher goes on with the next
// message. A code without a row is ignored.
//
// Each area of a client keeps its rows in a file of its own, as one list:
//
//   std::vector<DispatchRow> Connection::loginRows() {
//       return {
//           {code(NetMsg_Main::VerifySmsCode), SceneOf<LoginSceneManager>("Scenes/0-InCome"),
//            [](const Net_Message& m) { ... }},
//       };
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "protocol/net_message.h"

namespace client {

/// The scene a row is for: its name, and whether its manager is registered now.
struct SceneSlot {
    const char* name = "any";
    /// Null for a row that runs in every scene.
    bool (*loaded)() = nullptr;

    bool isLoaded() const { return loaded == nullptr || loaded(); }
};

/// The rows that run wherever the player is.
inline constexpr SceneSlot kAnyScene{};

struct DispatchRow {
    using Handler = std::function<void(const protocol::Net_Message&)>;

    std::int32_t code = 0;
    SceneSlot scene;
    Handler handler;
};

class DispatchTable {
  public:
    /// Adds rows; a row for a code that already has one replaces it.
    void add(std::vector<DispatchRow> rows);
    void add(DispatchRow row);

    /// Runs the row of `message`'s code when its scene is loaded; false when there is
    /// no row, its scene is not loaded, or its handler failed (the failure is logged).
    bool dispatch(const protocol::Net_Message& message) const;

    /// Every row, in code order (for tests that walk the whole table).
    std::vector<const DispatchRow*> rows() const;

  private:
    std::map<std::int32_t, DispatchRow> rows_;
};

}  // namespace client

// The match scene as the app builds it, in a client engine on fake clocks with a
// scripted connection: five seats, the local player third, dealt and started.
#pragma once

#include <string>
#include <string_view>

#include "client/match/game_manager.h"
#include "client/match_scene/match_scene.h"
#include "engine/scene.h"
#include "protocol/message_codes.h"
#include "tests/client/support/client_test_support.h"
#include "ui/asset_paths.h"
#include "ui/ui_canvas.h"

namespace match_scene_testing {

inline constexpr const char* kMe = "10000003";

/// Five seats, the local player third with cards 4 and 10; nine-field records for the
/// deal, ten-field ones with a status after it.
inline std::string Records(bool dealt) {
    std::string records;
    for (int i = 1; i <= 5; ++i) {
        const std::string id = "1000000" + std::to_string(i);
        records += (i > 1 ? "$" : "") + id + ";P" + std::to_string(i) + ";2;" +
                   (id == kMe ? "4,10" : "-1,-1") + ";0;1;0;0;0" + (dealt ? "" : ";True");
    }
    return records;
}

/// The scene as the app builds it, dealt and started; the turn is the record at `turn`.
struct MatchScene {
    explicit MatchScene(int turn = 0) {
        match_scene::MatchSceneSettings settings;
        settings.parts.assetRoot = ui::defaultAssetRoot();
        match_scene::RegisterMatchScene(*client.engine, settings);
        client.connectAndClear();
        client.connection->id = kMe;
        client.connection->roomId = "room1";
        client.dispatch(protocol::code(protocol::NetMsg_Main::gameInitFromServer),
                        "room1|" + Records(true) + "|-1,-1,-1,-1,-1||30|" + std::to_string(turn) +
                            "|100|0|0|0|0|0");
        client.frames(3);
        client.dispatch(protocol::code(protocol::NetMsg_Main::forceStartGame), "0");
        client.runFor(3.1);
    }
    ui::UiCanvas& canvas() { return *client.engine->activeScene().find<ui::UiCanvas>(); }
    bool shown(std::string_view name) {
        const ui::Widget* w = canvas().root().findDeep(name);
        return w != nullptr && w->shownInTree();
    }

    client_testing::ClientFixture client;
};

}  // namespace match_scene_testing

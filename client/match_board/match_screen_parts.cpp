/*
 * Wires the match screen's components together through hooks instead of having them know each
 * other. The connection serves as shared state: the table view, board and chat box are handed it,
 * and the chat box also sends its packets through it. The table view asks the board, through
 * `match::Board()`, whether its card-loss panel is open, and reports a picked card back by the
 * same way. Order matters: the table view comes before the board, and its loss picker is rebuilt
 * after the board.
 */
#include "client/match_board/match_screen_parts.h"

#include "client/match/match_board.h"
#include "client/match/tutorial_state.h"
#include "client/match_board/chat_box.h"
#include "client/match_board/decision_board.h"
#include "client/match_board/main_sounder.h"
#include "client/match_board/match_catalogue.h"
#include "client/match_board/match_table_view.h"
#include "client/match_board/tutorial.h"

namespace match_board {

namespace {

/// Speaks nothing: the narrator of a build without sound.
class MuteVoice final : public NarratorVoice {
  public:
    void play(const std::string&) override {}
    bool isPlaying() const override { return false; }
    void stop() override {}
    double clipSeconds(const std::string&) override { return 0; }
};

bool tourRuns() {
    return match::TutorialState::guideActive();
}

}  // namespace

void AddMatchScreenParts(engine::Scene& scene, ui::UiCanvas& canvas, client::Connection& connection,
                         const MatchScreenSettings& settings) {
    FillMatchCatalogue(connection);
    // Copied because the lambdas below run long after this call, when `settings` may be gone.
    const auto shown = settings.popupShown;
    // The board lists its panels from the first member after `none`.
    constexpr int kLossPanel = static_cast<int>(match::TypeOfActionController::DeleteOneCart) - 1;
    // True only while pop-up 12 shows and the board stands on its card-loss panel. An empty
    // `popupShown`, or a current board that is not a `HandleGame`, gives false.
    const auto lossPanelShown = [shown] {
        const auto* board = dynamic_cast<const HandleGame*>(&match::Board());
        return shown && shown(12) && board != nullptr && board->shownPanel() == kLossPanel;
    };
    auto& table = scene.add<MatchTableView>(
        canvas.root(), connection,
        MatchTableView::Hooks{shown, [] { match::Board().ShowActionList(0); }, lossPanelShown});
    // Without `popupShown` the `boardShown` hook stays empty, so the board never calls an empty
    // function through it.
    HandleGame::Hooks boardHooks;
    if (shown)
        boardHooks.boardShown = [shown] { return shown(12); };
    scene.add<HandleGame>(canvas.root(), connection, boardHooks);
    table.PlaceLossPickerAbove(canvas.root());
    scene.add<ChatBox>(canvas.root(), connection,
                       ChatBox::Hooks{[&connection](protocol::Net_Message message) {
                                          connection.SendPacketToServer(std::move(message));
                                      },
                                      &tourRuns});
    // Static, so a sounder that speaks through it can go on doing so after this function returns.
    static MuteVoice mute;
    scene.add<MainSounder>(LoadNarratorClips(settings.assetRoot),
                           settings.narrator != nullptr ? *settings.narrator : mute,
                           settings.playEffect, MainSounder::SeatPosition{});
    // The id is read from the connection at each call, so a change of id is seen; the connection
    // must outlive the scene's parts.
    scene.add<TutorialInGame>(TutorialInGame::Hooks{settings.cleanPopUps, settings.showTurnMenu,
                                                    settings.stage,
                                                    [&connection] { return connection.id; }});
}

}  // namespace match_board

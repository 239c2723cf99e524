// `ScoreManager`: the manager of the score scene ("1-ScortList").
//
// On start it asks for the first eight rows of the four tables at once (24) and for
// the player's own places (26). Each table draws its first page; the shown table
// asks for its next eight rows (25 with its kind and offset) when its last row has
// risen to the marker. The loading mark, shared by the tables, shows for a second
// after each page and no table asks while it shows, so requests are at least a
// second apart. A page without rows stops that table's paging for the scene's life.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/connection/scene_managers.h"
#include "client/lobby/scene_slot.h"
#include "client/lobby/score_screen.h"
#include "client/lobby/score_table.h"
#include "engine/component.h"
#include "ui/ui_canvas.h"

namespace lobby {

class ScoreManager final : public engine::Component, public client::ScoreSceneManager {
  public:
    explicit ScoreManager(ui::UiCanvas& canvas) : canvas_(canvas) {}

    static ScoreManager* Instance();

    void awake() override;
    /// Sends 24, then 26 with the player's id.
    void start() override;
    /// The shown table asks for its next page when it may.
    void update() override;
    void onDestroy() override;

    void InitScoreFromServer(const std::string& data, int handler) override;
    void InitScoreMoreFromServer(const std::string& data, int handler) override;

    /// Sends 25 with the kind and its offset, then moves the offset on by `pagination`.
    void GetMoreData(int type);
    /// Shows the table of that kind (1 to 4) and hides the others.
    void ShowTable(ScoreKind kind);
    void GoMain();

    /// The offset the next further page of each table asks for, by kind.
    int allScoreCupPagination = 8;
    int monthScoreCupPagination = 8;
    int weekScoreCupPagination = 8;
    int allScoreXpPagination = 8;
    int pagination = 8;

    UserScoreController& table(ScoreKind kind) { return *tables_[index(kind)]; }
    const ScoreWidgets& widgets() const { return w_; }

  private:
    static std::size_t index(ScoreKind kind) { return static_cast<std::size_t>(kind) - 1; }
    int* offsetOf(int type);

    ui::UiCanvas& canvas_;
    ScoreWidgets w_;
    std::array<std::unique_ptr<UserScoreController>, 4> tables_;
    SceneSlot<client::ScoreSceneManager> slot_;
};

}  // namespace lobby

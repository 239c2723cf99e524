// `ProfileManager`: the manager of the profile scene ("3-Profile").
//
// On start it covers the scene with the waiting overlay and asks for the profile
// (29); the reply's six parts (one frame apart) set the active card face and back,
// and build the tiles of the owned avatars and of the card-back, environment and
// card-face catalogues with their owned marks; the environments' part lifts the
// overlay. A tile press stores the choice in the client state, moves the kind's
// selected mark and sends it (31, 32, 42, 33) without waiting for an answer; a
// catalogue entry not owned is refused with a toast.
//
// The name field keeps only Persian name texts: every edit passes the whole text
// through `CleanInput`, so one character outside the rule empties the field (and a
// toast says why). The change button checks the coins against the price, then the
// length (3 to 20 UTF-16 units), then sends 30; the server charges and answers.
#pragma once

#include <string>
#include <vector>

#include "client/connection/scene_managers.h"
#include "client/lobby/profile_screen.h"
#include "client/lobby/scene_slot.h"
#include "engine/component.h"
#include "ui/ui_canvas.h"

namespace lobby {

class ProfileManager final : public engine::Component, public client::ProfileSceneManager {
  public:
    /// Builds its widgets into `canvas` (which must outlive it) when it wakes.
    explicit ProfileManager(ui::UiCanvas& canvas) : canvas_(canvas) {}

    /// The registered profile manager, or nullptr while the scene is not loaded.
    static ProfileManager* Instance();

    void awake() override;
    /// Shows the waiting overlay and sends 29.
    void start() override;
    void onDestroy() override;

    // --- Reply 29 (client::ProfileSceneManager).
    void GetDataProfileUserFiller(const std::string& data, int handler) override;

    // --- Tiles.
    void InitMineAvatar();
    void InitMineBackCart();
    void InitMineEnvironment();
    void InitMineModelCart();
    void ChoosenAvtar(SampleAvatarAcc& tile);
    void ChoosenCatalogue(SampleCatalogueAcc& tile);

    // --- The name and the back button.
    void ChangeUserName();
    void inputValueChanged(const std::string& text);
    void GetDataProfileUser();
    void GoMain();

    int activeModelCart = 0;
    int activeBackCart = 0;
    std::vector<int> boughtAvatar, boughtBackCart, boughtModelCart, boughtEnvironment;

    const ProfileWidgets& widgets() const { return w_; }

  private:
    void hideSelectedMarks(ProfileItemKind kind);
    void buildCatalogue(ProfileItemKind kind, bool lastFirst);

    ui::UiCanvas& canvas_;
    ProfileWidgets w_;
    SceneSlot<client::ProfileSceneManager> slot_;
};

}  // namespace lobby

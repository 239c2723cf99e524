// `HomePlaceholder`: the plain home screen ("1-Home") that the login leads to until
// the lobby's own home scene takes its place: the account's name and coins, read from
// the registered connection every frame.
#pragma once

#include "engine/component.h"
#include "ui/text.h"
#include "ui/ui_canvas.h"

namespace lobby {

class HomePlaceholder final : public engine::Component {
  public:
    /// Builds its widgets ("UserName", "Coins") into `canvas`, which must outlive it.
    explicit HomePlaceholder(ui::UiCanvas& canvas) : canvas_(canvas) {}

    void awake() override;
    /// Shows the name and the balance of the account as they stand now.
    void update() override;

    const ui::Text& userNameText() const { return *name_; }
    const ui::Text& coinsText() const { return *coins_; }

  private:
    ui::UiCanvas& canvas_;
    ui::Text* name_ = nullptr;
    ui::Text* coins_ = nullptr;
};

}  // namespace lobby

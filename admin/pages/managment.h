// `Managment`: the home page's server commands. The cache reload (48) goes at once;
// the cup resets and the closing of the rooms are chosen first, shown on a
// confirmation panel with their title, and sent only from its confirm button.
#pragma once

#include <string>

#include "engine/component.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/ui_canvas.h"

namespace admin {

class Managment final : public engine::Component {
  public:
    explicit Managment(ui::UiCanvas& canvas) : canvas_(canvas) {}

    void awake() override;

    /// Code 48 with the token as its whole data.
    void syncData();
    void ChangeTypeResetCup(int type);
    void PrepareConfirmTitle();
    /// 3019, 3020 or 3021 by `typeResetCup`; nothing for another value.
    void ResetCup();

    int typeResetCup = 0;
    ui::Text* confirmTitle = nullptr;
    ui::Image* confirmPanel = nullptr;

  private:
    void choose(int type);
    ui::UiCanvas& canvas_;
};

}  // namespace admin

// The two effects of the lobby's animated buttons.
#pragma once

#include "ui/widget.h"

namespace lobby {

/// A short swell and settle of the scale: the press was taken.
void Boom(ui::Widget& button);

/// A quick sideways shake around where the button stands: the press was refused.
void Shake(ui::Widget& button);

}  // namespace lobby

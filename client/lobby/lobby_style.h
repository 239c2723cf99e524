// The look shared by the lobby screens: canvas size, colours, font sizes.
#pragma once

#include "ui/geometry.h"

namespace lobby::style {

/// Every lobby screen is laid out on this canvas; the renderer scales it to the window.
inline constexpr ui::Vec2 kCanvasSize{1280, 720};

inline constexpr ui::Color kCream{245, 238, 220, 255};
inline constexpr ui::Color kGold{232, 180, 60, 255};
inline constexpr ui::Color kInk{40, 24, 8, 255};
inline constexpr ui::Color kMuted{190, 186, 200, 255};
inline constexpr ui::Color kError{255, 214, 200, 255};
/// The cover behind a full-screen panel: opaque, so that nothing under it (a form, a
/// ticking countdown) shows through.
inline constexpr ui::Color kCover{10, 12, 20, 255};

inline constexpr int kTitleSize = 34;
inline constexpr int kBodySize = 26;
inline constexpr int kSmallSize = 18;
inline constexpr int kButtonSize = 28;

}  // namespace lobby::style

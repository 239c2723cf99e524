// Tweens: a widget's position, scale or transparency moved to a target over time.
//
// A tween belongs to the widget it moves (see `Widget::tweenPosition` and friends) and is
// advanced by the widget's canvas with the engine's frame time, so under a
// `FakeFrameClock` every tween lands on the same values run after run. A widget has at
// most one tween per channel: a new position tween (or shake) replaces the running one,
// and so on for scale and alpha.
#pragma once

#include <functional>

#include "ui/geometry.h"

namespace ui {

/// Easing curves: how the progress 0..1 is bent before it blends the values.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutBack,  ///< overshoots the target a little, then settles on it
};

/// The eased progress of `t` (clamped to 0..1); 0 maps to 0 and 1 to 1 for every curve.
double applyEase(Ease ease, double t);

/// What a tween moves.
enum class TweenChannel { Position, Scale, Alpha };

class Widget;

class Tween {
  public:
    /// Waits this many seconds before moving (the start value is taken when it starts).
    Tween& setDelay(double seconds);
    Tween& setEase(Ease ease);
    /// Runs once, after the final value has been written and the tween removed. It may
    /// start new tweens, on this widget too.
    Tween& onComplete(std::function<void()> callback);

    TweenChannel channel() const { return channel_; }
    double duration() const { return duration_; }

  private:
    friend class Widget;
    enum class Kind { MoveTo, Shake };
    Tween(TweenChannel channel, Kind kind, Vec2 target, double duration)
        : channel_(channel), kind_(kind), target_(target), duration_(duration) {}

    /// Advances by `dt` seconds and writes the value into `widget`; true when done.
    bool advance(Widget& widget, double dt);
    Vec2 read(const Widget& widget) const;
    void write(Widget& widget, Vec2 value) const;

    TweenChannel channel_;
    Kind kind_;
    Vec2 target_;  // end value, or the shake strength
    double duration_;
    double delay_ = 0;
    double elapsed_ = 0;
    bool started_ = false;
    Vec2 start_;
    Ease ease_ = Ease::OutQuad;
    std::function<void()> onComplete_;
};

}  // namespace ui

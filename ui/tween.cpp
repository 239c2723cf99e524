/*
 * Computes eased values and applies them to one channel of a widget. Each advance() adds frame
 * time, waits out the delay, reads the start value once and writes an interpolated or shaken
 * value. It returns true when the time is up, after writing the exact final value.
 */
#include "ui/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/widget.h"

namespace ui {

namespace {

// A shake swings this many times per second while its strength fades to nothing.
constexpr double kShakeFrequency = 10.0;

}  // namespace

double applyEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutBack: {
            constexpr double c1 = 1.70158;
            constexpr double c3 = c1 + 1;
            const double u = t - 1;
            // Overshoots before settling: t = 0.5 gives u = -0.5 and a result of about 1.088, so
            // callers must accept values above 1.
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

Tween& Tween::setDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Vec2 Tween::read(const Widget& widget) const {
    switch (channel_) {
        case TweenChannel::Position:
            return widget.position();
        case TweenChannel::Scale:
            return widget.scale();
        case TweenChannel::Alpha:
            return {widget.alpha(), 0};
    }
    return {};
}

void Tween::write(Widget& widget, Vec2 value) const {
    switch (channel_) {
        case TweenChannel::Position:
            widget.setPosition(value);
            break;
        case TweenChannel::Scale:
            widget.setScale(value);
            break;
        case TweenChannel::Alpha:
            widget.setAlpha(value.x);
            break;
    }
}

bool Tween::advance(Widget& widget, double dt) {
    elapsed_ += dt;
    if (elapsed_ < delay_)
        return false;
    // Read when the delay ends, so changes made to the widget during the delay count; a shake also
    // returns to this value.
    if (!started_) {
        started_ = true;
        start_ = read(widget);
    }
    // A zero duration finishes on the first step past the delay instead of dividing by zero.
    const double t = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 1.0;
    const bool done = t >= 1.0;
    if (kind_ == Kind::Shake) {
        if (done) {
            write(widget, start_);
            return true;
        }
        const double swing = std::sin(2 * std::numbers::pi * kShakeFrequency * (elapsed_ - delay_));
        const auto fade = static_cast<float>(swing * (1.0 - t));
        // For a shake `target_` is the largest offset, not an end value: 0.025 s into a 1 s shake
        // the sine is 1 and the offset 0.975 of it.
        write(widget, start_ + target_ * fade);
        return false;
    }
    if (done) {
        write(widget, target_);
        return true;
    }
    const auto k = static_cast<float>(applyEase(ease_, t));
    write(widget, start_ + (target_ - start_) * k);
    return false;
}

}  // namespace ui

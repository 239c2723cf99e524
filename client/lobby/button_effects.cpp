#include "client/lobby/button_effects.h"

namespace lobby {

namespace {

constexpr float kBoomScale = 1.15f;
constexpr double kBoomUpSeconds = 0.1;
constexpr double kBoomDownSeconds = 0.15;
constexpr ui::Vec2 kShakeStrength{14, 0};
constexpr double kShakeSeconds = 0.4;

}  // namespace

void Boom(ui::Widget& button) {
    // The tween belongs to the button, so the callback never outlives it.
    button.tweenScale(kBoomScale, kBoomUpSeconds).onComplete([&button] {
        button.tweenScale(1.0f, kBoomDownSeconds).setEase(ui::Ease::OutBack);
    });
}

void Shake(ui::Widget& button) {
    button.shakePosition(kShakeStrength, kShakeSeconds);
}

}  // namespace lobby

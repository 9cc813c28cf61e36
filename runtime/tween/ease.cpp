/*
 * Turns a tween's progress into eased progress. EvaluateEase settles both ends itself and passes
 * the values in between to Shape, which picks the formula. Many curves are built from others: an
 * in-curve can be an out-curve turned around, and InOut joins two half-size copies of an in-curve.
 * Back and elastic curves leave the range 0 to 1 on the way, so callers must not rely on it.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace crumple {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola, shifted so that they meet at height 1. For t = 0.5 the second arc
// applies: t becomes about -0.045, giving 0.0156 + 0.75 = 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase of 0.75 makes the sine -1 at t = 0, so the curve starts at 0. At t = 1 it is still
// about 0.0005 above 1, which the pinned end hides.
float OutElastic(float t) {
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// The in-out form of an in-curve: the first half speeds up, the second mirrors it.
template <typename In>
float InOut(float t, In in) {
    // The halves meet at 0.5 because in(1) is 1. With a square and t = 0.75: in(0.5) = 0.25, so
    // the result is 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Shape(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return InOut(t, [](float x) { return x * x * x; });
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return InOut(t, [](float x) { return x * x * x * x; });
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return InOut(t, [](float x) { return x * x * x * x * x; });
        // Near t = 0 this tends to about 0.001, not 0; EvaluateEase supplies the exact start.
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: return InOut(t, [](float x) { return std::pow(2.0f, 10 * x - 10); });
        // Dips below zero first: t = 0.5 gives about -0.088.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return InOut(t, [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; });
        case Ease::InElastic: return 1 - OutElastic(1 - t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(t, [](float x) { return 1 - OutElastic(1 - x); });
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // A value outside the enum eases linearly.
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The ends are pinned so that a finished tween sits exactly on its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Shape(ease, t);
}

}  // namespace crumple

// Ease: the curves themselves. Most come from tweeny. Expo and Elastic are written here
// because tweeny's are not the textbook curves: its Expo misses 0 and 1 by 2^-10 at the ends,
// and its Elastic snaps to the end from t = 0.999 (on InElastic a jump of about 1.5%).
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

#include <tweeny/easing.h>

namespace eng {
namespace {

using tweeny::easing;

// tweeny's curves run between two values; ours always run from 0 to 1.
template <class Curve>
float Unit(Curve curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

float InExpo(float t) { return std::exp2(10.0f * t - 10.0f); }
float OutExpo(float t) { return 1.0f - std::exp2(-10.0f * t); }
float InOutExpo(float t) {
    return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(10.0f - 20.0f * t)) / 2.0f;
}

// Amplitude 1 and period 0.3 of the tween (0.45 for in-out), the usual choice. The phase
// offset of a quarter period makes the curve leave 0 and arrive at 1 smoothly.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kPeriod = 0.3f;
constexpr float kInOutPeriod = 0.45f;

float InElastic(float t) {
    return -std::exp2(10.0f * t - 10.0f) * std::sin((t - 1.0f - kPeriod / 4.0f) * kTwoPi / kPeriod);
}
float OutElastic(float t) {
    return std::exp2(-10.0f * t) * std::sin((t - kPeriod / 4.0f) * kTwoPi / kPeriod) + 1.0f;
}
float InOutElastic(float t) {
    const float wave = std::sin((2.0f * t - 1.0f - kInOutPeriod / 4.0f) * kTwoPi / kInOutPeriod);
    return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * wave / 2.0f
                    : std::exp2(10.0f - 20.0f * t) * wave / 2.0f + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Pinning the ends here is what makes Expo and Elastic (and any rounding) land exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Unit(easing::quadraticIn, t);
        case Ease::OutQuad: return Unit(easing::quadraticOut, t);
        case Ease::InOutQuad: return Unit(easing::quadraticInOut, t);
        case Ease::InCubic: return Unit(easing::cubicIn, t);
        case Ease::OutCubic: return Unit(easing::cubicOut, t);
        case Ease::InOutCubic: return Unit(easing::cubicInOut, t);
        case Ease::InQuart: return Unit(easing::quarticIn, t);
        case Ease::OutQuart: return Unit(easing::quarticOut, t);
        case Ease::InOutQuart: return Unit(easing::quarticInOut, t);
        case Ease::InQuint: return Unit(easing::quinticIn, t);
        case Ease::OutQuint: return Unit(easing::quinticOut, t);
        case Ease::InOutQuint: return Unit(easing::quinticInOut, t);
        case Ease::InSine: return Unit(easing::sinusoidalIn, t);
        case Ease::OutSine: return Unit(easing::sinusoidalOut, t);
        case Ease::InOutSine: return Unit(easing::sinusoidalInOut, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return Unit(easing::circularIn, t);
        case Ease::OutCirc: return Unit(easing::circularOut, t);
        case Ease::InOutCirc: return Unit(easing::circularInOut, t);
        case Ease::InBack: return Unit(easing::backIn, t);  // overshoot 1.70158
        case Ease::OutBack: return Unit(easing::backOut, t);
        case Ease::InOutBack: return Unit(easing::backInOut, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
        case Ease::InBounce: return Unit(easing::bounceIn, t);
        case Ease::OutBounce: return Unit(easing::bounceOut, t);
        case Ease::InOutBounce: return Unit(easing::bounceInOut, t);
    }
    return t;  // not reached: every curve is listed above
}

}  // namespace eng

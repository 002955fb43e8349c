#include "engine/motion/ease.h"

#include "engine/base/math.h"

namespace {

// Each family is given by its In curve; the other two are made from that.
using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // reaches a tenth beyond the end
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Parabolas of one curvature, each half as wide as the next; the last is cut off at its top.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float top, float halfWidth) { return halfWidth * halfWidth - (x - top) * (x - top); };
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    // clang-format off
    switch (ease) {
        case Ease::Linear:       return time;
        case Ease::Step:         return 0;
        case Ease::InSine:       return Sine(time);
        case Ease::OutSine:      return Out(Sine, time);
        case Ease::InOutSine:    return InOut(Sine, time);
        case Ease::InFlash:
        case Ease::InQuad:       return Quad(time);
        case Ease::OutFlash:
        case Ease::OutQuad:      return Out(Quad, time);
        case Ease::InOutFlash:
        case Ease::InOutQuad:    return InOut(Quad, time);
        case Ease::InCubic:      return Cubic(time);
        case Ease::OutCubic:     return Out(Cubic, time);
        case Ease::InOutCubic:   return InOut(Cubic, time);
        case Ease::InBack:       return Back(time);
        case Ease::OutBack:      return Out(Back, time);
        case Ease::InOutBack:    return InOut(Back, time);
        case Ease::InElastic:    return Elastic(time);
        case Ease::OutElastic:   return Out(Elastic, time);
        case Ease::InOutElastic: return InOut(Elastic, time);
        case Ease::InBounce:     return Bounce(time);
        case Ease::OutBounce:    return Out(Bounce, time);
        case Ease::InOutBounce:  return InOut(Bounce, time);
    }
    // clang-format on
    return time;
}

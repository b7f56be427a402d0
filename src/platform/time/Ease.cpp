/*
 * Maps progress to a curve by looking up a function in a table indexed by `Ease`. The accelerating
 * curves are written out, and two templates derive their `Out` and `InOut` forms; elastic and
 * bounce exist only as `Out` forms.
 */
#include "platform/time/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

using Curve = double (*)(double);

double linear(double t) {
    return t;
}

double cubic(double t) {
    return t * t * t;
}

double back(double t) {
    constexpr double OVERSHOOT = 1.70158; // swings a tenth past the start
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double outElastic(double t) {
    constexpr double PERIOD = 0.3;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / PERIOD);
}

/// A fall and three rebounds, each half as long and a quarter as high as the last.
double outBounce(double t) {
    double x = t * 2.75;
    double halfWidth = 1;
    // Each round measures x from the middle of the next rebound: t = 0.6 gives x = 1.65, then 0.15
    // with a half width of 0.5, so the result is 0.7725.
    while (x > halfWidth && halfWidth > 0.125) {
        x -= halfWidth * 1.5;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + x * x;
}

template <Curve in>
double reversed(double t) {
    return 1 - in(1 - t);
}

template <Curve in>
double bothEnds(double t) {
    // Cubic gives 0.0625 at 0.25 and 0.9375 at 0.75.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Row {
    std::string_view name;
    Curve curve;
};

/// In the order of `Ease`.
constexpr Row CURVES[] = {
    {"linear", linear},
    {"easeIn", cubic},
    {"easeOut", reversed<cubic>},
    {"easeInOut", bothEnds<cubic>},
    {"easeInBack", back},
    {"easeOutBack", reversed<back>},
    {"easeInOutBack", bothEnds<back>},
    {"easeOutElastic", outElastic},
    {"easeOutBounce", outBounce},
};

} // namespace

double applyEase(Ease ease, double ratio) {
    // Makes both ends exact; the elastic formula alone would miss 1 by about 0.0005.
    if (ratio <= 0 || ratio >= 1)
        return ratio <= 0 ? 0 : 1;
    return CURVES[static_cast<int>(ease)].curve(ratio);
}

std::optional<Ease> easeByName(std::string_view name) {
    for (const Row& row : CURVES)
        if (row.name == name)
            return static_cast<Ease>(&row - CURVES);
    return std::nullopt;
}

} // namespace platform

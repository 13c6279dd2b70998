// Easing curves: exact ends, the right shape for each family, and the textbook values.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Ease.h"

using eng::Ease;
using eng::Evaluate;

namespace {

// How a curve may travel between its ends.
enum class Shape {
    Monotone,    // never goes back, never leaves [0, 1]
    Bounces,     // goes back and forth inside [0, 1]
    DipsBelow,   // pulls back under 0 first, never above 1
    Overshoots,  // goes past 1, never below 0
    Both,        // under 0 and over 1
};

// One row of the table below: the curve, a label for failure messages, and the shape that sets
// which bounds its samples must keep.
struct Curve {
    Ease ease;
    const char* name;
    Shape shape;
};

// The tests walk this table, not the enum, so a new Ease is left untested until it gets a row
// here; a family also needs a row in kFamilies.
constexpr Curve kCurves[] = {
    {Ease::Linear, "Linear", Shape::Monotone},
    {Ease::InQuad, "InQuad", Shape::Monotone},        {Ease::OutQuad, "OutQuad", Shape::Monotone},
    {Ease::InOutQuad, "InOutQuad", Shape::Monotone},  {Ease::InCubic, "InCubic", Shape::Monotone},
    {Ease::OutCubic, "OutCubic", Shape::Monotone},    {Ease::InOutCubic, "InOutCubic", Shape::Monotone},
    {Ease::InQuart, "InQuart", Shape::Monotone},      {Ease::OutQuart, "OutQuart", Shape::Monotone},
    {Ease::InOutQuart, "InOutQuart", Shape::Monotone}, {Ease::InQuint, "InQuint", Shape::Monotone},
    {Ease::OutQuint, "OutQuint", Shape::Monotone},    {Ease::InOutQuint, "InOutQuint", Shape::Monotone},
    {Ease::InSine, "InSine", Shape::Monotone},        {Ease::OutSine, "OutSine", Shape::Monotone},
    {Ease::InOutSine, "InOutSine", Shape::Monotone},  {Ease::InExpo, "InExpo", Shape::Monotone},
    {Ease::OutExpo, "OutExpo", Shape::Monotone},      {Ease::InOutExpo, "InOutExpo", Shape::Monotone},
    {Ease::InCirc, "InCirc", Shape::Monotone},        {Ease::OutCirc, "OutCirc", Shape::Monotone},
    {Ease::InOutCirc, "InOutCirc", Shape::Monotone},  {Ease::InBack, "InBack", Shape::DipsBelow},
    {Ease::OutBack, "OutBack", Shape::Overshoots},    {Ease::InOutBack, "InOutBack", Shape::Both},
    {Ease::InElastic, "InElastic", Shape::DipsBelow}, {Ease::OutElastic, "OutElastic", Shape::Overshoots},
    {Ease::InOutElastic, "InOutElastic", Shape::Both}, {Ease::InBounce, "InBounce", Shape::Bounces},
    {Ease::OutBounce, "OutBounce", Shape::Bounces},   {Ease::InOutBounce, "InOutBounce", Shape::Bounces},
};

// The in, out and in-out members of one family.
struct Family {
    const char* name;
    Ease in, out, inOut;
    // When true, the in-out curve must equal the in curve squeezed into the first half and the out
    // curve into the second. When false that check is skipped, and TextbookValues has to cover the
    // in-out curve by itself.
    bool inOutJoinsInAndOut;  // Back and Elastic use other constants for their in-out curve
};

// Linear is absent because it has no in and out variants to compare.
constexpr Family kFamilies[] = {
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

// Loops run from 0 to kSamples inclusive, 1001 points, so that both ends are sampled along with
// the middle.
constexpr int kSamples = 1000;

// The ends come out exact, 0 / 1000 = 0 and 1000 / 1000 = 1, and i = 500 gives exactly 0.5, where
// the in-out curves switch halves.
float Sample(int i) { return static_cast<float>(i) / kSamples; }

const char* Name(Ease ease) {
    for (const Curve& curve : kCurves)
        if (curve.ease == ease) return curve.name;
    // Reached only for an Ease without a row in kCurves; the result is used just to label
    // failures.
    return "?";
}

}  // namespace

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const Curve& curve : kCurves) {
        SCOPED_TRACE(curve.name);
        // Compared with EXPECT_EQ and no tolerance: a curve that ends at 0.9999 would leave an
        // animated value short of its target.
        EXPECT_EQ(Evaluate(curve.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(curve.ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(curve.ease, -0.5f), 0.0f);  // outside [0, 1] the ends hold
        EXPECT_EQ(Evaluate(curve.ease, 1.5f), 1.0f);
    }
}

TEST(Ease, EveryCurveHasTheShapeOfItsFamily) {
    for (const Curve& curve : kCurves) {
        SCOPED_TRACE(curve.name);
        // All three start at 0, the value at t = 0, so the first sample has nothing to fall back
        // from.
        float lowest = 0.0f, highest = 0.0f, previous = 0.0f;
        bool wentBack = false;
        for (int i = 0; i <= kSamples; ++i) {
            const float value = Evaluate(curve.ease, Sample(i));
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            // Strictly less, so a flat stretch between two samples still counts as monotone.
            wentBack |= value < previous;
            previous = value;
        }
        // A clear margin, so that rounding noise never passes for an overshoot.
        const bool dips = lowest < -0.02f;
        const bool overshoots = highest > 1.02f;
        // These limits have no margin: a curve that may not dip fails on a single sample below 0,
        // and one that may not overshoot fails on a single sample above 1. The others get room
        // down to -1 or up to 2.
        EXPECT_GE(lowest, curve.shape == Shape::DipsBelow || curve.shape == Shape::Both ? -1.0f : 0.0f);
        EXPECT_LE(highest, curve.shape == Shape::Overshoots || curve.shape == Shape::Both ? 2.0f : 1.0f);
        // Checked for equality, so a curve marked as dipping must really dip. InOutBack passes
        // because it reaches about -0.0997 at t = 0.25.
        EXPECT_EQ(dips, curve.shape == Shape::DipsBelow || curve.shape == Shape::Both);
        EXPECT_EQ(overshoots, curve.shape == Shape::Overshoots || curve.shape == Shape::Both);
        // Back, Elastic and Bounce curves all have to reverse somewhere; a Bounce row that only
        // rose would fail here even though it stayed inside [0, 1].
        EXPECT_EQ(wentBack, curve.shape != Shape::Monotone);
    }
}

TEST(Ease, OutIsInPlayedBackwardsAndInOutIsTheTwoAtDoubleSpeed) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        for (int i = 0; i <= kSamples; ++i) {
            const float t = Sample(i);
            // Turning the in curve around both axes gives the out curve. For Quad at t = 0.25 that
            // is 1 - 0.75^2 = 0.4375. The tolerance absorbs float rounding on the two different
            // routes.
            EXPECT_NEAR(Evaluate(family.out, t), 1.0f - Evaluate(family.in, 1.0f - t), 2e-5f) << "t = " << t;
            if (!family.inOutJoinsInAndOut) continue;
            // Each half runs its curve at double speed and half height. For Quad, t = 0.25 gives
            // 0.5^2 / 2 = 0.125 and t = 0.75 gives (1 + 0.75) / 2 = 0.875. At t = 0.5 the second
            // branch applies and yields 0.5, since the out curve starts at 0.
            const float joined = t < 0.5f ? Evaluate(family.in, 2.0f * t) / 2.0f
                                          : (1.0f + Evaluate(family.out, 2.0f * t - 1.0f)) / 2.0f;
            EXPECT_NEAR(Evaluate(family.inOut, t), joined, 2e-5f) << "t = " << t;
        }
    }
}

// With the identities above, one value inside each family pins down all three of its curves.
TEST(Ease, TextbookValues) {
    // InOutBack and InOutElastic have entries of their own because the joining identity is not
    // checked for them. Bounce is listed at two points that fall on different arcs: InBounce at
    // 0.25 is 1 - OutBounce(0.75) = 1 - 0.97265625.
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::InCubic, 0.25f, 0.015625f},
        {Ease::InQuart, 0.25f, 0.00390625f},
        {Ease::InQuint, 0.25f, 0.0009765625f},
        {Ease::InSine, 0.25f, 0.0761204675f},         // 1 - cos(t pi / 2)
        {Ease::InExpo, 0.25f, 0.0055242717f},         // 2^(10 t - 10)
        {Ease::InCirc, 0.25f, 0.0317541634f},         // 1 - sqrt(1 - t^2)
        {Ease::InBack, 0.25f, -0.0641365625f},        // t^2 (2.70158 t - 1.70158)
        {Ease::InOutBack, 0.25f, -0.0996818438f},     // overshoot 1.70158 x 1.525
        {Ease::InOutBack, 0.75f, 1.0996818438f},
        {Ease::InElastic, 0.5f, -0.015625f},          // period 0.3
        {Ease::InOutElastic, 0.25f, 0.0119694444f},   // period 0.45
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.25f, 0.02734375f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f) << Name(c.ease) << " at " << c.t;
}

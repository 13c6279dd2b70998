// Ease: the easing curves a tween can follow from its start value to its end value.
// The usual family of in, out and in-out curves, plus linear.
#pragma once

namespace eng {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,           // pull back past the start and/or overshoot the end
    InElastic, OutElastic, InOutElastic,  // spring around the start and/or the end
    InBounce, OutBounce, InOutBounce,
};

// The curve at t (clamped to [0, 1]). Every curve gives exactly 0 at t = 0 and exactly 1 at
// t = 1, so a tween's first and last values are its ends; only Back and Elastic leave [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace eng

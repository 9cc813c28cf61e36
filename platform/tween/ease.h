#pragma once
// Easing curves: progress 0..1 in, shaped progress out (Back and Elastic overshoot 0..1).
namespace crumple {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Exact at the ends: Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1 for every curve.
float EvaluateEase(Ease ease, float t);

}  // namespace crumple

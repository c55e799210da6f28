/*
 * Names the easing curves and the function that evaluates them.
 */
#pragma once
namespace tt {
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, OutBack, OutQuint, InOutSine, OutBounce };
float Evaluate(Ease ease, float t);
}  // namespace tt

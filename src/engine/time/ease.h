/// The curves that shape a tween.
#pragma once

namespace kestrun {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutQuart, InOutSine, OutBack, OutBounce };

/// Maps 0..1 onto the curve, which starts at 0 and ends at 1 but may overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace kestrun

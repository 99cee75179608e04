/// Turning the view by drags across the look area, measured on the main camera.
#pragma once

#include <functional>

#include "engine/math/vector.h"

namespace playtest {

class Session;

/// The main camera's heading and pitch in degrees: x is the yaw, y the pitch in -180..180, positive looking down.
kestrun::Vec2 ViewAngles();
/// The yaw and pitch of a direction, in the same terms.
kestrun::Vec2 AnglesOf(kestrun::Vec3 direction);

/// Drags until the view is within `tolerance` degrees of what `wanted` gives, which is asked again after every drag,
/// since turning also moves the lens. False when the view will turn no nearer.
bool TurnView(Session& session, const std::function<kestrun::Vec2()>& wanted, float tolerance);

}  // namespace playtest

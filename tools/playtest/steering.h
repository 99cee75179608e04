/// Moving the hero and the view as a player would, through the stick and drags across the look area: `go`, `hail`,
/// `aim` and `pitch`. None of them moves anything by hand.
#pragma once

#include <string>

namespace playtest {

class Session;

/// Steers with the current mode's controls until the hero reaches the object or it is switched off; on foot, a
/// vehicle is reached at its door. Throws
/// `Failure` when that takes longer than `seconds`.
void Go(Session& session, const std::string& name, double seconds);
/// Stands where the hero is on foot until a traffic vehicle of that name stops for him, with the action button up
/// for it: one coming along a near lane he steps into the path of, and any other that stops for him first he steps
/// aside from and lets by. Throws `Failure` after `seconds`.
void Hail(Session& session, const std::string& name, double seconds);
/// Drags until the cross-hair lies on the object.
void Aim(Session& session, const std::string& name);
/// Drags until the view is pitched so, in degrees; negative looks up.
void Pitch(Session& session, float degrees);

}  // namespace playtest

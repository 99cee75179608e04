/// The groups of clips, each made in its own file, and the standing pose they start from.
#pragma once

#include "content/cast/clip_kit.h"
#include "content/cast/clips.h"

namespace kestrun::content::cast {

/// Relaxed, with the feet planted a little apart.
Pose Stand();
/// Braced with the feet wide, for fighting and casting.
Pose Brace();
/// Upper body holding a rifle to the shoulder, over `base`.
Pose Aiming(Pose base);

void AddGroundClips(Clips& clips);
void AddCombatClips(Clips& clips);
void AddVehicleClips(Clips& clips);
void AddFlightClips(Clips& clips);

}  // namespace kestrun::content::cast

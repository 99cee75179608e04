/// Sounds tied to what the player sees: one plays each time its object is shown, from where the object is, and stops
/// when the object is hidden or goes back to its pool.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace kestrun::content::templates {

struct ShownSound {
    const char* clip;
    float nearby = 10;  // m within which it sounds at its full volume
    bool loop = false;  ///< goes on for as long as its object is shown
    float volume = 1;
    /// Heard from the object; 0 sounds the same wherever the camera is, as the hero's own sounds do.
    float spatialBlend = 1;
    /// `clip` names a family of variants, such as "Splash" for "Splash1", "Splash2" and so on: each showing plays
    /// one of them, drawn at random.
    bool family = false;
};

/// On a child of `at` named for the clip.
AudioSource& AddShownSound(Object& at, const ShownSound& sound);

}  // namespace kestrun::content::templates

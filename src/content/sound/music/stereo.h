/// A song being mixed: two channels, into which parts are placed at a time and a side, with a shared room.
#pragma once

#include "content/sound/synth/wave.h"

namespace kestrun::content::sound {

struct Stereo {
    Wave left, right;
    Wave room;  ///< what is sent to the reverb, added to both sides by `Finish`

    /// `pan` runs from -1, the left, to 1, the right; `wet` is the share sent to the room as well.
    void Mix(const Wave& part, float gain, float pan, float at, float wet = 0);
    /// Adds the room, then fades in and out and scales the loudest sample to a safe peak.
    Samples Finish(float roomSeconds, float roomLevel, float fadeIn, float fadeOut);
};

}  // namespace kestrun::content::sound

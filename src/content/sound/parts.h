/// Pieces that many effects are built from: thuds, clicks, whooshes, blasts and crackle.
#pragma once

#include <cstdint>

#include "content/sound/synth/source.h"

namespace kestrun::content::sound {

/// A blow on something soft or heavy: a pitch that falls from `hz` to a third of it, with a muffled knock.
Wave Thud(float hz, float seconds, uint64_t seed);
/// A small hard tick with a ring at `hz`: latches, triggers, buttons.
Wave Click(float hz, float seconds, uint64_t seed);
/// Air pushed past: noise swelling and fading, its colour moving from `fromHz` to `toHz`.
Wave Whoosh(float seconds, float fromHz, float toHz, uint64_t seed);
/// An explosion: a deep boom, a roar that darkens, and debris. `weight` 1 is a car; below is smaller and brighter.
Wave Blast(float weight, uint64_t seed);
/// Fire's snap and hiss, for `seconds`, with `rate` snaps a second.
Wave Crackle(float seconds, float rate, uint64_t seed);
/// Breaking glass: many bright shards ringing and falling over `seconds`.
Wave Shatter(float seconds, uint64_t seed);
/// Rushing air that comes and goes, centred near `hz`, for a loop of `seconds`.
Wave Wind(float seconds, float hz, float gusts, uint64_t seed);

}  // namespace kestrun::content::sound

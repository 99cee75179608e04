/// The parts of a blast, shared by the rocket's hit, the grenade, the car and the fire ball: a flash, a ball of
/// fire, smoke that rolls up, sparks, chunks and a ring that races out along the ground.
#pragma once

#include "content/fx/effect_parts.h"

namespace kestrun::content::fx {

struct BlastLook {
    float radius = 2;       ///< m that the fire reaches
    Color hot, warm, cool;  ///< the fire from its first moment to its last
    int flames = 24;        ///< particles of the fire ball
    int puffs = 14;         ///< of smoke
    int sparks = 24;
    int chunks = 10;            ///< of debris
    float smokeSeconds = 2.5f;  ///< s that the smoke hangs about
};

void AddBlast(Object& root, const BlastLook& look);
/// A flat ring in the root's ground plane that spreads out to `radius` m; `thickness` is the band's share of it.
void AddShockwave(Object& root, std::string_view name, float radius, float seconds, float delay, Color color,
                  float thickness = 0.12f);

}  // namespace kestrun::content::fx

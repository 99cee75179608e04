/// Small worlds for the walker kit's tests: a floor, boxes, ramps, and a character standing on them.
#pragma once

#include "engine/physics/colliders.h"
#include "engine/time/time.h"
#include "kit_world.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::walker {

class WalkerTest : public KitWorldTest {
protected:
    WalkerTest() { framesPerSecond = 60; }

    /// A character of the kit's default size, its feet at `feet`, on layer 8.
    CharacterLocomotion& Character(Vec3 feet = {0, 0.01f, 0}) {
        Object& hero = NewObject("hero", {feet, {}});
        hero.SetLayer(characterLayer);
        return hero.Add<CharacterLocomotion>();
    }

    /// Runs frames while the stick is held that way.
    void Hold(CharacterLocomotion& character, Vec2 stick, float seconds) {
        const float end = Time::Now() + seconds;
        while (Time::Now() < end) {
            character.inputVector = stick;
            Frames(1);
        }
        character.inputVector = {};
    }

    static constexpr int characterLayer = 8;
};

}  // namespace kestrun::walker

/// Small worlds for the walker kit's tests: a floor, boxes, ramps, and a character standing on them.
#pragma once

#include "engine/physics/colliders.h"
#include "engine/physics/mesh_collider.h"
#include "engine/time/time.h"
#include "kits/walker/character_locomotion.h"
#include "support/engine_test.h"

namespace kestrun::walker {

class WalkerTest : public EngineTest {
protected:
    WalkerTest() { framesPerSecond = 60; }

    /// A flat square of two triangles, its top at y = 0.
    Object& Floor(float half = 60) {
        auto mesh = std::make_shared<TriangleMesh>();
        mesh->vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        Object& floor = NewObject("floor");
        floor.Add<MeshCollider>().SetMesh(mesh);
        return floor;
    }

    Object& Box(std::string_view name, Vec3 position, Vec3 size, Quat rotation = {}) {
        Object& box = NewObject(name, {position, rotation});
        box.Add<BoxCollider>().SetSize(size);
        return box;
    }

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

/// A small world for the flight kit's tests: a floor, walls, and a flying character with its camera.
#pragma once

#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "kit_world.h"
#include "kits/flyer/flight_input.h"
#include "kits/flyer/free_flying_basic.h"

namespace kestrun::flyer {

class FlyerTest : public KitWorldTest {
protected:
    using Flight = com::zarkel::games::zvFreeFlyingBasic;
    using State = com::zarkel::games::FreeFlyingState;

    FlyerTest() { floorHalf = 300; }

    /// A flyer with its feet at `feet`, its camera behind it looking ahead; ready once a frame has run.
    Flight& Flyer(Vec3 feet = {0, 0.02f, 0}) {
        Object& view = NewObject("view");
        view.Add<Camera>();
        camera = view.Add<com::zarkel::games::zvThirdPersonCamera>();
        Object& hero = NewObject("flyer", {feet, {}});
        hero.SetLayer(characterLayer);
        hero.Add<com::zarkel::games::zvThirdPersonController>();
        input = hero.Add<com::zarkel::games::zvThirdPersonInput>();
        Flight& flight = hero.Add<Flight>();
        hero.Add<CharacterRagdoll>();
        // Only the game's switches drive it in these tests.
        flight.enterFlyingInput.useInput = flight.exitFlyingInput.useInput = false;
        flight.immediateSprintInput.useInput = flight.sprintInput.useInput = false;
        Frames(2);
        return flight;
    }

    void Look(float yaw, float pitch) {
        camera->SetYawPitch(yaw, pitch);
        Frames(1);
    }

    static constexpr int characterLayer = 8;
    Ref<ThirdPersonCamera> camera;
    Ref<ThirdPersonInput> input;
};

}  // namespace kestrun::flyer

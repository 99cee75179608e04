/*
 * Exercises the flying hero's behaviour on foot: falls, rolls, crouching, the camera behind him,
 * health, and places that offer an action. The shared fixture supplies the floor, the flyer, the
 * camera and the input, and Flight gives access to the body through Motor(). Input goes in as
 * simulated keys and axes and is taken up as frames run, so a press is held over a frame before it
 * is released. Damage goes through TakeDamage directly or comes from a real fall.
 */
#include "engine/input/controls.h"
#include "engine/input/input_feed.h"
#include "engine/physics/colliders.h"
#include "engine/time/time.h"
#include "flyer_world.h"
#include "kits/flyer/generic_action.h"

namespace kestrun::flyer {
namespace {

using FlyerCharacterTest = FlyerTest;
using com::zarkel::games::zvGenericAction;

TEST_F(FlyerCharacterTest, AFallHurtsButAHardLandingFromHigherDoesNot) {
    Floor();
    Flight& faller = Flyer({0, 20, 0});
    ThirdPersonController& falling = faller.Motor();
    ASSERT_TRUE(AdvanceUntil([&] { return falling.isGrounded; }, 4));
    // 20 m less the 8 m that do no harm, at 6 points a metre.
    EXPECT_NEAR(falling.CurrentHealth(), 100 - 12 * 6, 2);

    Flight& flight = Flyer({30, 50, 0});
    // Placed 30 m to the side of the first flyer. As a plain fall, 50 m would cost (50 - 8) x 6 =
    // 252 points, far more than the hero has.
    flight.AbruptlyFlyInput();
    Frames(2);
    flight.FlyingAutoInput();
    ASSERT_TRUE(AdvanceUntil([&] { return flight.FlyingState() == State::None; }, 3));
    // Waits past the touch-down, so that damage dealt late would show as well.
    Advance(0.5f);
    EXPECT_EQ(flight.Motor().CurrentHealth(), 100) << "the touch-down of a hard landing carries no fall";
}

TEST_F(FlyerCharacterTest, RollsOnlyOnTheGroundWithTheStickMovedAndIgnoresHitsMeanwhile) {
    Floor();
    Flight& flight = Flyer();
    ThirdPersonController& body = flight.Motor();
    // The key is held for one frame and then let go, so a second call counts as a new press.
    const auto roll = [this] {
        InputFeed::KeyDown("Q");
        Frames(1);
        InputFeed::KeyUp("Q");
    };
    roll();
    EXPECT_FALSE(body.isRolling) << "a roll needs the stick moved";

    Controls::SetAxis("Vertical", 1);
    Frames(2);
    roll();
    ASSERT_TRUE(body.isRolling);
    int ragdolls = 0;
    body.onActiveRagdoll.Add(body, [&](const Damage&) { ++ragdolls; });
    // Asks for damage and a ragdoll together; during a roll both are dropped.
    body.TakeDamage({.damageValue = 40, .activeRagdoll = true});
    EXPECT_EQ(body.CurrentHealth(), 100);
    EXPECT_EQ(ragdolls, 0);
    Advance(0.1f);
    EXPECT_LT(body.Capsule().Height(), body.DefaultHeight()) << "it rolls low";
    Advance(body.rollTime);
    Controls::SetAxis("Vertical", 0);
    EXPECT_FALSE(body.isRolling);
    // The same 40 points that were ignored during the roll now count, so it was the roll that held
    // them off.
    body.TakeDamage({.damageValue = 40});
    EXPECT_EQ(body.CurrentHealth(), 60);
    Frames(1);
    EXPECT_EQ(body.Capsule().Height(), body.DefaultHeight());
}

TEST_F(FlyerCharacterTest, StandsUpFromACrouchOnlyWhereThereIsRoomAndTheCameraShowsIt) {
    Floor();
    Flight& flight = Flyer();
    // Added by the test so that the camera has a state of this name to switch to.
    camera->states.push_back({.name = "Crouch"});
    ThirdPersonController& body = flight.Motor();
    Frames(2);
    body.Crouch();
    ASSERT_TRUE(body.isCrouching);
    // Resetting from another state must lead back to the crouch view, because the body is still
    // crouching.
    input->ChangeCameraState("FreeFlying");
    input->ResetCameraState();
    EXPECT_EQ(camera->StateName(), "Crouch");

    // 0.2 m thick around a height of 1.5 m, so the underside is at 1.4 m, too low to stand under.
    Object& ceiling = Box("ceiling", {0, 1.5f, 0}, {4, 0.2f, 4});
    body.Crouch();
    EXPECT_TRUE(body.isCrouching) << "a ceiling at 1.5 m keeps it down";
    ceiling.Destroy();
    Frames(1);
    body.Crouch();
    EXPECT_FALSE(body.isCrouching);
}

TEST_F(FlyerCharacterTest, TheCameraStaysOnTheNearSideOfAWallBehindOnTheCharactersOwnLayer) {
    Floor();
    Flight& flight = Flyer();
    // The city's walls share a layer with the hero; the camera's view must stop at them all the same.
    Object& wall = Box("wall", {0, 2, -2}, {10, 6, 0.3f});
    // Wall and camera both get the hero's layer, so telling them apart by layer alone cannot work.
    wall.SetLayer(characterLayer);
    camera->Self().SetLayer(characterLayer);
    Look(0, 10);
    Advance(1);
    EXPECT_GT(camera->Self().Position().z, -2 + camera->collisionRadius * 0.9f) << "behind the wall";
    // Stopping at walls on this layer must not make the camera treat the hero himself as one and
    // collapse onto him.
    EXPECT_GT(Distance(camera->Self().Position(), flight.Self().Position()), 0.3f) << "not on the hero";
}

TEST_F(FlyerCharacterTest, TellsOfAChangedGreatestHealthAndKeepsTheShareOfIt) {
    Flight& flight = Flyer();
    ThirdPersonController& body = flight.Motor();
    body.TakeDamage({.damageValue = 50});
    float told = 0;
    body.onChangeMaxHealth.Add(body, [&](float value) { told = value; });
    // 50 of 100 is one half, and half of the new 300 is 150.
    body.ChangeMaxHealth(300);
    EXPECT_EQ(told, 300);
    EXPECT_EQ(body.CurrentHealth(), 150);
}

TEST_F(FlyerCharacterTest, OffersTheNearestPlaceOnceAndItsMoveOwnsTheBodyForItsTime) {
    Floor();
    Flight& flight = Flyer();
    auto& actions = flight.Self().Add<zvGenericAction>();
    // Makes a trigger box 2 m wide. At 0.3 and 0.9 the boxes cover -0.7 to 1.3 and -0.1 to 1.9, so
    // the hero at 0 stands in both.
    const auto place = [&](std::string_view name, float x) -> GenericActionTrigger& {
        Object& volume = Box(name, {x, 1, 0}, {2, 2, 2});
        volume.Get<BoxCollider>()->SetTrigger(true);
        return volume.Add<GenericActionTrigger>();
    };
    GenericActionTrigger& near = place("lever", 0.3f);
    place("door", 0.9f);
    near.actionTime = 0.5f;
    int offered = 0, validated = 0, done = 0;
    actions.OnEnterTriggerAction.Add(actions, [&](GenericActionTrigger& offer) { offered += &offer == &near; });
    near.OnValidate.Add(near, [&](Object& who) { validated += &who == &flight.Self(); });
    near.OnEndAction.Add(near, [&] { ++done; });
    // A nudge of 1 cm a second keeps the body moving without carrying it out of either box.
    flight.Motor().Body().SetVelocity({0, 0, 0.01f});
    Frames(3);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(validated, 1);
    // Both places are listed, but only the nearer one was offered and validated.
    ASSERT_EQ(actions.triggerActions.size(), 2u);
    EXPECT_EQ(actions.triggerAction, Ref(near));

    InputFeed::KeyDown("E");
    Frames(1);
    InputFeed::KeyUp("E");
    EXPECT_TRUE(flight.Motor().customAction);
    // The action lasts 0.5 s: it still holds the body after 0.3 s and has let go after 0.6 s.
    Advance(0.3f);
    EXPECT_TRUE(flight.Motor().customAction);
    Advance(0.3f);
    EXPECT_FALSE(flight.Motor().customAction);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(offered, 1) << "the same place is not offered again";
}

}  // namespace
}  // namespace kestrun::flyer

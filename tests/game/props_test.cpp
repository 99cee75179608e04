/*
 * Breaks street props, knocks a loose crate about and tips a wreck, then checks where things end
 * up and when they go away. The hub keeps one parked broken copy for a kind of prop.
 * BreakStreetProp() chooses it by the prop's tag or type, hides the prop and puts the copy in its
 * place. As a copy is shared by all props of its kind, a later break must take it over whole:
 * place, pieces and countdown.
 */
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/broken_props.h"
#include "game/core/street_props.h"
#include "game/core/wrecks.h"
#include "hub_fixture.h"

namespace kestrun::game {
namespace {

class PropTest : public HubTest {
protected:
    PropTest() {
        hub = Spawn<GameplayController>();
        hub->streetLightPool = NewObject("BrokenProps");
    }

    Object& Prop(const char* tag, Vec3 at) {
        // The 30 degree turn tells a copied heading from an untouched one: the bench copy must
        // take it over, the water jet must not.
        Object& prop = NewObject(tag, {at, YawRotation(30)});
        prop.SetTag(tag);
        prop.Add<MeshRenderer>();
        return prop;
    }

    /// A parked broken copy with one loose piece, kept by the hub under `member`.
    Object& Copy(Ref<Object> GameplayController::*member) {
        Object& copy = hub->streetLightPool->AddChild("Broken");
        Object& piece = copy.AddChild("Piece", {0, 1, 0});
        Object& rest = copy.AddChild("PieceRest");
        // The copy is hidden before it gets its StreetLightBreaked, so the component first sees a
        // shown copy when a prop breaks.
        copy.Hide();
        StreetLightBreaked& broken = copy.Add<StreetLightBreaked>();
        broken.breakedObjs = {piece};
        broken.resetPositions = {rest};
        (*hub).*member = copy;
        return copy;
    }

    Ref<GameplayController> hub;
};

TEST_F(PropTest, TheOneBrokenBenchMovesToTheLatestBreakAndPutsItsPiecesBack) {
    Object& copy = Copy(&GameplayController::BreakableBench);
    Object& first = Prop("Bench", {5, 0, 0});
    Object& second = Prop("Bench", {9, 0, 2});
    ASSERT_TRUE(BreakStreetProp(first));
    // Copy() adds the piece before its rest marker, so the piece is child 0.
    Object& piece = copy.Child(0);
    piece.SetPosition({7, -3, 7});  // knocked about by the break
    // The first break's countdown would park the copy 3 s after the second break. The check 4.9 s
    // after the second break fails if that countdown still counts.
    Advance(2);
    ASSERT_TRUE(BreakStreetProp(second));
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(copy.IsActiveInScene());
    EXPECT_THAT(copy.Position(), IsNear({9, 0, 2}));
    EXPECT_NEAR(copy.Yaw(), 30, 1e-3f);
    EXPECT_THAT(piece.LocalPosition(), IsNear({0, 1, 0})) << "the pieces are back at rest";
    Advance(4.9f);
    EXPECT_TRUE(copy.IsActive()) << "parked 5 s after the second break, not the first";
    Advance(0.2f);
    EXPECT_FALSE(copy.IsActive());
    EXPECT_EQ(copy.Parent().Get(), hub->streetLightPool.Get());
}

TEST_F(PropTest, ABreakableTakesTheCopyOfItsTypeAndAnUnknownTypeTheUmbrella) {
    Object& atm = Copy(&GameplayController::ATM);
    Object& umbrella = Copy(&GameplayController::Umbrella);
    // Type 0 has the ATM as its copy, while 25 has none of its own and falls back to the umbrella.
    // The type also serves as the prop's x, so the two breaks happen at 0 and 25.
    for (auto [type, expected] : {std::pair{0, &atm}, std::pair{25, &umbrella}}) {
        Object& prop = Prop("Breakable", {float(type), 0, 0});
        prop.Add<DecideTreeType>().type = DecideTreeType::TreeType(type);
        ASSERT_TRUE(BreakStreetProp(prop));
        EXPECT_TRUE(expected->IsActive()) << type;
        EXPECT_THAT(expected->Position(), IsNear({float(type), 0, 0}));
    }
}

TEST_F(PropTest, ABillboardHitOnAPlainColliderBreaksAsAWhole) {
    Object& copy = Copy(&GameplayController::BreakableBillboard_1);
    Object& billboard = Prop("Billboard1", {3, 0, 3});
    // The hit lands on a child 4 m up that carries the billboard's tag. The whole billboard must
    // go, and the copy must stand at its foot, (3, 0, 3), not at the post.
    Object& post = billboard.AddChild("Post", {0, 4, 0});
    post.SetTag("Billboard1");
    ASSERT_TRUE(BreakStreetProp(post));
    EXPECT_FALSE(billboard.IsActive());
    EXPECT_THAT(copy.Position(), IsNear({3, 0, 3}));
}

TEST_F(PropTest, AHydrantMovesTheWaterJetButKeepsItsHeading) {
    Object& jet = hub->streetLightPool->AddChild("Jet");
    jet.Hide();
    hub->hydrantWaterStream = jet;
    Object& hydrant = Prop("Hydrant", {1, 0, 8});
    // A tag with nothing to break is answered with false.
    EXPECT_FALSE(BreakStreetProp(Prop("Mailbox", {})));
    ASSERT_TRUE(BreakStreetProp(hydrant));
    EXPECT_TRUE(jet.IsActive());
    EXPECT_THAT(jet.Position(), IsNear({1, 0, 8}));
    EXPECT_NEAR(jet.Yaw(), 0, 1e-3f);
}

TEST_F(PropTest, ALooseBodyReturnsSevenSecondsAfterItsLatestHit) {
    Object& ground = NewObject("Ground", {{0, -0.5f, 0}, {}});
    ground.Add<BoxCollider>().SetSize({40, 1, 40});
    Object& crate = NewObject("Crate", {{0, 0.5f, 0}, {}});
    crate.Add<BoxCollider>();
    crate.Add<Rigidbody>();
    ZRigidObject& loose = crate.Add<ZRigidObject>();
    Object& hero = NewObject("Hero", {{-3, 0.5f, 0}, {}});
    hero.SetTag("Player");
    hero.Add<SphereCollider>().SetRadius(0.4f);
    Rigidbody& body = hero.Add<Rigidbody>();
    body.SetUseGravity(false);

    // Shoots the hero at the crate from 1.5 m away until the crate is both running and pushed more
    // than 0.05 m, then takes the hero far off so that it cannot touch the crate again. A failed
    // ASSERT in here leaves only the lambda, not the test.
    const auto Hit = [&] {
        hero.SetPosition({-1.5f, 0.5f, 0});
        body.SetVelocity({8, 0, 0});
        ASSERT_TRUE(AdvanceUntil([&] { return loose.isRunning && crate.Position().x > 0.05f; }, 1));
        body.SetVelocity({});
        hero.SetPosition({-20, 0.5f, 0});
    };
    Hit();
    Advance(4);
    // Cleared by hand so that the second Hit() has to wait for a new hit to set it. The first
    // hit's 7 s end about 3 s after the second hit, so the flag still set 6.5 s after the second
    // shows that the count began again. One second later the crate is back.
    loose.isRunning = false;
    Hit();
    Advance(6.5f);
    EXPECT_TRUE(loose.isRunning);
    Advance(1);
    EXPECT_FALSE(loose.isRunning);
    EXPECT_THAT(crate.Position(), IsNear({0, 0.5f, 0}));
}

TEST_F(PropTest, AWreckTipsOverAndVanishesAfterItsTime) {
    Object& wreck = NewObject("Wreck", {{0, 0.5f, 0}, {}});
    wreck.Add<BoxCollider>();
    // Without gravity the wreck cannot topple by falling, so any spin comes from its own push.
    wreck.Add<Rigidbody>().SetUseGravity(false);
    ZDestroyedCars& destroyed = wreck.Add<ZDestroyedCars>();
    EXPECT_EQ(destroyed.DestroyTime, 10);
    Advance(0.1f);
    EXPECT_GT(Length(wreck.Get<Rigidbody>()->AngularVelocity()), 0) << "pushed off its centre";
    // The wreck is still found 9.9 s after it was made and gone at 10.1 s, on either side of the
    // 10 s.
    Advance(9.8f);
    EXPECT_TRUE(Scenes::Find("Wreck"));
    Advance(0.2f);
    EXPECT_FALSE(Scenes::Find("Wreck"));
}

}  // namespace
}  // namespace kestrun::game

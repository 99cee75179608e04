#include "engine/physics/contact.h"
#include "kits/walker/detect_object_ability.h"
#include "kits/walker/move_towards.h"
#include "kits/walker/movement_abilities.h"
#include "kits/walker/swim.h"
#include "walker_world.h"

namespace kestrun::walker {
namespace {

using WalkerAbilitiesTest = WalkerTest;

/// Needs a "car" in front, and a place beside its door to start from, as the game's drive abilities do.
class Board : public DetectObjectAbility {
public:
    int starts = 0;

protected:
    bool ValidateObject(Object& object) override { return object.Name() == "car"; }
    std::optional<Pose> StartLocation() override { return Pose{{2, 0, 5}, YawRotation(90)}; }
    void Started() override { ++starts; }
};

TEST_F(WalkerAbilitiesTest, AnAbilityWithAStartLocationIsWalkedThereFirst) {
    Floor();
    Object& car = Box("car", {4, 1, 5}, {2, 2, 4});
    car.SetLayer(10);
    Box("tree", {-4, 1, 5}, {1, 2, 1}).SetLayer(10);
    CharacterLocomotion& hero = Character({2, 0.01f, 1});
    hero.AddAbility<MoveTowards>();
    Board& board = hero.AddAbility<Board>();
    board.detectLayers = LayerBit(10);
    board.detectRadius = 2;
    EXPECT_FALSE(hero.TryStartAbility(board)) << "nothing in reach";
    hero.SetPositionAndRotation({2, 0, 3}, YawRotation(0));
    ASSERT_TRUE(hero.TryStartAbility(board));
    EXPECT_EQ(board.DetectedObject().Get(), &car);
    EXPECT_EQ(board.starts, 0);
    Advance(4);
    EXPECT_EQ(board.starts, 1);
    EXPECT_TRUE(board.IsActive());
    EXPECT_THAT(Flat(hero.Self().Position()), IsNear({2, 0, 5}, 0.2f));
    EXPECT_NEAR(hero.Self().Yaw(), 90, 10);

    // From the car's far side the straight way runs into the car: once it stops gaining, the hero steps to the door
    // rather than stand there for good.
    hero.TryStopAbility(board, true);
    hero.SetPositionAndRotation({6, 0, 5}, YawRotation(0));
    ASSERT_TRUE(hero.TryStartAbility(board));
    Advance(2);
    EXPECT_EQ(board.starts, 2);
    EXPECT_THAT(Flat(hero.Self().Position()), IsNear({2, 0, 5}, 0.2f));
}

TEST_F(WalkerAbilitiesTest, DeepWaterSwimsAtTheSurfaceBlocksSprintAndWalksOutWhereItIsShallow) {
    // A pool 3 m deep beyond a deck, under a trigger of water, with a ramp up and out at its far end.
    Box("deck", {0, -1.5f, -2.5f}, {10, 3, 15});
    Box("pool floor", {0, -3.1f, 10}, {10, 0.2f, 10});
    const float slope = Degrees(std::atan(3.f / 10));
    Box("ramp out", {0, -1.6f, 20}, {10, 0.2f, std::sqrt(109.f)}, Euler(-slope, 0, 0));
    Object& water = Box("water", {0, -1.5f, 15}, {10, 3, 20});
    water.Get<BoxCollider>()->SetTrigger(true);
    water.SetLayer(4);
    CharacterLocomotion& hero = Character({0, 0.01f, 3});
    hero.AddAbility<Fall>();
    Swim& swim = hero.AddAbility<Swim>();
    SpeedChange& sprint = hero.AddAbility<SpeedChange>();
    std::vector<bool> heard;
    swim.onActiveChanged.Add(hero, [&](bool active) { heard.push_back(active); });
    Hold(hero, {0, 1}, 1);
    Advance(2);
    ASSERT_TRUE(swim.IsActive());
    EXPECT_NEAR(hero.Self().Position().y, -swim.floatDepth, 0.1f);
    EXPECT_FALSE(hero.TryStartAbility(sprint));
    Hold(hero, {0, 1}, 12);
    EXPECT_FALSE(swim.IsActive());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(hero.TryStartAbility(sprint));
}

}  // namespace
}  // namespace kestrun::walker

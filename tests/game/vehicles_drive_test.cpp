/*
 * Puts heroes into and out of tanks and bikes, and checks how a car out of the traffic blocks
 * walkers and how a vehicle on its stand takes a collision. Helpers build an animator whose "In"
 * and "Out" clips end by firing a named event, and a drive source names those moves, so that the
 * ability passes from Enter to Drive and from Exit to its end as the clips play. A source that
 * names no moves makes the same calls act at once. Tests build hero and vehicle first, then start
 * or stop the ability and step time by hand.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/hero/sprint_particles.h"
#include "game/vehicles/bike_drive_source.h"
#include "game/vehicles/car_drive_source.h"
#include "game/vehicles/drive_abilities.h"
#include "game/vehicles/stand_return.h"
#include "game/vehicles/vehicle_impacts.h"
#include "kits/bike/bike_control.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/move_towards.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

constexpr float moveLength = 0.5f;  // s of each move

// The event stands at the clip's very end: a move of 1.5 s fires `ending` at 1.5 s. That event is
// what tells the ability that the move is over, so its name must be the one the ability listens
// for.
ClipRef Move(const char* name, const char* ending, float length = moveLength) {
    return std::make_shared<const AnimationClip>(
        AnimationClip{.name = name, .length = length, .looping = false, .events = {{length, ending, ""}}});
}

/// Makes `hero` a walker whose animator has the moves of getting in (ending in `entered`) and out (ending in `exited`).
walker::CharacterLocomotion& HeroWithMoves(Object& hero, const char* entered, const char* exited,
                                           float inLength = moveLength) {
    // The animator sits on a child and the locomotion on the hero, so the locomotion has to be
    // given it below.
    auto& animator = hero.AddChild("Model").Add<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    // The move layer comes second and starts at weight 0, so it shows nothing until a move is
    // played. Tests read it back as LayerWeight(1), which ties them to this order.
    controller->layers = {{.name = "Base", .states = {{.name = "Idle"}}},
                          {.name = DriveAbility::moveLayer,
                           .weight = 0,
                           .states = {{.name = "Idle"},
                                      {.name = "In", .clip = Move("In", entered, inLength)},
                                      {.name = "Out", .clip = Move("Out", exited)}}}};
    animator.SetController(controller);
    auto& locomotion = hero.Add<walker::CharacterLocomotion>();
    locomotion.animator = animator;
    return locomotion;
}

/// A hero whose animator has the moves of getting into a tank and out of it, and a tank without its kit.
class DriveMoveTest : public EngineTest {
protected:
    // At 60 frames a second the half-second move spans 30 frames, enough for the tests to look at
    // its middle.
    DriveMoveTest() { framesPerSecond = 60; }

    walker::CharacterLocomotion& Hero() {
        auto& locomotion =
            HeroWithMoves(NewObject("hero", {{-3, 0.01f, 0}, {}}), "OnAnimatorEnteredTank", "OnAnimatorExitedTank");
        // Points at the ability that belongs to the latest hero, so Hero() must run before a test
        // uses `tank`, and again once that hero is destroyed.
        tank = &locomotion.AddAbility<TankDrive>();
        tank->m_TeleportEnterExit = false;
        // The same constant sets the tank's layer below; with two different layers the ability
        // would not detect it.
        tank->detectLayers = LayerBit(vehicleLayer);
        return locomotion;
    }

    ArmedTankDriveSource& Tank(bool withMoves) {
        Object& vehicle = NewObject("tank");
        vehicle.SetLayer(vehicleLayer);
        vehicle.Add<BoxCollider>().SetSize({2, 1.5f, 4});
        // The box is 2 m wide, so its side is at x = -1 and this spot stands 1.5 m clear of it.
        // The hero starts at x = -3, half a metre further out.
        vehicle.AddChild("AbilityStartLocation", {-2.5f, 0, 0}, YawRotation(90));
        auto& source = vehicle.Add<ArmedTankDriveSource>();
        source.m_DriverLocation = vehicle.AddChild("Driver", {0.5f, 1.5f, 0});
        // Left unnamed, the moves are skipped and the hero is seated or put out within the call.
        if (withMoves) {
            source.enterMove = "In";
            source.exitMove = "Out";
            // Lifts the path above the straight line to the seat, which the first test measures
            // half-way.
            source.moveArc = 1;
        }
        return source;
    }

    static constexpr int vehicleLayer = 10;
    TankDrive* tank = nullptr;
};

TEST_F(DriveMoveTest, TheHeroIsCarriedToTheSeatAsItsMovePlaysAndOutAgainAsTheOtherPlays) {
    NewObject("floor").Add<BoxCollider>().SetSize({40, 0.2f, 40});
    walker::CharacterLocomotion& hero = Hero();
    ArmedTankDriveSource& source = Tank(true);
    Object& guns = hero.Self().AddChild("Weapons");
    NewObject("hub").Add<GameplayController>();
    hero.Self().Add<SprintParticles>().Weapons = guns;
    Frames(2);
    ASSERT_TRUE(hero.TryStartAbility(*tank, true));
    // The tank has no body to move it, so the seat's place taken now still holds for the checks
    // after the move.
    const Vec3 seat = source.m_DriverLocation->Position();
    Advance(moveLength / 2);
    EXPECT_EQ(tank->m_DriveState, DriveState::Enter) << "seated only once the move has played";
    EXPECT_FALSE(guns.IsActive()) << "the gun is put away while the hands are busy with the door";
    const Vec3 midway = hero.Self().Position();
    // The straight way climbs from the ground to the seat at 1.5 m and is never higher than its
    // end, so a height above the seat can come only from the arc.
    EXPECT_GT(midway.y, seat.y) << "the hop rises over the straight way";
    EXPECT_GT(Distance(midway, seat), 0.3f);
    // Now 0.75 s in, a quarter of a second past the end of the 0.5 s move.
    Advance(moveLength);
    EXPECT_EQ(tank->m_DriveState, DriveState::Drive);
    EXPECT_THAT(hero.Self().Position(), IsNear(seat, 0.01f));
    EXPECT_EQ(source.m_Character.Get(), &hero.Self());
    EXPECT_EQ(hero.animator->LayerWeight(1), 0) << "seated, the move gives way";

    // Asked for while he is still seated, so that the place he is to land on is known before the
    // move carries him there.
    const Pose out = source.ExitPose(hero.Self());
    ASSERT_TRUE(hero.TryStopAbility(*tank));
    EXPECT_EQ(tank->m_DriveState, DriveState::Exit);
    EXPECT_FALSE(source.m_Character) << "the vehicle is let go as the move starts";
    // Half as long again as the move, which leaves 0.25 s for him to come upright before the
    // ability ends.
    Advance(moveLength * 1.5f);
    EXPECT_FALSE(tank->IsActive()) << "out and upright, the ability ends";
    EXPECT_NEAR(FlatDistance(hero.Self().Position(), out.position), 0, 0.05f);
    EXPECT_FALSE(hero.Self().Parent()) << "back where it was in the scene";
    EXPECT_TRUE(guns.IsActive()) << "out again, the gun is back in hand";
}

TEST_F(DriveMoveTest, WithoutAMoveOrStoppedFromOutsideTheHeroIsPutInAndOutAtOnce) {
    walker::CharacterLocomotion& hero = Hero();
    ArmedTankDriveSource& source = Tank(false);
    Frames(2);
    ASSERT_TRUE(hero.TryStartAbility(*tank, true));
    EXPECT_EQ(tank->m_DriveState, DriveState::Drive) << "a vehicle without moves is got into at once";
    hero.TryStopAbility(*tank, true);
    EXPECT_FALSE(tank->IsActive());
    EXPECT_FALSE(hero.Self().Parent());

    // Named on the same tank after the first ride, so the second start plays "In" where the first
    // did not.
    source.enterMove = "In";
    source.exitMove = "Out";
    ASSERT_TRUE(hero.TryStartAbility(*tank, true));
    Advance(moveLength / 2);
    // A mission takes the hero out mid-move: the tank is let go of once, and the move ends with it.
    hero.TryStopAbility(*tank, true);
    // No frame has passed since the stop. In the test above, a stop without the second argument
    // goes through Exit and the "Out" move; this one is over when the call returns.
    EXPECT_FALSE(source.m_Character);
    EXPECT_EQ(hero.animator->LayerWeight(1), 0);
    EXPECT_FALSE(hero.Self().Parent());
}

TEST_F(DriveMoveTest, AVehicleThatIsWreckedPutsTheHeroOutBesideItRatherThanTakeHimWithIt) {
    struct Case {
        bool seated;  ///< or still getting in
        bool goes;    ///< the wreck leaves the scene
    };
    // The cases are seated in a wreck that goes, half-way in to a wreck that goes, and seated in a
    // wreck that stays. In the last, nothing forces him out, so he is still expected on board.
    for (const Case& each : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        walker::CharacterLocomotion& hero = Hero();
        // A seated case gets a tank without moves, which seats him at once; the other needs the
        // moves to be caught in the middle of one.
        ArmedTankDriveSource& source = Tank(!each.seated);
        source.Self().Add<Health>().deactivateOnDeath = each.goes;
        Frames(2);
        ASSERT_TRUE(hero.TryStartAbility(*tank, true));
        if (!each.seated) Advance(moveLength / 2);
        source.Self().Get<Health>()->Damage(1000);
        Frames(2);
        const char* what = each.seated ? (each.goes ? "seated" : "seated in what stays") : "getting in";
        EXPECT_EQ(source.Self().IsActive(), !each.goes) << what;
        EXPECT_EQ(tank->IsActive(), !each.goes) << what;
        // A child of a hidden object is out of the scene with it, so this fails if he is still
        // attached when the wreck is hidden.
        EXPECT_TRUE(hero.Self().IsActiveInScene()) << what;
        EXPECT_EQ(hero.Self().Parent() == &source.Self(), !each.goes) << what;
        // The next case builds a hero and a tank at the same places, so these have to be gone
        // first.
        hero.Self().Destroy();
        source.Self().Destroy();
        Frames(1);
    }
}

// Walkers go through where a car drives in the traffic, but round one that stands out of it: parked, driven or left
// where the hero got out, until the traffic takes it back.
TEST_F(DriveMoveTest, WalkersGoRoundACarOutOfTheTraffic) {
    for (const bool traffic : {false, true}) {
        // Made as a template is, before it comes into the scene.
        Object& car = NewObject("car");
        car.Hide();
        auto& obstacle = car.Add<NavObstacle>();
        // Starts off, so that finding it on for the parked car shows that the drive source
        // switched it.
        obstacle.SetEnabled(false);
        auto& source = car.Add<VKC_CarControllerDriveSource>();
        source.isTrafficCar = traffic;
        car.Show();
        Object& hero = NewObject("hero");
        Frames(1);
        const char* kind = traffic ? "a traffic car" : "a parked car";
        EXPECT_EQ(obstacle.IsEnabled(), !traffic) << kind;
        // For the traffic car this is the moment of change, from off to on. From here on both cars
        // expect the same, until the traffic takes its own back.
        source.EnterVehicle(hero);
        EXPECT_TRUE(obstacle.IsEnabled()) << kind << " getting in";
        source.EnteredVehicle(hero);
        Frames(1);
        EXPECT_TRUE(obstacle.IsEnabled()) << kind << " driving";
        source.ExitVehicle(hero);
        EXPECT_TRUE(obstacle.IsEnabled()) << kind << " getting out";
        source.ExitedVehicle(hero);
        EXPECT_TRUE(obstacle.IsEnabled()) << kind << " left standing";
        if (traffic) {
            source.AddToTrafficSpawner();
            EXPECT_FALSE(obstacle.IsEnabled()) << "back in the traffic";
        }
        car.Destroy();
        hero.Destroy();
        Frames(1);
    }
}

/// A hero who gets on a bike and off again by its moves, and a bike that fell on its side against a wall: its
/// step-up spot lies under the floor and its saddle against the wall.
class BikeOnItsSideTest : public EngineTest {
protected:
    static constexpr int vehicleLayer = 10;
    static constexpr float wallX = -0.6f;  // m, the face of the wall that the saddle leans on

    BikeOnItsSideTest() {
        // The bike hears its knocks against the floor and the wall through the hub, as it does in the city.
        NewObject("hub").Add<GameplayController>();
        // Centred 0.1 m down and 0.2 m thick, so its top is at y = 0, the height the feet are
        // checked against.
        NewObject("floor", {{0, -0.1f, 0}, {}}).Add<BoxCollider>().SetSize({40, 0.2f, 40});
        // 1 m thick and centred at -1.1, so the face towards the bike is at wallX, -0.6.
        NewObject("wall", {{wallX - 0.5f, 1.5f, 0}, {}}).Add<BoxCollider>().SetSize({1, 3, 10});
        // Rolled by 90 degrees, the bike's up points along -x and its right points up. Its centre
        // is at 0.35, half the box's 0.7 m width, so it rests on its side.
        Object& vehicle = NewObject("bike", {{0, 0.35f, 0}, Euler(0, 0, 90)});
        vehicle.SetLayer(vehicleLayer);
        vehicle.Add<BoxCollider>().SetSize({0.7f, 1.15f, 2.2f});
        vehicle.Add<Rigidbody>().SetKinematic(true);
        bike = vehicle.Add<bike::BikeControl>();
        bike->SetEnabled(false);
        vehicle.Add<BikeImpacts>();
        // On the rolled bike the 1.1 m to the left point down: 0.35 - 1.1 puts the spot at y =
        // -0.75, under the floor. The driver's point 0.4 m up the bike ends at x = -0.4, just 0.2
        // m from the wall.
        vehicle.AddChild("AbilityStartLocation", {-1.1f, 0, 0}, YawRotation(90));
        source = vehicle.Add<MotobikeDriveSource>();
        source->m_DriverLocation = vehicle.AddChild("Driver", {0, 0.4f, -0.35f});
        source->enterMove = "In";
        source->exitMove = "Out";

        // Getting on takes longer than the wait before the pull onto the saddle.
        locomotion = HeroWithMoves(NewObject("hero", {{3, 0.01f, 0}, YawRotation(-90)}), "OnAnimatorEnteredBike",
                                   "OnAnimatorExitedBike", 1.5f);
        ride = &locomotion->AddAbility<BikeDrive>();
        ride->m_TeleportEnterExit = false;
        ride->detectLayers = LayerBit(vehicleLayer);
        // The hero starts 3 m from the bike, so this reach finds it without his being moved first.
        ride->detectRadius = 4.5f;
        locomotion->AddAbility<walker::MoveTowards>();
        Frames(2);
    }

    Ref<bike::BikeControl> bike;
    Ref<MotobikeDriveSource> source;
    Ref<walker::CharacterLocomotion> locomotion;
    BikeDrive* ride = nullptr;
};

TEST_F(BikeOnItsSideTest, TheHeroGetsOnAndOffAgainClearOfTheWall) {
    // Guards the setup: lying flat gives 0, upright would give 1, and an upright bike would prove
    // nothing here.
    ASSERT_LT(Dot(bike->Self().Up(), axis::up), 0.1f);
    // The second round starts from what the first left: the bike righted and at a stand, the hero
    // where he got off.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(locomotion->TryStartAbility(*ride)) << round;
        // Waits for the state and not for a set time, since the way to the bike differs between
        // the rounds.
        ASSERT_TRUE(AdvanceUntil([&] { return ride->m_DriveState == DriveState::Drive; }, 8)) << round;
        EXPECT_TRUE(bike->IsEnabled()) << round;
        EXPECT_FALSE(bike->Body()->IsKinematic()) << "ridden, it rights itself";
        Advance(1);
        // 0.9 allows about 25 degrees of lean from upright.
        EXPECT_GT(Dot(bike->Self().Up(), axis::up), 0.9f) << round;
        EXPECT_THAT(locomotion->Self().Position(), IsNear(source->m_DriverLocation->Position(), 0.02f)) << round;

        ASSERT_TRUE(locomotion->TryStopAbility(*ride)) << round;
        ASSERT_TRUE(AdvanceUntil([&] { return !ride->IsActive(); }, 8)) << round;
        const Vec3 feet = locomotion->Self().Position();
        EXPECT_GT(feet.x, wallX + 0.3f) << "not in the wall";
        EXPECT_NEAR(feet.y, 0, 0.1f) << "on the floor";
        EXPECT_FALSE(locomotion->Self().Parent());
        // The bike is not fixed at the moment he gets off; it has this time to come to rest first.
        Advance(3);
        EXPECT_TRUE(bike->Body()->IsKinematic()) << "left, it stands where it stopped";
    }
}

TEST_F(DriveMoveTest, AVehicleWaitingOnItsStandIsNotShovedByACarDrivingIntoIt) {
    Instantiate([](Object& root) { root.Add<BoxCollider>().SetSize({60, 1, 60}); }, {{0, -0.5f, 0}, {}});
    // The stand is at 0.8 m and the taxi's box is 1.4 m high, so it hangs 0.1 m over the ground,
    // whose top is at 0.
    Object& stand = NewObject("TaxiStand", {{0, 0.8f, 0}, {}});
    Object& taxi = NewObject("Taxi", stand.WorldPose());
    taxi.Add<BoxCollider>().SetSize({2, 1.4f, 4});
    // The same mass as the car that hits it, so a taxi free to move would take a good part of the
    // blow.
    taxi.Add<Rigidbody>().SetMass(1200);
    taxi.Add<StandReturn>().stand = stand;
    Object& traffic = NewObject("TrafficCar", {{-6, 0.8f, 0}, {}});
    traffic.Add<BoxCollider>().SetSize({2, 1.4f, 4});
    Rigidbody& pushing = traffic.Add<Rigidbody>();
    pushing.SetMass(1200);
    Frames(2);
    // The boxes are 2 m wide and their centres 6 m apart, which leaves a gap of 4 m. At 8 m/s that
    // closes in about half a second, well inside the two that follow.
    pushing.SetVelocity({8, 0, 0});
    Advance(2);
    EXPECT_LT(glm::length(taxi.Position() - stand.Position()), 0.05f);
    // Side by side the centres are 2 m apart, so the car should stop at about x = -2; the limit
    // allows 0.1 m of overlap.
    EXPECT_LT(traffic.Position().x, -1.9f) << "the car met the taxi rather than passing through it";
}

}  // namespace
}  // namespace kestrun::game

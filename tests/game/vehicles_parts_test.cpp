/*
 * Checks the smaller pieces that go with vehicles: skid marks, the follow camera, a car's door,
 * riders' hands and feet, culling distances and the traffic's sensor for the hero. Scenes are
 * built by hand from the few components a piece needs, then a test changes an input or switches
 * something on or off, steps frames and reads the result. Order counts in the setup: links and
 * flags are set before an object is shown or a component is switched on, as that is when several
 * of these pieces pick them up. Checks made with no frame in between show what happens within the
 * call itself.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/base_game_manager.h"
#include "game/core/tags.h"
#include "game/vehicles/bike_drive_source.h"
#include "game/vehicles/bike_driver_ik.h"
#include "game/vehicles/bike_handle_ik.h"
#include "game/vehicles/follow_camera.h"
#include "game/vehicles/layer_culling.h"
#include "game/vehicles/my_biker.h"
#include "game/vehicles/skidmarks.h"
#include "game/vehicles/tank_wheels.h"
#include "game/vehicles/traffic_drivers.h"
#include "game/vehicles/vehicle_impacts.h"
#include "kits/bike/bike_control.h"
#include "kits/traffic/traffic_ai.h"
#include "kits/walker/character_ik.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

class SkidmarksTest : public EngineTest {
protected:
    // The ring's size is set inside the callback, so that it is in place before the marks are laid
    // out; the size of 0 used below shows how the lowest case is handled.
    MSKSkidmarks& Marks(int ring = 1024) {
        return Spawn<MSKSkidmarks>([ring](MSKSkidmarks& marks) {
            marks.maxMarks = ring;
            marks.Self().Add<MeshRenderer>();
        });
    }
    // A quad has four vertices of its own, shared with no neighbour, so dividing by four counts
    // them.
    static int Quads(const MSKSkidmarks& marks) { return static_cast<int>(marks.MarksMesh()->vertices.size()) / 4; }
};

TEST_F(SkidmarksTest, MarksClampTheirIntensityAndStreaksDrawFromTheirSecondMark) {
    MSKSkidmarks& marks = Marks();
    // The last argument is the index of the previous mark and -1 means none. A refused mark
    // returns -1 too, so passing the result on simply starts a new streak.
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0}, axis::up, -0.1f, -1), -1) << "a negative intensity adds nothing";
    // An intensity of 3 is cut to 1, as the stored mark shows below.
    const int first = marks.AddSkidMark({0, 0, 0}, axis::up, 3, -1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(marks.skidmarks[0].intensity, 1);
    Frames(1);
    EXPECT_EQ(Quads(marks), 0) << "a streak of one draws nothing";
    // Passing `first` joins the two marks, and it is the joined pair that makes a quad.
    const int second = marks.AddSkidMark({0, 0, 1}, axis::up, 0.5f, first);
    Frames(1);
    ASSERT_EQ(Quads(marks), 1);
    // The opening mark takes the second's edges, so the first quad has no length; across is the right hand.
    EXPECT_THAT(marks.skidmarks[0].posl, IsNear(marks.skidmarks[1].posl));
    EXPECT_NEAR(Distance(marks.skidmarks[1].posl, marks.skidmarks[1].posr), marks.markWidth, 1e-4f);
    EXPECT_NEAR(marks.skidmarks[1].pos.y, marks.groundOffset, 1e-6f);
    // The third vertex belongs to the second mark and carries its intensity of 0.5 as alpha; the
    // opening mark's is 1, so a mix-up of the two would show.
    EXPECT_EQ(marks.MarksMesh()->colors[2].a, 0.5f);
    marks.AddSkidMark({0, 0, 1}, axis::up, 0.5f, second);
    EXPECT_EQ(marks.skidmarks[2].tangent, Vec4(0, 0, 0, 1)) << "two marks at one place have no direction";
}

TEST_F(SkidmarksTest, TheRingDropsQuadsWhosePreviousMarkWasOverwrittenAndHoldsOneAtLeast) {
    MSKSkidmarks& marks = Marks(4);
    int last = -1;
    // Each mark links to the one before, making one streak of marks 0 to 5. In a ring of four,
    // mark 4 takes the place of 0 and mark 5 that of 1.
    for (int i = 0; i < 6; ++i) last = marks.AddSkidMark({0, 0, float(i)}, axis::up, 1, last);
    Frames(1);
    // Marks 2 to 5 remain. A quad is drawn only while its previous mark is newer than the oldest kept one, so
    // marks 4 and 5 draw, and 2 (whose previous is gone) and 3 (whose previous is the oldest) do not.
    EXPECT_EQ(Quads(marks), 2);

    // A ring of no marks is raised to one, so there is a slot to write to.
    MSKSkidmarks& single = Marks(0);
    EXPECT_EQ(single.skidmarks.size(), 1u);
    EXPECT_EQ(single.AddSkidMark({}, axis::up, 1, -1), 0);
    // The index counts on past the ring: the second mark shares the single slot with the first but
    // returns 1, not 0. That is how an overwritten mark can be told from its successor.
    EXPECT_EQ(single.AddSkidMark({0, 0, 1}, axis::up, 1, 0), 1);
}

class FollowCameraTest : public EngineTest {
protected:
    // The hood and the top view are switched by flags, with the hood's also needing its child. The
    // wheel view has no flag here and depends on whether "WheelCamera" exists.
    VKM_Camera& Rig(bool hood, bool wheel, bool top) {
        Object& vehicle = NewObject("vehicle");
        // Kinematic, so the vehicle stays at the origin and the camera's place can be checked
        // against fixed numbers.
        vehicle.Add<Rigidbody>().SetKinematic(true);
        vehicle.Add<VKCData>();
        if (hood) vehicle.AddChild("HoodCamera");
        if (wheel) vehicle.AddChild("WheelCamera");
        VKM_Camera& rig = Spawn<VKM_Camera>(
            [](VKM_Camera& camera) { camera.Self().AddChild("Pivot").AddChild("Lens").Add<Camera>(); });
        rig.useHoodCameraMode = hood;
        rig.useTopCameraMode = top;
        // Comes last, once the vehicle has its camera points and the rig its flags.
        rig.SetTarget(vehicle);
        return rig;
    }
};

TEST_F(FollowCameraTest, TheViewCycleSkipsWhatIsMissingAndWaitsTwiceAfterTheTopView) {
    using Mode = VKM_Camera::CameraMode;
    struct Case {
        bool hood, wheel, top;
        std::vector<Mode> views;
    };
    // Each list holds the view after each change. With all views there, the top view is reached at
    // the third change and stays for the fourth and fifth. With the wheel alone, it holds for
    // three changes, then the chase view comes and the cycle starts over. With none, the chase
    // view stays.
    const Case cases[] = {
        {true, true, true, {Mode::FPS, Mode::WHEEL, Mode::TOP, Mode::TOP, Mode::TOP, Mode::TPS}},
        {false, true, false, {Mode::WHEEL, Mode::WHEEL, Mode::WHEEL, Mode::TPS, Mode::WHEEL}},
        {false, false, false, {Mode::TPS, Mode::TPS, Mode::TPS, Mode::TPS, Mode::TPS}},
    };
    for (const Case& c : cases) {
        // A new vehicle and rig for each case, so that a cycle is counted from its start.
        VKM_Camera& rig = Rig(c.hood, c.wheel, c.top);
        for (size_t i = 0; i < c.views.size(); ++i) {
            rig.ChangeCamera();
            EXPECT_EQ(rig.cameraMode, c.views[i]) << "case " << c.hood << c.wheel << c.top << ", change " << i;
        }
    }
}

TEST_F(FollowCameraTest, TheChaseViewPullsInWithSpeedAndFollowsFromTheFrontWhenTurned) {
    VKM_Camera& rig = Rig(false, false, false);
    Object& vehicle = rig.playerCar->Self();
    Frames(2);
    // The vehicle stands still at the origin, so the view is at its full distance behind, along
    // -z, and at its full height.
    EXPECT_THAT(rig.Self().Position(), IsNear(vehicle.Position() + Vec3{0, rig.TPSHeight, -rig.TPSDistance}, 0.01f));
    // Turning the direction moves the view to the vehicle's other side, from negative to positive
    // z.
    rig.playerCar->direction = -1;
    Frames(2);
    EXPECT_GT(rig.Self().Position().z, 0) << "from the front";
}

TEST_F(FollowCameraTest, TheChaseViewPullsInBeforeTriggersOnlyOnItsScreenLayers) {
    constexpr int leaves = 5, water = 6;
    VKM_Camera& rig = Rig(false, false, false);
    rig.screenLayers = LayerBit(leaves);
    // Across the way from the bike to the view, as a tree's crown over the road.
    Object& volume = NewObject("volume", {{0, rig.TPSHeight / 2, -rig.TPSDistance / 2}, {}});
    // Half-way along the line of sight and at half its height, 6 m wide and high, so the line
    // passes through it whatever small shift the view makes.
    volume.Add<BoxCollider>().SetSize({6, 6, 1});
    volume.Get<BoxCollider>()->SetTrigger(true);
    // Water comes first, while the view is at its full distance, and the leaves then have to pull
    // it in. The volume stays the same object, so its layer is the one difference.
    for (const int layer : {water, leaves}) {
        volume.SetLayer(layer);
        Frames(2);
        // The volume's centre is at half the chase distance: beyond it the view looked through,
        // short of it the view was held.
        EXPECT_EQ(rig.Self().Position().z < -rig.TPSDistance / 2, layer == water)
            << (layer == water ? "through a trigger on another layer" : "held short of the leaves");
    }
}

TEST_F(FollowCameraTest, AVehicleConfigSizesTheChaseByItsDrawnBounds) {
    Object& vehicle = NewObject("small");
    vehicle.Add<MeshRenderer>().Set(Mesh::Box(Vec3{0.6f}), Material::Make());
    // Brings the mesh's bounds up to date before the config is added, because the distance is read
    // straight after with no frame in between.
    vehicle.GetInChildren<MeshRenderer>()->mesh->Refresh();
    auto& config = vehicle.Add<VKM_CameraConfig>();
    EXPECT_NEAR(config.distance, 0.825f, 1e-4f);
    EXPECT_EQ(config.height, 1);
}

class CarDriverTest : public EngineTest {};

TEST_F(CarDriverTest, ShownInACarItSwingsTheCarsDoorOpenAndShutASecondLaterEachTime) {
    // The car's door turns over at each "OpenCloseDoor"; the driver's body sits below the seat that holds it.
    const auto turn = [](const char* to) {
        // With no blend, the door is in its new state as soon as the trigger is taken, so the
        // state checks are exact.
        return AnimatorTransition{.to = to, .conditions = {{"OpenCloseDoor", Comparison::True}}, .duration = 0};
    };
    auto door = std::make_shared<AnimatorController>();
    // One trigger serves both directions: it opens a shut door and shuts an open one. One pull too
    // many or too few would leave the door the wrong way round, which the checks would catch.
    door->parameters = {{"OpenCloseDoor", ParameterType::Trigger, 0}};
    door->layers = {
        {.name = "Door",
         .states = {{.name = "Shut", .transitions = {turn("Open")}}, {.name = "Open", .transitions = {turn("Shut")}}}}};
    Object& car = NewObject("Car");
    Animator& doorSwing = car.Add<Animator>();
    doorSwing.SetController(door);
    // Two levels below the car, so the driver has to search up past the seat to reach the door's
    // animator.
    Object& body = car.AddChild("Seat").AddChild("Driver");
    // Hidden before the driver is added, so that nothing counts as getting in until the first Show
    // below.
    body.Hide();
    body.Add<CarDriver>();
    Frames(1);
    EXPECT_TRUE(doorSwing.IsInState("Shut"));
    // The second entry proves that the hiding sets the driver up to work the door again.
    for (int entry = 1; entry <= 2; ++entry) {
        body.Show();
        Frames(1);
        EXPECT_TRUE(doorSwing.IsInState("Open")) << "entry " << entry;
        // Still short of a second after the showing; the 0.3 s that follow bring it to just over
        // 1.1 s, past the moment of shutting.
        Advance(0.8f);
        EXPECT_TRUE(doorSwing.IsInState("Open")) << "entry " << entry;
        Advance(0.3f);
        EXPECT_TRUE(doorSwing.IsInState("Shut")) << "entry " << entry;
        body.Hide();
        Frames(1);
    }
}

class BikeHandsTest : public EngineTest {};

TEST_F(BikeHandsTest, TheRidersHandsHoldTheGripsWhileTheBikesControllerIsOn) {
    // A rider of two arms, each two 0.3 m bones, seated on a bike whose grips stand within their reach.
    Object& bikeObject = NewObject("Bike");
    bikeObject.Add<Rigidbody>().SetKinematic(true);
    auto& bike = bikeObject.Add<bike::BikeControl>();
    // Off from the start, so that the switching on further down is a change that can be seen.
    bike.SetEnabled(false);
    Object& rider = bikeObject.AddChild("Rider");
    auto& animator = rider.Add<Animator>();
    for (const auto& [limb, side, x] : {std::tuple{Limb::LeftHand, "Left", -0.2f}, {Limb::RightHand, "Right", 0.2f}}) {
        const std::string shoulder = std::string(side) + "Shoulder";
        // Upper arm down and forearm forward puts the hand at 1.2 m height and 0.3 m ahead of the
        // shoulder.
        rider.AddChild(shoulder, {x, 1.5f, 0}).AddChild("Elbow", {0, -0.3f, 0}).AddChild("Hand", {0, 0, 0.3f});
        // The paths run from the rider, which holds the animator, as in "LeftShoulder/Elbow/Hand".
        animator.limbs[int(limb)] = {shoulder, shoulder + "/Elbow", shoulder + "/Elbow/Hand"};
    }
    auto& ownIK = rider.Add<walker::CharacterIK>();
    auto& hands = rider.Add<BikeHandleIK>();
    hands.SetEnabled(false);
    bike.player = rider;
    // The grip is 0.1 m out, 0.3 m down and 0.35 m ahead of the shoulder, about 0.47 m away. An
    // arm of 0.6 m reaches that with a bend, and the hand starts some 0.11 m off it, so the check
    // needs the arm to move.
    bike.leftHand = bikeObject.AddChild("LeftGrip", {-0.3f, 1.2f, 0.35f});
    bike.rightHand = bikeObject.AddChild("RightGrip", {0.3f, 1.2f, 0.35f});
    // Added after the rider and the grips are linked, so that they are there for it to find.
    bikeObject.Add<BikeImpacts>();
    Frames(1);

    bike.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(hands.IsEnabled() && hands.activeIK);
    EXPECT_FALSE(ownIK.IsEnabled()) << "the two would pull the same hands";
    EXPECT_THAT(rider.Find("LeftShoulder")->Find("Hand")->Position(), IsNear(bike.leftHand->Position(), 2e-3f));
    EXPECT_THAT(rider.Find("RightShoulder")->Find("Hand")->Position(), IsNear(bike.rightHand->Position(), 2e-3f));

    bike.SetEnabled(false);
    // No frame passes after the switch, so the hands are let go, and the rider's own IK is back,
    // by the time the call returns.
    EXPECT_FALSE(hands.IsEnabled());
    EXPECT_FALSE(hands.activeIK);
    EXPECT_TRUE(ownIK.IsEnabled());
}

TEST_F(BikeHandsTest, ABikeWhoseControllerGoesOffStandsWhereItStopped) {
    // Left rolling, it would coast on, and a hero walking round it to get on would shove it along.
    Object& bikeObject = NewObject("Bike");
    auto& body = bikeObject.Add<Rigidbody>();
    // Without gravity the given speed is the one thing that could move the bike, which keeps the
    // place check simple.
    body.SetUseGravity(false);
    auto& bike = bikeObject.Add<bike::BikeControl>();
    bikeObject.Add<BikeImpacts>();
    Frames(1);
    body.SetVelocity({0, 0, 4});
    bike.SetEnabled(false);
    // Fixed within the call. Were it left to a later step, the 4 m/s would carry it off the origin
    // during the five frames.
    EXPECT_TRUE(body.IsKinematic());
    Frames(5);
    EXPECT_THAT(bikeObject.Position(), IsNear({}));
}

TEST_F(BikeHandsTest, TheRiderIsMadeOnTheSaddlesDriverPointAndLeansWithIt) {
    // Riding clips hold the hips at the body's origin, so the origin must be the saddle's, not the bike's foot.
    Templates::Add(BaseGameManager::Instance().playerName + BikeImpacts::riderSuffix,
                   [](Object& root) { root.AddChild("Body").Add<Animator>(); });
    Object& bikeObject = NewObject("Bike");
    // Inactive while it is put together, as the rider is made when the bike comes into the scene
    // and needs the lean node and the driver's point by then.
    bikeObject.SetActive(false);
    bikeObject.Add<Rigidbody>().SetKinematic(true);
    auto& bike = bikeObject.Add<bike::BikeControl>();
    bike.SetEnabled(false);
    bike.leanNode = bikeObject.AddChild("Model");
    auto& source = bikeObject.Add<MotobikeDriveSource>();
    // "Driver" has no offset of its own, so it lies exactly at the seat, and with the bike at the
    // origin that is also the place expected below.
    source.m_DriverLocation = bike.leanNode->AddChild("DriverSeat", {0, 0.88f, -0.35f}).AddChild("Driver");
    bikeObject.Add<BikeImpacts>();
    bikeObject.SetActive(true);
    // No frame has run since the activation, so the rider was made during it.
    ASSERT_TRUE(bike.player);
    EXPECT_THAT(bike.player->Position(), IsNear(Vec3{0, 0.88f, -0.35f}));
    // Being under the leaning node, and not beside it, is what makes the rider lean with the
    // model.
    EXPECT_TRUE(bike.player->IsWithin(*bike.leanNode));
    EXPECT_TRUE(bike.player->GetInChildren<BikeHandleIK>()) << "with its hands for the bar";
}

/// A bike under way or in reverse, free of gravity so that it keeps its speed, with a rider of four two-bone limbs
/// whose hands and feet hang 0.25 m from its grips and pegs.
class MyBikerTest : public EngineTest {
protected:
    MyBikerTest() {
        Object& bikeObject = NewObject("Bike");
        body = bikeObject.Add<Rigidbody>();
        body->SetUseGravity(false);
        bike = bikeObject.Add<bike::BikeControl>();
        // Under the rider's control and without air drag, so that the drive and its gears work and
        // the speed set by Ride holds.
        bike->activeControl = true;
        bike->airDrag = 0;
        Object& rider = bikeObject.AddChild("Rider");
        animator = rider.Add<Animator>();
        const std::tuple<Limb, const char*, Vec3> limbs[] = {{Limb::LeftHand, "LeftArm", {-0.2f, 1.5f, 0}},
                                                             {Limb::RightHand, "RightArm", {0.2f, 1.5f, 0}},
                                                             {Limb::LeftFoot, "LeftLeg", {-0.2f, 0.9f, 0}},
                                                             {Limb::RightFoot, "RightLeg", {0.2f, 0.9f, 0}}};
        // The clip lets each limb hang straight, so that one let go falls back from its target.
        auto hang = std::make_shared<AnimationClip>(AnimationClip{.name = "Hang"});
        for (const auto& [limb, name, root] : limbs) {
            for (const std::string& bone : {std::string(name), std::string(name) + "/Middle"}) {
                // One key at time 0 with no turn, on the upper and the middle bone. The end needs
                // none, as it goes where the middle takes it.
                hang->tracks.push_back({.path = bone, .rotations = {{0, Quat{}}}});
            }
        }
        auto controller = std::make_shared<AnimatorController>();
        // The lean is written to this parameter; the last test of this fixture reads it back by
        // name.
        controller->parameters = {{.name = "right", .type = ParameterType::Float}};
        controller->layers = {{.name = "Base", .states = {{.name = "Hang", .clip = hang}}}};
        animator->SetController(controller);
        for (const auto& [limb, name, root] : limbs) {
            // Hanging straight, the limb ends 0.6 m below its root.
            rider.AddChild(name, root).AddChild("Middle", {0, -0.3f, 0}).AddChild("End", {0, -0.3f, 0});
            animator->limbs[int(limb)] = {name, std::string(name) + "/Middle", std::string(name) + "/Middle/End"};
            // 0.25 m above and 0.25 m ahead of the hanging end, yet about 0.43 m from the root and
            // so within the limb's reach. A limb that is let go is therefore plainly off its
            // target.
            targets[int(limb)] = bikeObject.AddChild(std::string(name) + "Target", root + Vec3{0, -0.35f, 0.25f});
        }
        biker = rider.Add<MyBiker>();
        biker->animator = animator;
        biker->player = rider;
        biker->rmc = bike;
        biker->ikActive = true;
        // Picked by limb, because the order of these fields is not the order in which the table
        // above fills the targets.
        biker->IKPoints = {.rightHand = targets[int(Limb::RightHand)],
                           .leftHand = targets[int(Limb::LeftHand)],
                           .rightFoot = targets[int(Limb::RightFoot)],
                           .leftFoot = targets[int(Limb::LeftFoot)]};
        Frames(1);
    }

    /// Drives at `velocity` m/s along z with the stick at `throttle` for a few frames.
    void Ride(float velocity, float throttle) {
        bike->input.throttle = throttle;
        // The velocity is set again before each frame, so the throttle decides the gear without
        // changing the speed under test.
        for (int frame = 0; frame < 4; ++frame) {
            body->SetVelocity({0, 0, velocity});
            Frames(1);
        }
    }
    bool OnTarget(Limb limb) const {
        // Looks for the end below this limb's own upper bone, since all four limbs have one called
        // "End".
        const Object& end = *animator->Self().Find(animator->limbs[int(limb)].upper)->Find("End");
        return Distance(end.Position(), targets[int(limb)]->Position()) < 2e-3f;
    }

    Ref<Rigidbody> body;
    Ref<bike::BikeControl> bike;
    Ref<Animator> animator;
    Ref<MyBiker> biker;
    // Indexed by the limb's number, as are the animator's limbs.
    std::array<Ref<Object>, 4> targets;
};

TEST_F(MyBikerTest, TheLeftFootGoesToItsPegOnlyWhileTheBikeRunsForwardsFasterThanAWalk) {
    // One bike goes through the rows in order and keeps its gear between them, so they can't be
    // shuffled: the third puts it in reverse, the fourth shows that forward throttle alone does
    // not end that, and the fifth has it going forward again.
    const struct {
        float velocity, throttle;
        float speed;  // m/s signed
        bool leftFootUp;
    } cases[] = {
        {6, 1, 6, true},      // under way
        {2, 1, 2, false},     // at a crawl the foot is down
        {-4, -1, -4, false},  // backing up faster than a crawl: the reverse gear keeps it down
        {-4, 1, -4, false},   // braking out of it, still in reverse
        {6, 1, 6, true},      // and back in the forward gear
    };
    for (const auto& ride : cases) {
        Ride(ride.velocity, ride.throttle);
        EXPECT_NEAR(biker->speed, ride.speed, 0.05f) << ride.velocity << " " << ride.throttle;
        EXPECT_EQ(OnTarget(Limb::LeftFoot), ride.leftFootUp) << ride.velocity << " " << ride.throttle;
        // The other three stay on their targets in every row, so the gear and the speed affect the
        // left foot alone.
        for (Limb limb : {Limb::LeftHand, Limb::RightHand, Limb::RightFoot}) {
            EXPECT_TRUE(OnTarget(limb)) << int(limb) << " at " << ride.velocity;
        }
    }
}

TEST_F(MyBikerTest, NoLimbIsPlacedWhileItsPassIsOffAndTheLeanReachesTheAnimator) {
    Ride(6, 1);
    // Proves that the foot was placed at this speed, so that its absence after the switch is due
    // to the switch.
    ASSERT_TRUE(OnTarget(Limb::LeftFoot));
    biker->ikActive = false;
    Ride(6, 1);
    for (Limb limb : {Limb::LeftHand, Limb::RightHand, Limb::LeftFoot, Limb::RightFoot}) EXPECT_FALSE(OnTarget(limb));

    // The pass for the limbs is still off here, so the lean is shown to reach the animator without
    // it.
    biker->steer = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("right"), 0.5f);
}

/// A traffic rider whose people's controller stands until told "Driver", then sits with its hips on the saddle.
class TrafficRiderTest : public EngineTest {
protected:
    static constexpr float saddleHips = 0.9f;  // m above the rider's origin while standing

    // A single key moves "Hips", so a clip is just a height: 0.9 m for standing and 0 for riding.
    // Reading the hips back tells which pose was left.
    static ClipRef HipsAt(const char* name, float height) {
        return std::make_shared<const AnimationClip>(
            AnimationClip{.name = name, .tracks = {{.path = "Hips", .positions = {{0, {0, height, 0}}}}}});
    }

    Animator& Rider(Object& parent) {
        Object& rider = parent.AddChild("Rider");
        rider.AddChild("Hips");
        auto& animator = rider.Add<Animator>();
        auto controller = std::make_shared<AnimatorController>();
        controller->parameters = {{.name = "Driver", .type = ParameterType::Trigger}};
        controller->layers = {{.name = "Base",
                               .states = {{.name = "Locomotion", .clip = HipsAt("Idle", saddleHips)},
                                          {.name = "Seated", .clip = HipsAt("Riding", 0)}},
                               .fromAnyState = {{.to = "Seated", .conditions = {{"Driver"}}, .duration = 0}}}};
        animator.SetController(controller);
        // Pulled before the rider has run a frame, so he begins in the standing state and goes to
        // the seat in his first passes.
        animator.SetTrigger("Driver");
        rider.Add<BikeDriverIk>();
        return animator;
    }
};

TEST_F(TrafficRiderTest, TheRiderFreezesOnceSeatedAndOnlyOnABike) {
    Object& bikeObject = NewObject("Bike");
    bikeObject.Add<Rigidbody>().SetKinematic(true);
    // The bike's controller is off, as for a bike moved by the traffic, and the rider must still
    // count as being on a bike.
    bikeObject.Add<bike::BikeControl>().SetEnabled(false);
    Animator& seated = Rider(bikeObject);
    Frames(3);
    EXPECT_FALSE(seated.IsEnabled()) << "posed once, it costs no animation work";
    EXPECT_FALSE(seated.Self().Get<BikeDriverIk>()->ikActive);
    // Frozen in the pass that entered the seat, it would stand over the saddle in the pose it left.
    EXPECT_NEAR(seated.Self().Find("Hips")->LocalPosition().y, 0, 1e-4f);

    // The same rider with the same trigger under a plain object, so the missing bike is the one
    // difference.
    Animator& walker = Rider(NewObject("Kerb"));
    Frames(3);
    EXPECT_TRUE(walker.IsEnabled()) << "with no bike among its parents it keeps animating";
    EXPECT_TRUE(walker.Self().Get<BikeDriverIk>()->ikActive);
}

class LayerCullingTest : public EngineTest {};

TEST_F(LayerCullingTest, TheShownViewTakesTheDistancesAndLaterChangesReachIt) {
    // Starts with a far clip of 200, so that finding mainFarClip later shows that the culler set
    // it.
    Camera& walking = Spawn<Camera>([](Camera& camera) { camera.farClip = 200; });
    auto& culling = Spawn<layercullingsystem>([&](layercullingsystem& system) {
        system.mainCamera = walking;
        // The index is a layer's number and the value the distance at which that layer is cut off.
        system.distances[10] = 250;
    });
    Object& car = NewObject("CarCamera");
    // Hidden before the taker is added, so that its taking over waits for the Show below.
    car.Hide();
    auto& driving = car.Add<Camera>();
    auto& taker = car.Add<SetCullCamera>();
    taker.Camera = driving;
    taker.layerculling = culling;
    Frames(1);
    EXPECT_EQ(walking.layerCullDistances[10], 250);
    EXPECT_EQ(walking.farClip, layercullingsystem::mainFarClip);
    EXPECT_EQ(driving.layerCullDistances[10], 0) << "not until it is shown";

    car.Show();
    // Changed after the view was shown: the culler has to pass on later changes and not just the
    // values it had at the handover.
    culling.distances[10] = 180;
    culling.distances[15] = 90;
    Frames(1);
    EXPECT_EQ(driving.layerCullDistances[10], 180);
    EXPECT_EQ(driving.layerCullDistances[15], 90);
    // The culler serves one camera at a time. The walking view has been handed off, so it keeps
    // the 250 it last got.
    EXPECT_EQ(walking.layerCullDistances[10], 250) << "left as it was";

    // Hands the culler back by a direct call, without any showing. The driving view then keeps its
    // 180 in turn.
    taker.SetupCullingCamera(walking);
    culling.distances[10] = 120;
    Frames(1);
    EXPECT_EQ(walking.layerCullDistances[10], 120);
    EXPECT_EQ(driving.layerCullDistances[10], 180);
    // With the culler off, the hiding and showing that made the driving view take over before must
    // now leave the walking view in its place.
    culling.Self().SetActive(false);
    car.Hide();
    car.Show();
    EXPECT_EQ(culling.mainCamera, Ref<Camera>(walking)) << "a switched-off culler is not taken over";
}

class TrafficPauseTest : public EngineTest {};

TEST_F(TrafficPauseTest, AStoppedCarDrivesOnWhenTheHeroIsHiddenOrRetaggedInItsWay) {
    // Both ways for the hero to stop counting without leaving the volume: out of the scene, or
    // present under another tag.
    for (const bool hide : {true, false}) {
        Object& car = NewObject("car");
        auto& ai = car.Add<traffic::TSTrafficAI>();
        Object& volume = car.AddChild("Sensor");
        volume.Add<BoxCollider>().SetTrigger(true);
        auto& pause = volume.Add<TrafficPauseOnPlayer>();
        pause.AiVehicle = ai;
        Object& hero = NewObject("hero");
        // Tagged before the entry is told, since the sensor is to react to the hero and to nobody
        // else.
        hero.SetTag(tag::player);
        auto& capsule = hero.Add<CapsuleCollider>();
        Frames(1);
        // Told as the physics would tell it.
        struct Listener : TrafficPauseOnPlayer {
            using TrafficPauseOnPlayer::TriggerEntered;
        };
        // Listener's using-declaration opens the method to the test. No exit is told afterwards,
        // so the car can drive on only if the sensor itself keeps looking at who stands in it.
        static_cast<Listener&>(pause).TriggerEntered({.other = hero, .collider = capsule});
        EXPECT_TRUE(ai.IsPaused());
        // One more frame with nothing changed, which rules out a pause that lapses by itself.
        Frames(1);
        EXPECT_TRUE(ai.IsPaused()) << "while the hero stands there";
        if (hide) {
            hero.Hide();
        } else {
            hero.SetTag("CarPlayer");
        }
        Frames(1);
        EXPECT_FALSE(ai.IsPaused()) << (hide ? "hidden" : "retagged");
    }
}

}  // namespace
}  // namespace kestrun::game

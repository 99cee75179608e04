/*
 * Builds small scenes of boxes, balls and meshes and checks what ray, line and sphere casts,
 * overlaps and the static triangle list report about them. Shapes sit at round coordinates, so an
 * expected distance is the shape's centre less half its depth. Many tests change the scene and
 * query again with no frame between, because a query has to bring what it may meet up to date by
 * itself. Calls to Frames or Advance mark where a physics step is wanted as well.
 */
#include "engine/core/fault.h"
#include "engine/physics/queries.h"
#include "physics_fixture.h"

namespace kestrun {
namespace {

class PhysicsQueryTest : public PhysicsTest {};

TEST_F(PhysicsQueryTest, RaysFindTheNearestAndAllInOrder) {
    Floor();
    // The near faces lie at 5 - 0.5 = 4.5, 10 - 1 = 9 and, for the trigger, 2 - 0.5 = 1.5 m along
    // the ray. The trigger comes first, yet the plain ray below must pass through it.
    Box("near", {0, 1, 5}, Vec3{1});
    Box("far", {0, 1, 10}, Vec3{2});
    Box("zone", {0, 1, 2}, Vec3{1}, true);
    const auto hit = Raycast({0, 1, 0}, axis::forward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_THAT(hit->point, IsNear({0, 1, 4.5f}));
    EXPECT_THAT(hit->normal, IsNear(axis::back));

    std::vector<std::string> names;
    // The boxes were made in the order near, far, zone, so the expected list shows sorting by
    // distance, not by creation.
    for (const RaycastHit& each : RaycastAll({0, 1, 0}, axis::forward, 100, everyLayer, Triggers::Include)) {
        names.push_back(each.object->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"zone", "near", "far"}));

    // A linecast takes two end points, but its distance is still in metres: 5 from y = 5 to the
    // floor, not the fraction 0.5.
    const auto down = Linecast({3, 5, 0}, {3, -5, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->object->Name(), "floor");
    EXPECT_NEAR(down->distance, 5, 1e-3f);
    // A range of 4 m ends half a metre short of the near box.
    EXPECT_FALSE(Raycast({0, 1, 0}, axis::forward, 4));
}

TEST_F(PhysicsQueryTest, LayerMasksAndTriggersChooseWhatIsSeen) {
    Box("wall", {0, 0, 5}, Vec3{1}).SetLayer(4);
    Box("zone", {0, 0, 3}, Vec3{1}, true);
    EXPECT_EQ(Raycast({}, axis::forward, 10)->object->Name(), "wall");
    EXPECT_EQ(Raycast({}, axis::forward, 10, everyLayer, Triggers::Include)->object->Name(), "zone");
    // Without layer 4 just the trigger is left, and triggers are ignored unless asked for.
    EXPECT_FALSE(Raycast({}, axis::forward, 10, everyLayer & ~LayerBit(4)));
    EXPECT_EQ(OverlapSphere({0, 0, 5}, 0.1f, LayerBit(4)).size(), 1u);
    EXPECT_TRUE(OverlapSphere({0, 0, 5}, 0.1f, LayerBit(0)).empty());
}

TEST_F(PhysicsQueryTest, CastsIgnoreWhatHoldsTheStartWhileOverlapsFindIt) {
    // The room spans -2 to 2 on each axis, so rays and spheres from the origin start inside it and
    // must go on to the next box.
    Box("room", {}, Vec3{4});
    Box("beyond", {0, 0, 6}, Vec3{1});
    EXPECT_EQ(Raycast({}, axis::forward, 10)->object->Name(), "beyond");
    EXPECT_EQ(SphereCast({}, 0.5f, axis::forward, 10)->object->Name(), "beyond");
    const auto overlapping = OverlapSphere({}, 0.1f);
    ASSERT_EQ(overlapping.size(), 1u);
    EXPECT_EQ(overlapping.front()->Self().Name(), "room");
    // The second argument is half the box's size. It covers z from 2 to 6, touching the room's
    // face at 2 and reaching half a metre into the far box, which starts at 5.5. Read as a full
    // size, 3 to 5, it would meet neither.
    EXPECT_EQ(OverlapBox({0, 0, 4}, Vec3{0.5f, 0.5f, 2}).size(), 2u);
}

TEST_F(PhysicsQueryTest, SphereCastsStopAtTheSurface) {
    Floor();
    const auto hit = SphereCast({0, 5, 0}, 0.5f, axis::down, 10);
    ASSERT_TRUE(hit);
    // The distance is how far the sphere's centre travels: 5 m of height less the 0.5 m radius.
    EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
    EXPECT_THAT(hit->normal, IsNear(axis::up));
}

TEST_F(PhysicsQueryTest, RaysMeetTheTopOfAWideSlabWhereverTheyFallOnIt) {
    // A yard's ground under rays that start just above it, as a height above the ground is measured.
    Box("yard", {0, -0.5f, 0}, {400, 1, 400});
    // The slab's top is at y = 0 and reaches 200 m each way, so the last ray falls 5 m from two
    // edges. The starts are 5 to 10 cm up, which leaves little room for rounding errors that grow
    // with the slab's size.
    for (const Vec3& from : {Vec3{0, 0.07f, 41.8f}, Vec3{-150, 0.05f, 180}, Vec3{120, 0.06f, -90}, Vec3{-37, 0.07f, 5},
                             Vec3{195, 0.1f, 195}}) {
        const std::optional<RaycastHit> hit = Raycast(from, axis::down, 5);
        ASSERT_TRUE(hit) << from.x << ", " << from.z;
        EXPECT_NEAR(hit->point.y, 0, 0.002f) << from.x << ", " << from.z;
    }
}

TEST_F(PhysicsQueryTest, QueriesSeeWhatWasShownOrMovedThisFrame) {
    Object& wall = Box("wall", {0, 0, 5}, Vec3{1});
    Frames(1);
    wall.SetPosition({0, 0, 8});
    // No frame has run since the move. A query on the old place would give 4.5 instead of 8 - 0.5
    // = 7.5.
    EXPECT_NEAR(Raycast({}, axis::forward, 20)->distance, 7.5f, 1e-3f);
    wall.Hide();
    EXPECT_FALSE(Raycast({}, axis::forward, 20));
    wall.Show();
    EXPECT_TRUE(Raycast({}, axis::forward, 20));
    Object& fresh = Box("fresh", {0, 0, 3}, Vec3{1});
    EXPECT_EQ(Raycast({}, axis::forward, 20)->object.Get(), &fresh);
    // Resizing counts as a change too: the box is now 3 m deep, so its face comes forward to 3 -
    // 1.5 = 1.5.
    fresh.Get<BoxCollider>()->SetSize({1, 1, 3});
    EXPECT_NEAR(Raycast({}, axis::forward, 20)->distance, 1.5f, 1e-3f);
}

TEST_F(PhysicsQueryTest, EachQuerySeesTheLatestPlaceOfWhatItMayMeet) {
    // What one query passes by is brought up to date for the next that may meet it, or for the step.
    Rigidbody& car = Ball("car", {0, 0, 5});
    car.SetKinematic(true);
    car.Self().SetLayer(3);
    // The child stays on layer 0 although its parent is on layer 3, so each can be queried alone.
    // Its world z is the car's less 2.
    Object& ahead = car.Self().AddChild("ahead", {0, 0, -2});
    ahead.Add<BoxCollider>().SetTrigger(true);
    Object& wall = Box("wall", {0, 0, 8}, Vec3{1});
    wall.SetLayer(4);
    Frames(1);
    // A miss gives -1, which no expected distance is near, so it fails the check instead of
    // reading an empty result.
    const auto distance = [](LayerMask layers, Triggers triggers = Triggers::Ignore) {
        const auto hit = Raycast({}, axis::forward, 20, layers, triggers);
        return hit ? hit->distance : -1.f;
    };
    car.MovePosition({0, 0, 6});
    wall.SetPosition({0, 0, 9});
    // This ray can meet the wall alone, so the car's move is still waiting when the next line asks
    // for layer 3. Stale places would give 7.5 and 4.5.
    EXPECT_NEAR(distance(LayerBit(4)), 8.5f, 1e-3f);
    EXPECT_NEAR(distance(LayerBit(3)), 5.5f, 1e-3f);
    car.MovePosition({0, 0, 7});
    EXPECT_NEAR(distance(LayerBit(4)), 8.5f, 1e-3f);
    // The trigger rides on the body: it is placed from the body's own pose.
    EXPECT_NEAR(distance(LayerBit(0), Triggers::Include), 4.5f, 1e-3f);
    // A part given to a body while it moves goes with it to where it is now.
    car.MovePosition({0, 0, 5});
    EXPECT_NEAR(distance(LayerBit(4)), 8.5f, 1e-3f);
    Object& bumper = car.Self().AddChild("bumper", {0, 0, -1});
    bumper.SetLayer(5);
    bumper.Add<BoxCollider>().SetSize({2, 0.5f, 0.2f});
    // The bumper is at 5 - 1 = 4 and 0.2 m deep, so its face is at 3.9. Placed from the car's
    // earlier z of 7, it would be at 5.9.
    EXPECT_NEAR(distance(LayerBit(5)), 3.9f, 1e-3f);
    car.MovePosition({0, 0, 4});
    EXPECT_NEAR(distance(LayerBit(4)), 8.5f, 1e-3f);
    // Here the step, not a query, has to take up the waiting move to z = 4.
    Frames(1);
    EXPECT_NEAR(distance(LayerBit(3)), 3.5f, 1e-3f);
    // One that waited and then moved to another layer is up to date for a query of that layer.
    car.MovePosition({0, 0, 6});
    EXPECT_NEAR(distance(LayerBit(4)), 8.5f, 1e-3f);
    car.Self().SetLayer(6);
    EXPECT_NEAR(distance(LayerBit(6)), 5.5f, 1e-3f);
    // What waits goes on waiting while queries that meet only others pass it by, and is in place for one that meets it.
    wall.SetPosition({0, 0, 10});
    EXPECT_NEAR(distance(LayerBit(6)), 5.5f, 1e-3f);
    car.MovePosition({0, 0, 5});
    EXPECT_NEAR(distance(LayerBit(6)), 4.5f, 1e-3f);
    EXPECT_NEAR(distance(LayerBit(4)), 9.5f, 1e-3f);
}

TEST_F(PhysicsQueryTest, HitsOnABodyNameItsPartAndTheBody) {
    Rigidbody& car = Ball("car", {0, 0, 5});
    car.SetKinematic(true);
    Object& bumper = car.Self().AddChild("bumper", {0, 0, -1});
    bumper.SetLayer(6);
    bumper.Add<BoxCollider>().SetSize({2, 0.5f, 0.2f});
    const auto hit = Raycast({}, axis::forward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.Get(), &bumper);
    EXPECT_EQ(hit->body.Get(), &car);
    // Masking out the child's layer lets the ray through to the ball behind it, so layers count
    // per part, not per body.
    EXPECT_EQ(Raycast({}, axis::forward, 10, ~LayerBit(6))->object.Get(), &car.Self());
}

TEST_F(PhysicsQueryTest, ABodyOfOnePartIsHitAsThatPartWhateverItsShape) {
    // A kinematic ramp of two triangles 5 m ahead: a ray names the triangle it meets, which is no part's number.
    auto ramp = std::make_shared<TriangleMesh>();
    ramp->vertices = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
    ramp->indices = {0, 1, 2, 0, 2, 3};
    Object& wall = NewObject("wall", {{0, 0, 5}, {}});
    auto& mesh = wall.Add<MeshCollider>();
    mesh.SetMesh(ramp);
    wall.Add<Rigidbody>().SetKinematic(true);
    // The quad is split along the diagonal from bottom left to top right. The first ray meets the
    // upper left triangle and the second the lower right one, and both must lead to the one
    // collider.
    for (Vec3 from : {Vec3{-1, 1, 0}, Vec3{1, -1, 0}}) {
        const auto hit = Raycast(from, axis::forward, 10);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider.Get(), &mesh);
        EXPECT_NEAR(hit->distance, 5, 1e-3f);
    }
    // A ball moved off its body's middle, then given a second part, and then left alone again.
    Rigidbody& ball = Ball("ball", {0, 0, -5});
    ball.SetKinematic(true);
    auto& sphere = *ball.Self().Get<SphereCollider>();
    const auto distanceBack = [] { return Raycast({}, axis::back, 10)->distance; };
    EXPECT_NEAR(distanceBack(), 4.5f, 1e-3f);
    // The ball's centre moves from z = -5 to -4, so its surface is 3.5 m away. The offset must
    // also be undone later, when the body is back to one centred shape.
    sphere.SetCenter({0, 0, 1});
    EXPECT_NEAR(distanceBack(), 3.5f, 1e-3f);
    Object& rear = ball.Self().AddChild("rear", {0, 0, 2});
    rear.Add<BoxCollider>().SetSize(Vec3{0.2f});
    // The new part's face is at 3 - 0.1 = 2.9 m, in front of the ball at 3.5.
    EXPECT_EQ(Raycast({}, axis::back, 10)->object.Get(), &rear);
    rear.Destroy();
    sphere.SetCenter({});
    Frames(1);
    EXPECT_NEAR(distanceBack(), 4.5f, 1e-3f);
    EXPECT_EQ(Raycast({}, axis::back, 10)->collider.Get(), &sphere);
}

TEST_F(PhysicsQueryTest, StaticGeometryListsWorldTriangles) {
    Floor(10);
    Box("crate", {5, 1, 0}, {2, 2, 2});
    Box("zone", {0, 1, 0}, Vec3{2}, true);
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    Physics::CollectStaticGeometry(everyLayer, vertices, indices);
    // The floor gives 2 triangles and the crate 12, three indices each. The trigger adds none.
    EXPECT_EQ(indices.size(), 3u * (2 + 12));
    Bounds bounds;
    for (uint32_t index : indices) bounds.Include(vertices.at(index));
    // Vertices left in the crate's own space would reach down to y = -1. In world space it stands
    // on the floor and its top is at 2.
    EXPECT_THAT(bounds.min, IsNear({-10, 0, -10}));
    EXPECT_THAT(bounds.max, IsNear({10, 2, 10}));
}

TEST_F(PhysicsQueryTest, BadInputIsAFaultOrACleanRefusal) {
    Floor();
    Rigidbody& ball = Ball("ball", {0, 0.5f, 0});
    ball.AddForce({NAN, 0, 0});
    ball.SetVelocity({0, INFINITY, 0});
    ball.Self().Get<SphereCollider>()->SetRadius(0);
    ball.SetMass(-1);
    EXPECT_FALSE(Raycast({NAN, 0, 0}, axis::forward, 10));
    EXPECT_TRUE(OverlapSphere({}, -1).empty());
    // Six bad calls, six faults: force, velocity, radius, mass, ray and overlap. Taking them also
    // empties the list, so the count further down starts from zero.
    EXPECT_EQ(Faults::Take().size(), 6u);
    Advance(1);
    // The ball still rests at its old radius, so the refused values left its state as it was.
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(IsFinite(ball.Velocity()));

    Object& flat = NewObject("flat");
    // A scale of zero on y leaves the box without thickness. It is refused once, with one fault,
    // and stays out of the world.
    flat.SetLocalScale({1, 0, 1});
    flat.Add<BoxCollider>();
    Frames(1);
    EXPECT_FALSE(flat.Get<BoxCollider>()->IsInWorld());
    EXPECT_EQ(Faults::Take().size(), 1u);
    EXPECT_FALSE(Raycast({0, 5, 0}, axis::down, 10, everyLayer)->object.Get() == &flat);
}

}  // namespace
}  // namespace kestrun

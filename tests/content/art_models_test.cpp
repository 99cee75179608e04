/*
 * Builds the registered models in a running engine and checks their size, triangle budget, parts,
 * colliders and far meshes. Everything turns the three model lists into parameters, and the
 * fixture makes a copy of each by its name. RegisterModels has to run before Templates::Find, and
 * again after a Restart. The tests that follow look at single families: vehicles' moving parts,
 * guns' muzzles, and props that swap an Intact child for a Broken one, which is how poles,
 * hydrants and trees break.
 */
#include "content/art/kit/parts.h"
#include "content/art/models.h"
#include "content/city/far_shapes.h"
#include "engine/physics/colliders.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace kestrun::content::art {
namespace {

enum class Family { Prop, Vehicle, Weapon };

struct Entry {
    std::string name;
    Family family;
    bool standsOnGround = true;
    int mostTriangles = 0;
};

// GoogleTest finds this overload by its argument and prints the name in a failure instead of the
// struct's bytes.
void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name; }

constexpr float groundSlack = 0.06f;  // m that a model may sink into or float above the ground
constexpr float largest = 15;         // m along any axis

// GoogleTest calls this while it registers the tests, before a fixture or its engine exists, so it
// may read the plain lists but not the templates.
std::vector<Entry> Everything() {
    std::vector<Entry> all;
    for (const PropKind& kind : PropKinds()) all.push_back({std::string(kind.name), Family::Prop, true, 1000});
    for (const Model& model : Vehicles())
        all.push_back({std::string(model.name), Family::Vehicle, model.standsOnGround, 2500});
    // Weapons are held at the origin by their grip, so they are let off the ground check.
    for (const Model& model : Weapons()) all.push_back({std::string(model.name), Family::Weapon, false, 600});
    return all;
}

int ShownTriangles(Object& root) {
    int count = 0;
    root.ForTree([&](Object& part) {
        // A part under a hidden parent doesn't count, so a prop's intact and broken forms are each
        // held to the budget alone, never added together.
        if (Ref<MeshRenderer> renderer = part.Get<MeshRenderer>(); renderer && part.IsActiveInScene())
            count += renderer->mesh->TriangleCount();
    });
    return count;
}

/// The triangles of every mesh in the tree whose area is next to nothing, or whose normals are not unit length.
int DegenerateTriangles(Object& root) {
    // Unlike ShownTriangles this goes through hidden parts too, so one call on a fresh prop covers
    // its broken form as well.
    int bad = 0;
    root.ForTree([&](Object& part) {
        const Ref<MeshRenderer> renderer = part.Get<MeshRenderer>();
        if (!renderer) return;
        const Mesh& mesh = *renderer->mesh;
        for (const auto& triangles : mesh.subMeshes) {
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                // The checked access throws on an index past the vertices, which fails the test
                // instead of reading stray memory.
                const Vec3 a = mesh.vertices.at(triangles[i]), b = mesh.vertices.at(triangles[i + 1]),
                           c = mesh.vertices.at(triangles[i + 2]);
                // A normal that is not a number fails the comparison and so counts as bad too.
                const bool unitNormals = std::all_of(&triangles[i], &triangles[i] + 3, [&](uint32_t k) {
                    return std::abs(Length(mesh.normals[k]) - 1) < 1e-3f;
                });
                // Half the cross product's length is the triangle's area. One that is both too
                // thin and badly lit still adds just 1.
                bad += Length(Cross(b - a, c - a)) / 2 < 1e-9f || !unitNormals;
            }
        }
    });
    return bad;
}

Bounds ColliderBox(const BoxCollider& collider) { return Bounds::Around(collider.Center(), collider.Size()); }

/// The models alone: the game wraps some of them in templates of the same name, which are tested with the game.
class ArtModelTest : public EngineTest, public testing::WithParamInterface<Entry> {
protected:
    // The EngineTest base is built first, so the models are registered with a running engine.
    ArtModelTest() { RegisterModels(); }

    Object& Copy() {
        const Template source = Templates::Find(GetParam().name);
        // An ASSERT can't be used here, as it returns without a value and this function must
        // return an object.
        EXPECT_TRUE(source) << GetParam().name << " is not registered";
        Object& copy = Instantiate(source);
        Frames(1);
        return copy;
    }

    void ExpectSaneBox(Object& copy, const char* form) {
        const Bounds bounds = kit::ModelBounds(copy);
        // The ASSERT leaves this helper alone; the calling test goes on with its next line. The
        // form's name tells which of the two calls failed.
        ASSERT_FALSE(bounds.IsEmpty()) << form;
        const Vec3 size = bounds.Size();
        EXPECT_LE(std::max({size.x, size.y, size.z}), largest) << form;
        // The lower limit of 8 cm, with the upper one of 15 m, catches a model built in the wrong
        // unit.
        EXPECT_GE(std::max({size.x, size.y, size.z}), 0.08f) << form;
        if (GetParam().standsOnGround) {
            EXPECT_NEAR(bounds.min.y, 0, groundSlack) << form;
        }
    }
};

TEST_P(ArtModelTest, BuildsAModelOfSaneSizeWithCleanTriangles) {
    Object& copy = Copy();
    EXPECT_EQ(copy.Name(), GetParam().name);
    ExpectSaneBox(copy, "as built");
    // Checked while the broken form is still hidden, which is enough because hidden parts are
    // included.
    EXPECT_EQ(DegenerateTriangles(copy), 0);
    EXPECT_LE(ShownTriangles(copy), GetParam().mostTriangles);
    EXPECT_GT(ShownTriangles(copy), 10);
    // The rest concerns props alone, which have two forms; vehicles and weapons are done here.
    if (GetParam().family != Family::Prop) return;

    // The result needs no check against the end, since the parameter's name came from this same
    // list.
    const auto kind = std::ranges::find(PropKinds(), GetParam().name, &PropKind::name);
    EXPECT_EQ(copy.Tag(), kind->tag);
    Ref<Object> intact = copy.Find("Intact"), broken = copy.Find("Broken");
    ASSERT_TRUE(intact && broken);
    EXPECT_TRUE(intact->IsActive());
    EXPECT_FALSE(broken->IsActive());
    // A mass of 0 marks a prop that is fixed in place and has no body.
    EXPECT_EQ(bool(copy.Get<Rigidbody>()), kind->mass > 0);
    for (Object* form : {intact.Get(), broken.Get()}) {
        const Ref<BoxCollider> collider = form->Get<BoxCollider>();
        ASSERT_TRUE(collider);
        // The box need only meet the model's bounds, grown by 5 cm. This catches a collider left
        // elsewhere, not one that fits badly.
        EXPECT_TRUE(kit::ModelBounds(copy).Grown(0.05f).Overlaps(ColliderBox(*collider)));
    }
    // The swap that the game makes when a prop breaks. The size and budget checks then run again
    // on what is now shown.
    intact->Hide();
    broken->Show();
    ExpectSaneBox(copy, "broken");
    EXPECT_LE(ShownTriangles(copy), GetParam().mostTriangles);
}

// Model names become test names, so they must be unique across all three families and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, ArtModelTest, testing::ValuesIn(Everything()),
                         [](const auto& info) { return info.param.name; });

using ArtPartsTest = EngineTest;

TEST_F(ArtPartsTest, VehiclesHaveTheirMovingPartsAndABodyBox) {
    // The full set for ordinary cars. The taxi and police car below name mainly what they add to
    // it.
    const std::vector<std::string> car = {"Body",          "WheelFrontLeft", "WheelFrontRight",
                                          "WheelRearLeft", "WheelRearRight", "DoorLeft",
                                          "DoorRight",     "DriverSeat",     "Driver"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> parts = {
        {"Hatchback", car},
        {"Sedan", car},
        {"Pickup", car},
        {"SportsCar", car},
        {"Wreck", car},
        {"Taxi", {"TaxiSign", "SteeringWheel"}},
        {"PoliceCar", {"LightBar", "LightRed", "LightBlue", "SteeringWheel"}},
        {"Ambulance", {"LightRed", "LightBlue", "DoorRearLeft", "DoorRearRight", "Driver"}},
        {"Bus", {"DoorRight", "WheelRearLeft", "SteeringWheel", "Driver"}},
        {"Motorbike", {"FrontFork", "WheelFront", "WheelRear", "Handlebar", "Driver"}},
        {"Tank", {"Turret", "Barrel", "Muzzle", "Driver"}},
        {"Helicopter", {"MainRotor", "TailRotor", "Driver"}},
        {"PoliceHelicopter", {"MainRotor", "TailRotor", "Muzzle"}},
        {"Jetpack", {"NozzleLeft", "NozzleRight", "Flame"}}};
    RegisterModels();
    for (const auto& [name, wanted] : parts) {
        Object& copy = Instantiate(Templates::Find(name));
        for (const std::string& part : wanted) EXPECT_TRUE(copy.Find(part)) << name << " lacks " << part;
        const Ref<BoxCollider> box = copy.Get<BoxCollider>();
        ASSERT_TRUE(box) << name;
        // The box is the body's: inside the model, and most of its length and width.
        const Bounds model = kit::ModelBounds(copy), body = ColliderBox(*box);
        // Both corners inside means the whole box is inside, with 5 cm to spare for rounding and
        // trim.
        EXPECT_TRUE(model.Grown(0.05f).Contains(body.min) && model.Grown(0.05f).Contains(body.max)) << name;
        if (name != "Helicopter" && name != "PoliceHelicopter") {
            EXPECT_GT(body.Size().z, model.Size().z * 0.6f) << name;
        }
    }
    // Front wheels sit ahead of the rear ones, and doors at the sides.
    Object& sedan = Instantiate(Templates::Find("Sedan"));
    // The copy stands unturned at the origin, so world positions are the model's own: forward is
    // +z and left is -x.
    EXPECT_GT(sedan.Find("WheelFrontLeft")->Position().z, sedan.Find("WheelRearLeft")->Position().z);
    EXPECT_LT(sedan.Find("WheelFrontLeft")->Position().x, 0);
    EXPECT_LT(sedan.Find("DoorLeft")->Position().x, sedan.Find("DoorRight")->Position().x);
}

TEST_F(ArtPartsTest, GunsPointAlongZFromTheirGrip) {
    RegisterModels();
    for (const Model& model : Weapons()) {
        Object& copy = Instantiate(Templates::Find(model.name));
        const Ref<Object> muzzle = copy.Find("Muzzle");
        ASSERT_TRUE(muzzle) << model.name;
        // A grenade needs a muzzle part too, but has no barrel for it to sit at the end of.
        if (model.name == "Grenade") continue;
        const Bounds bounds = kit::ModelBounds(copy);
        EXPECT_GT(muzzle->LocalPosition().z, 0.1f) << model.name;
        // The muzzle's local position is compared with the whole model's bounds, so it must not
        // sit under a parent that is itself moved or turned.
        EXPECT_NEAR(muzzle->LocalPosition().z, bounds.max.z, 0.05f) << model.name << ": the muzzle is at the front";
        EXPECT_TRUE(bounds.Contains({0, 0, 0})) << model.name << ": the grip is held at the origin";
    }
}

TEST_F(ArtPartsTest, CopiesShareTheirMeshesAndEachEngineMakesItsOwn) {
    RegisterModels();
    const auto meshOf = [](const char* name) {
        return Instantiate(Templates::Find(name)).Find("Intact")->Get<MeshRenderer>()->mesh;
    };
    // This keeps the first mesh alive through the Restart, so a later mesh can't be given the same
    // address and pass for it.
    const auto first = meshOf("Hydrant");
    EXPECT_EQ(first, meshOf("Hydrant"));
    EXPECT_NE(first, meshOf("Bench"));
    Restart();
    RegisterModels();
    EXPECT_NE(first, meshOf("Hydrant"));
}

TEST_F(ArtPartsTest, ABurstHydrantSpoutsAJetOfWater) {
    RegisterModels();
    Object& hydrant = Instantiate(Templates::Find("Hydrant"));
    const Ref<Object> jet = hydrant.Find("WaterJet");
    ASSERT_TRUE(jet);
    // Being under the broken form, the jet stays hidden until the hydrant bursts.
    EXPECT_TRUE(jet->IsWithin(*hydrant.Find("Broken")));
    const auto& mesh = *jet->Get<MeshRenderer>()->mesh;
    // The counts agree only if every triangle of the jet is in the water submesh, so no opaque
    // part is mixed in.
    EXPECT_EQ(mesh.TriangleCount(), int(mesh.subMeshes.at(int(kit::Surface::Water)).size() / 3));
    EXPECT_TRUE(kit::Materials().at(int(kit::Surface::Water))->transparent);
    EXPECT_GT(mesh.LocalBounds().Size().y, 2);
}

TEST_F(ArtPartsTest, APoleThatBreaksLeavesTheCarThatHitItWhereItStood) {
    // A car rests against the pole on each side in turn; as the pole breaks, its wreck must not come up around it.
    RegisterModels();
    // The slab is 1 m thick and centred at -0.5, so its top is the ground at height 0.
    Object& street = NewObject("street", {{0, -0.5f, 0}, {}});
    street.Add<BoxCollider>().SetSize({40, 1, 40});
    for (const char* kind : {"StreetLight", "TrafficLight"}) {
        for (int side = 0; side < 4; ++side) {
            Object& pole = Instantiate(Templates::Find(kind));
            const Quat facing = YawRotation(90.f * static_cast<float>(side));
            // The car's box is 4.2 m long, so its front is 2.35 - 2.1 = 0.25 m from the pole's
            // axis. Half its height is 0.75, which puts its underside on the ground.
            Object& car = NewObject("car", {facing * Vec3{0, 0.75f, -2.35f}, facing});
            car.Add<BoxCollider>().SetSize({1.8f, 1.5f, 4.2f});
            Rigidbody& body = car.Add<Rigidbody>();
            body.SetMass(1200);
            // The car settles first, so that the distance measured below comes from the break
            // alone.
            Advance(0.5f);
            const Vec3 before = car.Position();
            pole.Find("Intact")->Hide();
            pole.Find("Broken")->Show();
            Advance(0.5f);
            // If the broken form's collider appeared inside the car, the physics would push the
            // two apart and move the car further than 5 cm.
            EXPECT_LT(Distance(car.Position(), before), 0.05f) << kind << " from " << 90 * side << " degrees";
            pole.Destroy();
            car.Destroy();
            Frames(1);
        }
    }
}

}  // namespace
TEST_F(ArtPartsTest, FarVehiclesDrawFewerTrianglesInTheSameOutline) {
    RegisterModels();
    for (const std::string name : {"Sedan", "PoliceCar", "Bus", "Ambulance", "Motorbike"}) {
        Object& copy = Instantiate(Templates::Find(name));
        const auto triangles = [&](float distance) {
            int count = 0;
            copy.ForTree([&](Object& part) {
                const Ref<MeshRenderer> renderer = part.Get<MeshRenderer>();
                // No mesh at a distance means that the part isn't drawn there, so it adds nothing.
                if (const Mesh* mesh = renderer ? renderer->MeshAt(distance) : nullptr) count += mesh->TriangleCount();
            });
            return count;
        };
        // From 60 m a vehicle must draw under two thirds of what it draws from 10 m: fewer than
        // 1000 if the near one has 1500.
        EXPECT_LT(triangles(60), triangles(10) * 2 / 3) << name;
        // A far wheel keeps the near one's size, so that nothing jumps as it changes.
        copy.ForTree([&](Object& part) {
            const Ref<MeshRenderer> renderer = part.Get<MeshRenderer>();
            if (!part.Name().starts_with("Wheel") || !renderer) return;
            // Inside the lambda a failed ASSERT skips the rest of this part alone; the walk goes
            // on to the next one.
            ASSERT_EQ(renderer->levels.size(), 1u) << name;
            const Bounds near = renderer->mesh->LocalBounds(), far = renderer->levels[0].mesh->LocalBounds();
            EXPECT_THAT(far.min, IsNear(near.min, 0.02f)) << name << " " << part.Name();
            EXPECT_THAT(far.max, IsNear(near.max, 0.02f)) << name << " " << part.Name();
        });
    }
}

TEST(FarTrees, KeepTheirCrownOverTheLeavesOnAStraightOrALeaningTrunk) {
    for (const PropKind& kind : PropKinds()) {
        // A height of 0 or less marks a prop without leaves.
        if (kind.leavesFrom <= 0) continue;
        SCOPED_TRACE(kind.name);
        const auto tree = kind.intact();
        const auto far = city::FarTree(*tree, kind.leavesFrom);
        ASSERT_TRUE(far);
        const Bounds near = tree->LocalBounds(), stand = far->LocalBounds();
        EXPECT_NEAR(stand.max.y, near.max.y, 0.01f);
        // The far tree's middle may stray half a metre sideways, which leaves room for a leaning
        // trunk drawn more simply.
        EXPECT_NEAR(stand.Center().x, near.Center().x, 0.5f);
        EXPECT_NEAR(stand.Center().z, near.Center().z, 0.5f);
        // Above the trunk's foot, nothing lies lower than the crown's underside.
        float underside = near.max.y;
        for (const Vec3& point : far->vertices) {
            // Points within 1 cm of the ground are the trunk's foot and are skipped; the lowest of
            // the others is where the crown begins.
            if (point.y > 0.01f) underside = std::min(underside, point.y);
        }
        // This also rules out trunk points halfway up: between the foot and the leaves the far
        // tree may have no vertex.
        EXPECT_GE(underside, kind.leavesFrom - 0.01f);
    }
}

TEST_F(ArtPartsTest, ATreesCrownStopsTheViewAloneUntilItIsFelled) {
    RegisterModels();
    Object& ground = NewObject("ground", {{0, -0.5f, 0}, {}});
    ground.Add<BoxCollider>().SetSize({40, 1, 40});
    for (const char* kind : {"TreeRound", "TreeConifer", "TreePalm"}) {
        SCOPED_TRACE(kind);
        Object& tree = Instantiate(Templates::Find(kind));
        const BoxCollider& crown = *tree.Find("Crown")->Get<BoxCollider>();
        const Bounds leaves{crown.Center() - crown.Size() / 2.f, crown.Center() + crown.Size() / 2.f};  // standing at 0
        // The start lies 1 m outside the crown at its middle height. The 0.3 m sideways takes the
        // line past the trunk, which would stop the shot.
        const Vec3 side{leaves.min.x - 1, leaves.Center().y, leaves.Center().z + 0.3f};
        const auto View = [&] {
            // The crown answers only a query that asks for its layer and includes triggers; the
            // plain ray below does neither.
            return SphereCast(side, 0.2f, axis::right, 20, LayerBit(art::crownLayer), Triggers::Include);
        };
        EXPECT_FALSE(Raycast(side, axis::right, 20)) << "a shot passes through the leaves";
        EXPECT_TRUE(View()) << "the camera's check meets them";
        // The ball starts 1 m above the crown and off its centre in both directions, so that it
        // falls through leaves and not onto the trunk.
        Object& ball = NewObject("ball", {{leaves.Center().x + 0.8f, leaves.max.y + 1, leaves.Center().z + 0.8f}, {}});
        ball.Add<SphereCollider>().SetRadius(0.2f);
        ball.Add<Rigidbody>().SetMass(1);
        Advance(3);
        // A ball of radius 0.2 m rests with its centre at 0.2, so anything under 0.5 means that it
        // reached the ground.
        EXPECT_LT(ball.Position().y, 0.5f) << "a body falls through the leaves";
        tree.Find("Intact")->Hide();
        tree.Find("Broken")->Show();
        Frames(1);
        // The view runs along the same line as before, and the crown lay under the intact form, so
        // hiding that must take it away.
        EXPECT_FALSE(View()) << "a felled tree has no crown";
        tree.Destroy();
        ball.Destroy();
        Frames(1);
    }
}

}  // namespace kestrun::content::art

/*
 * Builds the whole city as a scene with a renderer and compares it with the plan. The fixture
 * loads the scene anew for each test and runs a frame first. The tests then question the engine's
 * systems: rays for what is solid, paths for where people can walk, and frame statistics for the
 * cost of drawing. Many expected positions and heights come from CityPlan or shared constants, but
 * the camera views and the bank's measurements are fixed numbers that must be kept in step with
 * the layout.
 */
#include "content/city/city_scene.h"

#include <cstdlib>

#include "content/city/city_lanes.h"
#include "content/city/fountain.h"
#include "content/city/time_of_day.h"
#include "content/game.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image_file.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/test_window.h"

namespace kestrun::city {
namespace {

class CityScene : public EngineTest {
protected:
    // The base class has set up the engine by now, and the renderer is installed before the body
    // loads the scene.
    CityScene() : renderer(engine->Install<Renderer>(TestWindow({1280, 720}))) {
        // The city alone: the game's templates for its props, without the hub and the hero it brings.
        content::RegisterGame();
        Scenes::Add("City", [](Object& root) { BuildCity(root); });
        Scenes::Load("City");
        Frames(1);
    }
    // Ends the engine while the fixture's own members still exist, ahead of the base class's
    // destructor. Nothing may use renderer or camera after this.
    ~CityScene() override { engine.reset(); }

    /// Draws the city from a point looking at another, and keeps the picture where KESTRUN_PICTURES says.
    const RenderStats& Look(Vec3 from, Vec3 at, const char* name) {
        // The camera is made on the first call and moved on later ones, so a test with several
        // views keeps to one camera.
        if (!camera) camera = Instantiate([](Object& root) { root.Add<Camera>(); }).Get<Camera>();
        camera->Self().SetPose({from, LookRotation(at - from)});
        Frames(2);
        if (const char* folder = std::getenv("KESTRUN_PICTURES")) {
            // Pictures are written only when the variable is set, so a normal run leaves no files
            // behind.
            SavePng(renderer.ReadFrame(), std::filesystem::path(folder) / fmt::format("{}.png", name));
        }
        return renderer.Stats();
    }

    Renderer& renderer;
    Ref<Camera> camera;
};

TEST_F(CityScene, HasEveryPlaceAndMarkerByName) {
    const StreetPlan& plan = CityPlan();
    for (const Place& place : plan.places) {
        const Ref<Object> marker = Scenes::Find(place.name);
        // Has to be an ASSERT, as the marker is dereferenced on the next line.
        ASSERT_TRUE(marker) << place.name;
        EXPECT_THAT(marker->Position(), IsNear(place.spot.position, 0.01f));
    }
    EXPECT_EQ(Scenes::FindAllWithTag("Checkpoint").size(), plan.checkpoints.size());
    EXPECT_TRUE(Scenes::Find("PlayerSpawn1"));
    EXPECT_TRUE(Scenes::FindComponent<CityLanes>());
    EXPECT_TRUE(Scenes::Find("HelicopterStand"));
}

TEST_F(CityScene, TheGroundIsSolidWhereThePlanSaysItIs) {
    const StreetPlan& plan = CityPlan();
    std::vector<Vec3> points;
    for (const Place& place : plan.places) points.push_back(place.spot.position);
    for (const Spot& spot : plan.policeSpawns) points.push_back(spot.position);
    // Every seventh pavement point is enough of a sample and keeps the number of rays down.
    for (size_t i = 0; i < plan.pavements.points.size(); i += 7) points.push_back(plan.pavements.points[i]);
    for (Vec3 point : points) {
        if (plan.IsWater(Ground(point))) continue;
        // The ray starts at a height of 2 m and reaches down to -8 m, so a gap in the ground shows
        // as a miss or as a wrong height.
        const auto hit = Raycast(WithY(point, 2), axis::down, 10);
        ASSERT_TRUE(hit) << point.x << ", " << point.z;
        EXPECT_NEAR(hit->point.y, plan.SurfaceHeight(Ground(point)), 0.05f) << point.x << ", " << point.z;
    }
    // Roofs hold up whatever lands on them, and nothing flies out of the world.
    for (Vec3 checkpoint : plan.checkpoints) {
        const auto hit = Raycast(checkpoint, axis::down, 10);
        ASSERT_TRUE(hit);
        EXPECT_LT(checkpoint.y - hit->point.y, 2.5f);
    }
    for (Vec3 out : {axis::right, axis::left, axis::forward, axis::back}) {
        // At 200 m the rays pass over the buildings, which the plan keeps to 80 m, so the first
        // thing they meet is the world's wall. The range is twice the distance expected, so a wall
        // too far out is still found and measured.
        const auto wall = Raycast({0, 200, 0}, out, 2 * StreetPlan::worldHalfSize);
        ASSERT_TRUE(wall);
        EXPECT_NEAR(wall->distance, StreetPlan::worldHalfSize, 1);
    }
}

TEST_F(CityScene, TheBanksColumnsStandInTheWay) {
    // The hero walks and the cameras look into them no more than into its wall behind them.
    const auto& buildings = CityPlan().buildings;
    const auto bank = std::ranges::find(buildings, Style::Bank, &Building::style);
    ASSERT_NE(bank, buildings.end());
    const Vec2 along = RightOf(-bank->front);
    // Starts 1.5 m in front of the door and 12 m to one side, then looks 24 m along the front, to
    // 12 m on the other side. The ray runs parallel to the wall and can hit only what stands
    // before it. A hit at 1.5 m puts the outermost column's face 12 - 1.5 = 10.5 m from the door.
    const Vec2 from = bank->Door() + bank->front * 1.5f - along * 12.f;
    const auto column = Raycast(Lift(from, 1.5f), Lift(along, 0), 24);
    ASSERT_TRUE(column);
    EXPECT_NEAR(column->distance, 1.5f, 0.05f);
}

TEST_F(CityScene, PathsOnFootJoinEveryPlaceOnLand) {
    const NavMesh* mesh = SystemOf<NavigationSystem>().Mesh();
    ASSERT_NE(mesh, nullptr);
    const Vec3 plaza = CityPlan().PlaceNamed("Plaza").spot.position;
    for (const Place& place : CityPlan().places) {
        if (place.name == "Sea") continue;
        const NavPath path = mesh->FindPath(plaza, place.spot.position);
        EXPECT_EQ(path.status, PathStatus::Complete) << place.name;
        // Nobody walks through the walls: the path keeps out of every building.
        for (size_t i = 1; i < path.corners.size(); ++i) {
            // Corners alone would not show a path cutting through a house, so each leg is sampled
            // at 20 points, raised by 1 m to be above the floor.
            for (float t = 0; t < 1; t += 0.05f) {
                EXPECT_EQ(CityPlan().BuildingAt(Lerp(path.corners[i - 1], path.corners[i], t) + Vec3{0, 1, 0}), nullptr)
                    << place.name;
            }
        }
    }
}

TEST_F(CityScene, TheFountainsRimAndPillarStandInTheWayOfWalkersAndItsWaterRuns) {
    const Vec2 middle = CityPlan().plazaSquare.Center();
    const float knee = StreetPlan::kerbHeight + 0.3f;
    // Starts the given distance short of the middle and looks towards it, with a range that ends
    // there. Nothing beyond the centre can be mistaken for the near side.
    const auto across = [&](float from, Vec3 way) { return Raycast(Lift(middle, knee) - way * from, way, from); };
    // The slanting direction tells a round rim from a square one, which would be met at another
    // distance there.
    for (Vec3 way : {axis::right, axis::forward, Normalized(Vec3{1, 0, -1})}) {
        const auto rim = across(fountainRadius + 3, way);
        ASSERT_TRUE(rim);
        EXPECT_NEAR(rim->distance, 3, 0.1f);
        // Starts 1 m inside the rim, so the rim cannot stop the ray. Were the radius 6 and the
        // foot 1, it would start 5 m out and meet the pillar after 4 m.
        const auto pillar = across(fountainRadius - 1, way);
        ASSERT_TRUE(pillar);
        EXPECT_NEAR(pillar->distance, fountainRadius - 1 - fountainFoot, 0.1f);
    }
    // Inside the rim the square's own stone holds whoever wades in.
    const auto floor = Raycast(Lift(middle + Vec2{fountainRadius / 2, 0}, 2), axis::down, 5);
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->point.y, StreetPlan::kerbHeight, 0.02f);

    const NavMesh& mesh = *SystemOf<NavigationSystem>().Mesh();
    // Start and goal lie on opposite sides, so the straight line between them runs through the
    // fountain and the path has to bend round it.
    const NavPath path = mesh.FindPath(Lift(middle - Vec2{0, fountainRadius + 4}, StreetPlan::kerbHeight),
                                       Lift(middle + Vec2{0, fountainRadius + 4}, StreetPlan::kerbHeight));
    ASSERT_EQ(path.status, PathStatus::Complete);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        for (float t = 0; t <= 1; t += 0.05f) {
            // Sampled along the legs, since two corners outside the rim can still have a line
            // across the water between them.
            EXPECT_GT(Distance(Ground(Lerp(path.corners[i - 1], path.corners[i], t)), middle), fountainRadius - 0.1f);
        }
    }

    const Ref<Object> fountain = Scenes::Find("Fountain");
    ASSERT_TRUE(fountain);
    const auto sprays = fountain->GetAllInChildren<ParticleSystem>();
    EXPECT_GT(sprays.size(), 20u);
    for (const Ref<ParticleSystem>& spray : sprays) EXPECT_TRUE(spray->IsPlaying());
}

TEST_F(CityScene, DrawsWithinItsBudgetFromTheStreetAndFromAbove) {
    const Vec3 plaza = CityPlan().PlaceNamed("Plaza").spot.position;
    const Vec3 kerb{-40, 1.7f, -6}, along{20, 5, 40};
    struct View {
        const char* name;
        Vec3 from, at;
        TimeOfDay time;
    };
    const View views[]{
        {"street", kerb, along, TimeOfDay::Day},
        {"skyline", {-330, 90, -330}, plaza, TimeOfDay::Day},
        {"beach", {-170, 3, -340}, {-130, -2, -520}, TimeOfDay::Day},
        {"boulevard", {-273, 1.8f, -310}, {-273, 3, 0}, TimeOfDay::Day},
        {"street-dusk", kerb, along, TimeOfDay::Dusk},
        {"street-night", kerb, along, TimeOfDay::Night},
        {"skyline-night", {-330, 90, -330}, plaza, TimeOfDay::Night},
    };
    for (const View& view : views) {
        // The time has to be set before Look, which draws the frames that are counted. The street
        // and the skyline are seen from the same points by day and by night, so their costs can be
        // compared.
        SetTimeOfDay(view.time);
        const RenderStats& stats = Look(view.from, view.at, view.name);
        EXPECT_LE(stats.triangles, 100'000) << view.name;
        EXPECT_LE(stats.drawCalls, 200) << view.name;
        // Puts the measured figures in the test report even when the view passes.
        RecordProperty(view.name, fmt::format("{} triangles in {} calls", stats.triangles, stats.drawCalls));
    }
}

}  // namespace
}  // namespace kestrun::city

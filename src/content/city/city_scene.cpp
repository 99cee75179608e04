#include "content/city/city_scene.h"

#include "content/city/city_lanes.h"
#include "content/city/city_navigation.h"
#include "content/city/geometry.h"
#include "content/city/time_of_day.h"
#include "engine/physics/colliders.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace kestrun::city {
namespace {

constexpr float farDetailFrom = 260;     // m from a chunk at which it draws its plainer mesh
constexpr float propCullDistance = 170;  // m beyond which street props are not drawn
constexpr float treeCullDistance = 320;  // m
constexpr float lampHeight = 6;          // m; where a street light's lamp hangs, and how far out over the road
constexpr float lampReach = 1.75f;
constexpr float lampPool = 9;  // m across the pool of light under a lamp at night
constexpr uint32_t poolSides = 12;
constexpr float wallThickness = 10;  // m of the invisible walls round the world

void AddChunks(Object& city, const StreetPlan& plan) {
    ChunkGrid grid;
    AddGround(plan, grid);
    AddBuildings(plan, grid);
    const auto& materials = look::Materials();
    std::vector<const TriangleMesh*> solids;
    int index = 0;
    for (Geometry& geometry : grid.All()) {
        Object& chunk = city.AddChild(fmt::format("Chunk{}", index++));
        geometry.near->Refresh();
        geometry.far->Refresh();
        MeshRenderer& renderer = chunk.Add<MeshRenderer>();
        renderer.mesh = geometry.near;
        renderer.materials.assign(materials.begin(), materials.end());
        renderer.levels = {{farDetailFrom, geometry.far}};
        chunk.Add<MeshCollider>().SetMesh(geometry.solid);
        solids.push_back(geometry.solid.get());
    }
    city.Add<CityNavigation>().mesh = BakeCityNavigation(plan, solids);
}

void AddWater(Object& city) {
    Object& water = city.AddChild("Water", {0, StreetPlan::waterLevel, 0});
    MeshRenderer& renderer = water.Add<MeshRenderer>();
    renderer.Set(Mesh::Plane(Vec2(StreetPlan::worldHalfSize * 2 + 200), 8), look::Water());
    renderer.castsShadows = false;
}

/// Four walls that nothing passes, out at sea where the world ends.
void AddWorldEdge(Object& city, const StreetPlan& plan) {
    Object& edge = city.AddChild("WorldEdge");
    const Vec3 size = plan.world.Size(), middle = plan.world.Center();
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float sign = side % 2 ? 1.f : -1.f;
        const Vec3 at = alongX ? Vec3{middle.x, middle.y, sign * (size.z + wallThickness) / 2}
                               : Vec3{sign * (size.x + wallThickness) / 2, middle.y, middle.z};
        Object& wall = edge.AddChild("Wall", at);
        wall.Add<BoxCollider>().SetSize(alongX ? Vec3{size.x + 2 * wallThickness, size.y, wallThickness}
                                               : Vec3{wallThickness, size.y, size.z + 2 * wallThickness});
    }
}

void AddMarkers(Object& root, const StreetPlan& plan) {
    for (const Place& place : plan.places) root.AddChild(place.name, place.spot.position, YawRotation(place.spot.yaw));
    const auto group = [&](const char* name, const std::vector<Spot>& spots, const char* each) {
        Object& parent = root.AddChild(name);
        for (size_t i = 0; i < spots.size(); ++i) {
            parent.AddChild(fmt::format("{}{}", each, i + 1), spots[i].position, YawRotation(spots[i].yaw));
        }
    };
    group("PlayerSpawns", plan.playerSpawns, "PlayerSpawn");
    group("PoliceSpawns", plan.policeSpawns, "PoliceSpawn");
    Object& stands = root.AddChild("VehicleStands");
    for (const Prop& vehicle : plan.vehicles) {
        stands.AddChild(vehicle.kind + "Stand", vehicle.spot.position, YawRotation(vehicle.spot.yaw));
    }
    Object& checkpoints = root.AddChild("Checkpoints");
    for (size_t i = 0; i < plan.checkpoints.size(); ++i) {
        checkpoints.AddChild(fmt::format("Checkpoint{}", i + 1), plan.checkpoints[i]).SetTag("Checkpoint");
    }
    root.AddChild("CityLanes").Add<CityLanes>();
}

void AddProps(Object& root, const StreetPlan& plan) {
    Object& props = root.AddChild("Props");
    std::map<std::string, Template> found;
    for (const Prop& prop : plan.props) {
        auto [slot, isNew] = found.try_emplace(prop.kind);
        if (isNew) slot->second = Templates::Find(prop.kind);
        if (!slot->second) continue;
        Object& made = Instantiate(slot->second, {prop.spot.position, YawRotation(prop.spot.yaw)}, props);
        const bool tree = prop.kind.starts_with("Tree");
        for (const Ref<MeshRenderer>& renderer : made.GetAllInChildren<MeshRenderer>()) {
            renderer->cullDistance = tree ? treeCullDistance : propCullDistance;
        }
    }
}

/// Pools of warm light on the pavement under each street light, and the glow about its lamp.
void AddNightLights(Object& root, const StreetPlan& plan) {
    auto mesh = Mesh::Make();
    for (const Prop& prop : plan.props) {
        if (prop.kind != "StreetLight") continue;
        const Vec3 lamp = prop.spot.position + Heading(prop.spot.yaw) * lampReach;
        // A disc that fades out towards its rim.
        const Vec3 ground = lamp + Vec3{0, 0.06f, 0};
        const uint32_t middle = mesh->AddVertex(ground, axis::up, look::lampGlow.WithAlpha(0.5f));
        for (uint32_t i = 0; i < poolSides; ++i) {
            const Vec3 rim = ground + Heading(360.f * static_cast<float>(i) / poolSides) * (lampPool / 2);
            mesh->AddVertex(rim, axis::up, look::lampGlow.WithAlpha(0));
        }
        for (uint32_t i = 0; i < poolSides; ++i)
            mesh->AddTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % poolSides);
        const uint32_t first = static_cast<uint32_t>(mesh->vertices.size());
        for (Vec3 corner :
             {Vec3{-0.3f, 0, -0.45f}, Vec3{0.3f, 0, -0.45f}, Vec3{0.3f, 0, 0.45f}, Vec3{-0.3f, 0, 0.45f}}) {
            mesh->AddVertex(lamp + Vec3{0, lampHeight - 0.03f, 0} + YawRotation(prop.spot.yaw) * corner, axis::down,
                            look::lampGlow);
        }
        mesh->AddQuad(first, first + 1, first + 2, first + 3);
    }
    mesh->Refresh();
    Object& lights = root.AddChild(nightLights);
    auto material = Material::Make({}, ShaderKind::Unlit);
    material->transparent = true;
    material->castsShadows = false;
    material->emission = look::lampGlow.Shaded(0.5f);
    MeshRenderer& renderer = lights.Add<MeshRenderer>();
    renderer.Set(mesh, material);
    renderer.castsShadows = false;
}

}  // namespace

void BuildCity(Object& root) {
    const StreetPlan& plan = CityPlan();
    Object& city = root.AddChild("City");
    AddChunks(city, plan);
    AddWater(city);
    AddWorldEdge(city, plan);
    Object& sun = root.AddChild("Sun");
    sun.Add<Light>();
    sun.Add<DaylightKeeper>();
    AddMarkers(root, plan);
    AddProps(root, plan);
    AddNightLights(root, plan);
}

}  // namespace kestrun::city

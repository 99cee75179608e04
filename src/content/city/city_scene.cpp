#include "content/city/city_scene.h"

#include "content/art/models.h"
#include "content/city/city_lanes.h"
#include "content/city/city_navigation.h"
#include "content/city/far_shapes.h"
#include "content/city/fountain.h"
#include "content/city/geometry.h"
#include "content/city/sea.h"
#include "content/city/time_of_day.h"
#include "engine/physics/colliders.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace kestrun::city {
namespace {

constexpr float farDetailFrom = 260;  // m from a chunk at which it draws its plainer mesh
/// m beyond which a kind of prop is not drawn, and beyond which it casts no shadow (0 as far as the shadow reaches):
/// the bigger the thing, the farther; trees go farthest. A small thing's shadow is lost in the distance.
struct Reach {
    std::string_view kind;
    float cullDistance;
    float shadowDistance;
};
constexpr std::array<Reach, 8> propReaches{{{"Tree", 260, 0},
                                            {"StreetLight", 140, 40},
                                            {"TrafficLight", 110, 40},
                                            {"Billboard", 220, 0},
                                            {"Umbrella", 120, 30},
                                            {"Wire_Fence", 120, 30},
                                            {"Fence", 70, 30},
                                            {"", 80, 25}}};  // hydrants, bins, benches and the rest
constexpr float lampHeight = 6;  // m; where a street light's lamp hangs, and how far out over the road
constexpr float lampReach = 1.75f;
constexpr float lampPool = 12;  // m across the pool of light under a lamp at night
constexpr uint32_t poolSides = 8;
constexpr float poolChunk = 96;          // m along each side of the squares that gather the pools
constexpr float poolCullDistance = 220;  // m
constexpr float farTreeFrom = 45;        // m from which a tree is drawn as its plain stand-in
constexpr float wallThickness = 10;      // m of the invisible walls round the world

void AddChunks(Object& city, const StreetPlan& plan) {
    // The ground only takes shadows, so it is kept apart from the buildings, which cast them too.
    ChunkGrid ground, buildings;
    AddGround(plan, ground);
    AddBuildings(plan, buildings);
    const auto& materials = look::Materials();
    std::vector<const TriangleMesh*> solids;
    int index = 0;
    for (ChunkGrid* grid : {&ground, &buildings}) {
        for (Geometry& geometry : grid->All()) {
            if (geometry.near->vertices.empty() && geometry.solid->indices.empty()) continue;
            Object& chunk = city.AddChild(fmt::format("Chunk{}", index++));
            geometry.near->Refresh();
            geometry.far->Refresh();
            MeshRenderer& renderer = chunk.Add<MeshRenderer>();
            renderer.mesh = geometry.near;
            renderer.materials.assign(materials.begin(), materials.end());
            renderer.levels = {{farDetailFrom, geometry.far}};
            renderer.castsShadows = grid == &buildings;
            chunk.Add<MeshCollider>().SetMesh(geometry.solid);
            solids.push_back(geometry.solid.get());
        }
    }
    city.Add<CityNavigation>().mesh = BakeCityNavigation(plan, solids);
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

/// m above the ground where the leaves of a kind of tree begin.
float LeavesFrom(std::string_view kind) {
    const auto& kinds = content::art::PropKinds();
    const auto found = std::ranges::find(kinds, kind, &content::art::PropKind::name);
    return found != kinds.end() ? found->leavesFrom : 0;
}

void AddProps(Object& root, const StreetPlan& plan) {
    Object& props = root.AddChild("Props");
    std::map<std::string, Template> found;
    std::map<const Mesh*, std::shared_ptr<Mesh>> farTrees;
    for (const Prop& prop : plan.props) {
        auto [slot, isNew] = found.try_emplace(prop.kind);
        if (isNew) slot->second = Templates::Find(prop.kind);
        if (!slot->second) continue;
        Object& made = Instantiate(slot->second, {prop.spot.position, YawRotation(prop.spot.yaw)}, props);
        const bool tree = prop.kind.starts_with("Tree");
        const Reach& reach =
            *std::ranges::find_if(propReaches, [&](const Reach& each) { return prop.kind.starts_with(each.kind); });
        for (const Ref<MeshRenderer>& renderer : made.GetAllInChildren<MeshRenderer>()) {
            renderer->cullDistance = reach.cullDistance;
            renderer->shadowDistance = reach.shadowDistance;
            if (!tree || !renderer->mesh) continue;
            auto [far, first] = farTrees.try_emplace(renderer->mesh.get());
            if (first) far->second = FarTree(*renderer->mesh, LeavesFrom(prop.kind));
            if (far->second) renderer->levels = {{farTreeFrom, far->second}};
        }
    }
}

/// Pools of warm light on the pavement under each street light, and the glow about its lamp, gathered by chunk so
/// that only those near enough to see are drawn.
void AddNightLights(Object& root, const StreetPlan& plan) {
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> chunks;
    for (const Prop& prop : plan.props) {
        if (prop.kind != "StreetLight") continue;
        const Vec3 lamp = prop.spot.position + Heading(prop.spot.yaw) * lampReach;
        auto& mesh = chunks[{static_cast<int>(std::floor(lamp.x / poolChunk)),
                             static_cast<int>(std::floor(lamp.z / poolChunk))}];
        if (!mesh) mesh = Mesh::Make();
        // A disc bright under the lamp, whose light falls away faster than it would along a straight line.
        const Vec3 ground = lamp + Vec3{0, 0.06f, 0};
        const uint32_t middle = mesh->AddVertex(ground, axis::up, look::lampGlow.WithAlpha(0.9f));
        for (const auto& [reach, alpha] : {std::pair{0.45f, 0.6f}, std::pair{1.f, 0.f}}) {
            for (uint32_t i = 0; i < poolSides; ++i) {
                const Vec3 rim = ground + Heading(360.f * static_cast<float>(i) / poolSides) * (lampPool / 2 * reach);
                mesh->AddVertex(rim, axis::up, look::lampGlow.WithAlpha(alpha));
            }
        }
        const uint32_t inner = middle + 1, outer = inner + poolSides;
        for (uint32_t i = 0; i < poolSides; ++i) {
            const uint32_t next = (i + 1) % poolSides;
            mesh->AddTriangle(middle, inner + i, inner + next);
            mesh->AddQuad(inner + i, outer + i, outer + next, inner + next);
        }
        const uint32_t first = static_cast<uint32_t>(mesh->vertices.size());
        for (Vec3 corner :
             {Vec3{-0.3f, 0, -0.45f}, Vec3{0.3f, 0, -0.45f}, Vec3{0.3f, 0, 0.45f}, Vec3{-0.3f, 0, 0.45f}}) {
            mesh->AddVertex(lamp + Vec3{0, lampHeight - 0.03f, 0} + YawRotation(prop.spot.yaw) * corner, axis::down,
                            look::lampGlow);
        }
        mesh->AddQuad(first, first + 1, first + 2, first + 3);
    }
    Object& lights = root.AddChild(nightLights);
    auto material = Material::Make({}, ShaderKind::Unlit);
    material->transparent = true;
    material->castsShadows = false;
    material->emission = look::lampGlow.Shaded(0.5f);
    for (auto& [cell, mesh] : chunks) {
        mesh->Refresh();
        MeshRenderer& renderer =
            lights.AddChild(fmt::format("Pools{}_{}", cell.first, cell.second)).Add<MeshRenderer>();
        renderer.Set(mesh, material);
        renderer.castsShadows = false;
        renderer.cullDistance = poolCullDistance;
    }
}

}  // namespace

void AddWorldEdge(Object& parent, const Bounds& world) {
    Object& edge = parent.AddChild("WorldEdge");
    const Vec3 size = world.Size(), middle = world.Center();
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float sign = side % 2 ? 1.f : -1.f;
        const Vec3 at = alongX ? Vec3{middle.x, middle.y, middle.z + sign * (size.z + wallThickness) / 2}
                               : Vec3{middle.x + sign * (size.x + wallThickness) / 2, middle.y, middle.z};
        Object& wall = edge.AddChild("Wall", at);
        wall.Add<BoxCollider>().SetSize(alongX ? Vec3{size.x + 2 * wallThickness, size.y, wallThickness}
                                               : Vec3{wallThickness, size.y, size.z + 2 * wallThickness});
    }
}

void BuildCity(Object& root) {
    const StreetPlan& plan = CityPlan();
    Object& city = root.AddChild("City");
    AddChunks(city, plan);
    AddSea(city);
    AddWorldEdge(city, plan.world);
    AddFountain(city, Lift(plan.plazaSquare.Center(), StreetPlan::kerbHeight));
    Object& sun = root.AddChild("Sun");
    sun.Add<Light>();
    sun.Add<DaylightKeeper>();
    AddMarkers(root, plan);
    AddProps(root, plan);
    AddNightLights(root, plan);
}

}  // namespace kestrun::city

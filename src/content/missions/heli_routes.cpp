/*
 * Turns planned loops into scene objects: for each route a hidden chain of trigger spheres, and
 * apart from the chains a start sphere that refers to its route. A chooser on the mission root
 * gets those start points, their layer and a search radius. The city entry point builds the routes
 * first, then the screens that need them, and last fits out one helicopter from the hub's pool,
 * whose enter and exit events call its mission component.
 */
#include "content/missions/heli_routes.h"

#include <cmath>
#include <string>

#include "content/art/kit/modelling.h"
#include "content/art/palette.h"
#include "content/hud/style/icons.h"
#include "content/missions/heli_routes_hud.h"
#include "engine/physics/colliders.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/heli_mission_player.h"
#include "game/missions/heli_mission_routes.h"
#include "game/missions/indicator_spawners.h"
#include "game/missions/large_map.h"
#include "game/missions/large_map_icons.h"
#include "game/missions/mission_controller.h"
#include "game/vehicles/jet_drive_source.h"
#include "kits/minimap/minimap_item.h"

namespace kestrun::content::missions {
namespace {

using namespace art;

constexpr float ringRadius = 7;         // m: wide enough to fly through without the rotor touching
constexpr float ringThickness = 0.45f;  // m
constexpr int ringSides = 28;
// Two metres more than the ring's own radius of 7, so a pass that clips or just misses the rim
// still counts.
constexpr float passRadius = 9;   // m about a checkpoint's middle that counts as flying through it
constexpr float startRadius = 3;  // m of a start point's sphere
constexpr const char* passEffect = "SpeedLines";

// Rods laid end to end make the circle: 28 chords of about 1.57 m, the last ending at 360 degrees,
// where the first began. The ring stands in the XY plane, so its hole opens along Z, the axis that
// AddCheckpoint turns towards the next point.
std::shared_ptr<Mesh> Ring() {
    Sculpt s;
    s.Paint(palette::sky, Surface::Glow);
    for (int i = 0; i < ringSides; ++i) {
        const auto at = [](int k) {
            const float angle = glm::radians(360.f * k / ringSides);
            return Vec3{std::cos(angle), std::sin(angle), 0} * ringRadius;
        };
        s.Rod(at(i), at(i + 1), ringThickness, 8);
    }
    return s.Finish();
}

/// Each checkpoint faces the next, so that the ring on it is flown straight through.
Object& AddCheckpoint(Object& route, const HeliRoute& plan, size_t i) {
    // The index wraps, so on a route of four points the last, i = 3, faces point 0. A route needs
    // at least two distinct points, since a lone one would leave LookRotation a zero vector.
    const Vec3 at = plan.points[i], next = plan.points[(i + 1) % plan.points.size()];
    Object& point = route.AddChild("Checkpoint" + std::to_string(i + 1), at, LookRotation(next - at));
    point.SetTag(game::HelicopterPlayer::checkpointTag);
    auto& pass = point.Add<SphereCollider>();
    pass.SetRadius(passRadius);
    pass.SetTrigger(true);
    return point;
}

// The start sphere hangs under `points` and not under its route, so hiding the route leaves it
// alone. `marker` is shared: each route's controller refers to the same ring.
void AddRoute(Object& points, Object& routes, Object& marker, const HeliRoute& plan) {
    Object& route = routes.AddChild(plan.name);
    auto& checkpoints = route.Add<game::CheckpointController>();
    checkpoints.checkpoint = marker;
    for (size_t i = 0; i < plan.points.size(); ++i) checkpoints.positions.push_back(AddCheckpoint(route, plan, i));
    route.Hide();
    Object& start = points.AddChild(plan.name + "Start", plan.start);
    start.SetLayer(heliStartLayer);
    auto& sphere = start.Add<SphereCollider>();
    sphere.SetRadius(startRadius);
    sphere.SetTrigger(true);
    start.Add<game::EnableHeliMission>().HeliMission = route;
}

/// The city's helicopter, which waits at its stand and is brought back there, flies the series.
void DressHelicopter(const game::GameplayController& hub) {
    if (!hub.heliPool) return;
    for (Object* vehicle : hub.heliPool->Children()) {
        const Ref<game::JetDriveSource> source = vehicle->Get<game::JetDriveSource>();
        // A jetpack can carry the same drive component, so the flag tells them apart. The first
        // vehicle that passes gets the whole setup, and the return below ends the search.
        if (!source || source->isJetPack) continue;
        auto& heli = vehicle->Add<game::HelicopterPlayer>();
        if (const Template effect = Templates::Find(passEffect)) {
            heli.Effect = InstantiateUnder(effect, *vehicle);
            heli.Effect->Hide();
        }
        source->IsEnterHelicopterEvent = true;
        source->EnterHelicopterEvent.Add(heli, &game::HelicopterPlayer::StartMission);
        source->ExitHelicopterEvent.Add(heli, &game::HelicopterPlayer::OnLeaveHelicopterDuringMission);
        Object& icon = vehicle->AddChild("HelicopterIcon");
        source->heliIcon = icon;
        auto& item = icon.Add<minimap::MinimapItem>();
        item.icon = hud::IconTexture(hud::Icon::Fly);
        item.color = palette::sky;
        item.size = Vec2{30};
        item.largeMapSize = Vec2{52};
        item.order = 2;
        icon.Add<game::HighlightIcon>().IsDefaulRott = true;
        auto& popup = icon.Add<game::IconsPopup>();
        popup.Icon_type = game::DecideIconType::IconType::HeliIcon;
        popup.sb = "Helicopter Missions";
        return;
    }
}

}  // namespace

Object& AddHelicopterRoutes(Object& root, const std::vector<HeliRoute>& routes) {
    Object& mission = root.AddChild("HelicopterMission");
    mission.Add<game::MissionController>();
    auto& chooser = mission.Add<game::DecideHelicopterMissions>();
    chooser.radius = heliSearchRadius;
    // The mask holds one bit, for the layer that AddRoute puts the start points on.
    chooser.ignoreMask = LayerBit(heliStartLayer);

    Object& all = root.AddChild("HelicopterRoutes");
    Object& points = all.AddChild("MissionPoints");
    chooser.MissionPoints = points;
    Object& marker = kit::AddPart(all, "RouteCheckpoint", kit::Shared(&Ring));
    marker.Add<game::HelicopterScreenIndicater>();
    marker.Hide();
    for (const HeliRoute& route : routes) AddRoute(points, all, marker, route);
    // Their common parent stays shown; the start points, the ring and each route are hidden one by
    // one, so that one can be shown without the others.
    points.Hide();
    mission.Hide();
    return mission;
}

void AddHelicopterMissions(game::GameplayController& hub, Object& root) {
    const Ref<Object> managerObject = root.Find("MissionManager");
    const Ref<game::MissionManager> manager =
        managerObject ? managerObject->Get<game::MissionManager>() : Ref<game::MissionManager>();
    const Ref<Object> hudRoot = root.Find("Hud");
    // Checked before anything is built: without a manager or a HUD the city gets no routes and its
    // helicopter stays as it was.
    if (!manager || !hudRoot) return;
    manager->HelicopterMission = AddHelicopterRoutes(root, HeliRoutes(city::CityPlan()));
    // AddHelicopterRoutes returns only the mission root, so the routes beside it are found by
    // name, and only after that call.
    if (const Ref<Object> routes = root.Find("HelicopterRoutes")) AddRouteScreens(*manager, root, *hudRoot, *routes);
    DressHelicopter(hub);
}

}  // namespace kestrun::content::missions

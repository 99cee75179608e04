#include "content/scenes/gameplay_hub.h"

#include <string>

#include "content/hud/beacon_look.h"
#include "content/hud/combat_hud.h"
#include "content/hud/flight_hud.h"
#include "content/hud/hud.h"
#include "content/hud/indicator_look.h"
#include "content/missions/ambulance_taxi_missions.h"
#include "content/missions/missions.h"
#include "content/scenes/city_sounds.h"
#include "content/scenes/hero_flight.h"
#include "content/templates/people.h"
#include "content/templates/props.h"
#include "content/templates/vehicles.h"
#include "content/templates/weapons_rockets.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/indicator_spawners.h"
#include "kits/walker/camera_controller.h"

namespace kestrun::content::scenes {
namespace {

using game::GameplayController;

constexpr const char* spawnPoints = "PlayerSpawns";
constexpr const char* checkpoints = "Checkpoints";
constexpr const char* taxiStand = "TaxiStand";
constexpr float followPitch = 12;  // degrees down that the walking view starts at
constexpr const char* hydrantJet = "HydrantJet";

/// One broken copy of each kind, under the hub's pool of them.
void AddBrokenProps(GameplayController& hub, Object& pool) {
    using templates::AddBrokenCopy;
    hub.streetLightPool = pool;
    Object& hydrant = AddBrokenCopy("Hydrant", pool);
    InstantiateUnder(Templates::Find(hydrantJet), hydrant);
    hub.hydrantWaterStream = hydrant;
    hub.BreakableStreetLight = AddBrokenCopy("StreetLight", pool);
    hub.BreakableTrafficLight = AddBrokenCopy("TrafficLight", pool);
    hub.BreakableBench = AddBrokenCopy("Bench", pool);
    hub.BreakableBillboard_1 = AddBrokenCopy("Billboard1", pool);
    hub.BreakableBillboard_2 = AddBrokenCopy("Billboard2", pool);
    hub.BreakableBillboard_6 = AddBrokenCopy("Billboard6", pool);
    const std::pair<Ref<Object> GameplayController::*, const char*> typed[] = {
        {&GameplayController::ATM, "ATM"},
        {&GameplayController::BBQ, "BBQ"},
        {&GameplayController::Payphone, "Payphone"},
        {&GameplayController::Plastic_Barrel, "Plastic_Barrel"},
        {&GameplayController::Sunbed, "Sunbed"},
        {&GameplayController::Table1, "Table1"},
        {&GameplayController::Table3, "Table3"},
        {&GameplayController::Trashbox2, "Trashbox2"},
        {&GameplayController::Trashcan2, "Trashcan2"},
        {&GameplayController::TrashCan4, "TrashCan4"},
        {&GameplayController::Umbrella, "Umbrella"},
        {&GameplayController::Fence_1, "Fence_1"},
        {&GameplayController::Fence_4, "Fence_4"},
        {&GameplayController::GrassBox, "GrassBox"},
        {&GameplayController::RoadBlock_Type1, "RoadBlock_Type1"},
        {&GameplayController::Wire_Fence_Type1, "Wire_Fence_Type1"},
        {&GameplayController::Wire_Fence_Type2, "Wire_Fence_Type2"},
        {&GameplayController::Wire_Fence_Type3, "Wire_Fence_Type3"},
    };
    for (const auto& [member, kind] : typed) hub.*member = AddBrokenCopy(kind, pool);
}

void AddPlayerCamera(GameplayController& hub, Object& root) {
    Object& view = root.AddChild("PlayerCamera");
    hub.playerCamera = view;
    hub.Camera_Player = view.Add<Camera>();
    view.Add<AudioListener>();
    auto& follow = view.Add<walker::CameraController>();
    // Back and up enough that the hero stands whole below the cross-hair, with the street ahead in view.
    follow.viewOffset = {0.55f, 0.4f, -4.2f};
    follow.anchorOffset = {0, 1.5f, 0};
    follow.SetYawPitch(0, followPitch);
    hub.cameraController = follow;
}

void AddPools(GameplayController& hub, Object& pools) {
    hub.playerCarPool = pools.AddChild("PlayerCarPool");
    hub.heliPool = pools.AddChild("HeliPool");
    hub.CheatsPool = pools.AddChild("CheatsPool");
    templates::AddRocketPools(hub, pools);
}

}  // namespace

void AddGameplayHub(Object& root) {
    Object& hubObject = root.AddChild("GameplayController");
    auto& hub = hubObject.Add<GameplayController>();
    if (const Ref<Object> spawns = root.Find(spawnPoints)) {
        for (Object* point : spawns->Children()) hub.playerSpawnPointList.push_back(*point);
    }
    AddPlayerCamera(hub, root);
    hud::AddHud(hub, root);
    AddPools(hub, hubObject);
    AddBrokenProps(hub, hubObject.AddChild("BrokenProps"));
    AddCitySounds(root, hub);
    AddHeroFlight(hub, root);
    hud::AddCombat(hub, hubObject);
    // After the fighting buttons, which take their places among the action buttons first.
    hud::AddRollButton(hub);
    templates::AddCityVehicles(hub, root);
    templates::AddCityPeople(hub, root);
    hud::AddIndicatorLooks(hub);
    if (const Ref<Object> points = root.Find(checkpoints)) hud::AddCheckpointBeacons(*points);
    // The taxi missions begin at the taxi's stand.
    if (const Ref<Object> stand = root.Find(taxiStand)) stand->Add<game::TaxiScreenIndicater>();
    missions::AddMissions(hub, root);
    missions::AddAmbulanceAndTaxiMissions(hub, root);
}

}  // namespace kestrun::content::scenes

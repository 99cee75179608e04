#include "content/scenes/gameplay_hub.h"

#include <string>

#include "content/art/models.h"
#include "content/cast/cast.h"
#include "content/hud/beacon_look.h"
#include "content/hud/combat_hud.h"
#include "content/hud/flight_hud.h"
#include "content/hud/hud.h"
#include "content/hud/indicator_look.h"
#include "content/hud/large_map.h"
#include "content/menus/skins.h"
#include "content/menus/weapon_store.h"
#include "content/menus/wheel_button.h"
#include "content/missions/ambulance_taxi_missions.h"
#include "content/missions/heli_routes.h"
#include "content/missions/intro_mission.h"
#include "content/missions/missions.h"
#include "content/missions/stunts.h"
#include "content/scenes/city_opening.h"
#include "content/scenes/city_sounds.h"
#include "content/scenes/hero_flight.h"
#include "content/templates/hero.h"
#include "content/templates/people.h"
#include "content/templates/police.h"
#include "content/templates/props.h"
#include "content/templates/vehicles.h"
#include "content/templates/weapons_rockets.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/ads/reward_dispatch.h"
#include "game/core/coins_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/frontend/intro_cut_scene.h"
#include "game/frontend/weapon_selection.h"
#include "game/hero/ammo_store.h"
#include "game/hero/grenades.h"
#include "game/hero/stamina.h"
#include "game/missions/mission_passed_popup.h"
#include "game/missions/pausing_popups.h"
#include "game/missions/small_dialogs.h"
#include "kits/drone/teleport_effect.h"
#include "kits/walker/camera_controller.h"

namespace kestrun::content::scenes {
namespace {

using game::GameplayController;

constexpr const char* spawnPoints = "PlayerSpawns";
constexpr const char* checkpoints = "Checkpoints";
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

void AddPools(GameplayController& hub, Object& pools) {
    hub.playerCarPool = pools.AddChild("PlayerCarPool");
    hub.heliPool = pools.AddChild("HeliPool");
    hub.CheatsPool = pools.AddChild("CheatsPool");
    templates::AddRocketPools(hub, pools);
}

/// The city's copy of the weapon store behind `Weapons` and the wheel behind `Spin`.
void AddStores(GameplayController& hub, Object& root) {
    Object& hud = *hub.canvasGroup;
    const Ref<game::Coins_Manager> coins = hud.GetInChildren<game::Coins_Manager>();
    // The store's popup lies over the button.
    menus::AddWheelButton(hub, root, hud);
    menus::AddCityWeaponStore(hub, root, hud, coins);
    hud.Find("Weapons")->Get<ui::Button>()->onClick.Add(hub, &GameplayController::EableWeaponSelectionScreen);
}

/// The city's one reward dispatcher, which knows every grant: it comes once their owners stand.
void AddRewardDispatch(GameplayController& hub, Object& hubObject) {
    Object& hud = *hub.canvasGroup;
    auto& rewards = hubObject.Add<game::GameplayRewardedHandler>();
    rewards.staminaDialog = hud.GetInChildren<game::StaminaDialog>();
    rewards.superPowersRewardedHandler = hub.PowersRewardedHandler;
    rewards.grenadeEquipAndFire = hubObject.Get<game::GrenadeEquipAndFire>();
    rewards.coinsManager = hud.GetInChildren<game::Coins_Manager>();
    rewards.weaponSelection = Scenes::FindComponent<game::WeaponSelection>();
    rewards.ammoController = hud.GetInChildren<game::AmmoController>();
    if (hub.deadDialog) rewards.deadPopup = hub.deadDialog->Get<game::DeadPopup>();
    if (hub.outOfTimeDialog) rewards.outOfTimePopup = hub.outOfTimeDialog->Get<game::OutOfTimePopup>();
    if (hub.missionCompleteDialog)
        rewards.missionPassedPopup = hub.missionCompleteDialog->Get<game::MissionPassedPopup>();
    rewards.cheatsSystem = Scenes::FindComponent<game::MyCheatsSystem>();
}

}  // namespace

void AddPlayerCamera(GameplayController& hub, Object& root) {
    Object& view = root.AddChild("PlayerCamera");
    hub.playerCamera = view;
    hub.Camera_Player = view.Add<Camera>();
    view.Add<AudioListener>();
    view.Add<drone::TeleportEffect>();
    auto& follow = view.Add<walker::CameraController>();
    // Back and up enough that the hero stands whole below the cross-hair, with the street ahead in view.
    follow.viewOffset = {0.55f, 0.4f, -4.2f};
    follow.anchorOffset = hub.angle1 = templates::viewAnchor;
    follow.SetYawPitch(0, followPitch);
    follow.obstructionLayers = everyLayer & ~templates::peopleLayers;
    follow.screenLayers = LayerBit(art::crownLayer);
    hub.cameraController = follow;
    // Streaks rush past the edges of the view while the hero runs at super speed.
    if (const Template lines = Templates::Find("SprintLines")) {
        Object& nitro = InstantiateUnder(lines, view);
        nitro.SetName("NitroEffect");
        nitro.Hide();
        hub.NitroEffectPlayerCam = nitro;
    }
}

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
    templates::AddCityPolice(hub, root);
    templates::AddCityPeople(hub, root);
    hud::AddIndicatorLooks(hub);
    if (const Ref<Object> points = root.Find(checkpoints)) {
        hud::AddCheckpointBeacons(*points);
        missions::AddStunts(*points, *hub.canvasGroup);
    }
    // Each hero wears the skin chosen for it in the menu.
    for (int hero = 0; hero < cast::heroCount; ++hero) menus::AddSkinSwitcher(hubObject, hero);
    AddStores(hub, root);
    missions::AddMissions(hub, root);
    missions::AddAmbulanceAndTaxiMissions(hub, root);
    missions::AddHelicopterMissions(hub, root);
    hud::AddLargeMap(hub, root);
    AddRewardDispatch(hub, hubObject);
    // The dialogs lie over every control of the HUD, those made after them too, and the fighting offers, which pause
    // the game, over them all: a button left in reach would open what waits for game time that no longer passes.
    for (const char* dialogs : {hud::respawnDialog, hud::combatPopups}) {
        if (const Ref<Object> over = hub.canvasGroup->Find(dialogs)) {
            over->SetSiblingIndex(int(hub.canvasGroup->Children().size()) - 1);
        }
    }
    AddCityOpening(hub, root);
    // The intro mission waits for the opening to reach the start of play.
    const Ref<Object> intro = root.Find(missions::introHolder);
    const Ref<Object> opening = root.Find("CutSceneManager");
    if (intro && opening) opening->Get<game::CutSceneManager>()->OnGameStart.Add(*intro, [intro] { intro->Show(); });
}

}  // namespace kestrun::content::scenes

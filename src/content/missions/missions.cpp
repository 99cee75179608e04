/*
 * Registers the missions' templates, then assembles the missions under the city's root.
 * `AddMissions` puts the manager on an object of its own, hangs the HUD pieces on it if there is a
 * HUD, and hands it the root of each kind of mission. Templates are found by name, so
 * `RegisterMissions` has to run before anything looks them up.
 */
#include "content/missions/missions.h"

#include "content/art/palette.h"
#include "content/hud/cheats_dialog.h"
#include "content/hud/mission_screens.h"
#include "content/missions/intro_mission.h"
#include "content/missions/mission_marks.h"
#include "content/missions/mission_people.h"
#include "content/missions/story_missions.h"
#include "engine/physics/colliders.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_manager.h"
#include "game/missions/objective_markers.h"

namespace kestrun::content::missions {
namespace {

// Narrower than the gate: it reaches 4.5 m to each side, while the posts stand at 5 m, so passing
// outside them does not count.
constexpr Vec3 gateTrigger{9, 5, 3};  // m across, up and along the road
constexpr float gateWidth = 10;       // m between the gate's posts

void BuildCapturePoint(Object& root) {
    root.Add<game::StuntPoint>();
    auto& box = root.Add<BoxCollider>();
    box.SetSize(gateTrigger);
    // Raised by half its height, 2.5 m, so that the box stands on the ground instead of sinking
    // halfway into it.
    box.SetCenter(axis::up * (gateTrigger.y / 2));
    box.SetTrigger(true);
    AddGateMark(root, gateWidth, palette::heroGold);
}

}  // namespace

void RegisterMissions() {
    Templates::Add(capturePoint, BuildCapturePoint);
    RegisterMissionPeople();
}

void AddMissions(game::GameplayController& hub, Object& root) {
    Object& managerObject = root.AddChild("MissionManager");
    auto& manager = managerObject.Add<game::MissionManager>();
    // The walking buttons first; then every control, so that a cut scene has the screen to itself.
    manager.ActiveUi = {hub.playerController, hub.playerControls};
    if (const Ref<Object> hud = root.Find("Hud")) {
        hud::AddMissionHud(hub, manager, *hud);
        hud::AddMissionPopups(hub, manager, root);
        // Keep this after the popups' call, as `MissionPopups` must already be under `root` when
        // it is looked up.
        hud::AddCheats(hub, *hud, *root.Find("MissionPopups"));
    }
    // Stays empty if the city has no player spawn point.
    manager.DemoMission = AddIntroMission(hub, root);
    manager.Support_Mission = AddSupportMissions(hub, root);
    manager.FBI_Mission = AddFbiMissions(hub, root);
    manager.Rescue_Mission = AddRescueMissions(hub, root);
}

}  // namespace kestrun::content::missions

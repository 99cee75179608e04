/*
 * Joins the two vehicle series to the mission manager: the HUD screens come first, then each
 * series' missions go into the manager's lists, and last a shared blank screen is handed to their
 * controllers. Without a MissionManager or a Hud under `root`, nothing is built.
 */
#include "content/missions/ambulance_taxi_missions.h"

#include "content/hud/cut_scene_cover.h"
#include "content/hud/mission_screens.h"
#include "content/missions/ambulance_missions.h"
#include "content/missions/taxi_missions.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_manager.h"

namespace kestrun::content::missions {

void AddAmbulanceAndTaxiMissions(game::GameplayController& hub, Object& root) {
    const Ref<Object> managerObject = root.Find("MissionManager");
    const Ref<game::MissionManager> manager =
        managerObject ? managerObject->Get<game::MissionManager>() : Ref<game::MissionManager>();
    const Ref<Object> hud = root.Find("Hud");
    if (!manager || !hud) return;
    // Made before the missions, since the taxi's are built around the fare screen returned here.
    Object& fare = hud::AddVehicleMissionScreens(hub, *manager, *hud, root);
    manager->AmbulanceMission = AddAmbulanceMissions(root);
    manager->TaxiMission = AddTaxiMissions(root, fare);
    // One blank screen covers the cuts of every pick-up and drop-off.
    Object& blank = hud::AddBlankPanel(*hud);
    blank.Hide();
    // Goes by pointer to the manager's own lists; a series that came back empty is simply passed
    // over.
    for (const auto* series : {&manager->AmbulanceMission, &manager->TaxiMission}) {
        for (const Ref<Object>& mission : *series) {
            if (const Ref<game::MissionController> controller = mission->Get<game::MissionController>()) {
                controller->BlankPanelScreen = blank;
            }
        }
    }
}

}  // namespace kestrun::content::missions

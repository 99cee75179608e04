#include "content/missions/ambulance_taxi_missions.h"

#include "content/hud/mission_screens.h"
#include "content/missions/ambulance_missions.h"
#include "content/missions/taxi_missions.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_manager.h"

namespace kestrun::content::missions {

void AddAmbulanceAndTaxiMissions(game::GameplayController& hub, Object& root) {
    const Ref<Object> managerObject = root.Find("MissionManager");
    const Ref<game::MissionManager> manager =
        managerObject ? managerObject->Get<game::MissionManager>() : Ref<game::MissionManager>();
    const Ref<Object> hud = root.Find("Hud");
    if (!manager || !hud) return;
    Object& fare = hud::AddVehicleMissionScreens(hub, *manager, *hud, root);
    manager->AmbulanceMission = AddAmbulanceMissions(root);
    manager->TaxiMission = AddTaxiMissions(root, fare);
}

}  // namespace kestrun::content::missions

/*
 * Turns agents' deaths and the coming and going of police units into changes on the shared wanted
 * level controller. A death raises its call counter and may send police; enabling and disabling
 * keep its unit count and driver list matched, and the last counted unit to go closes the episode,
 * which resets that counter.
 */
#include "game/police/police_units.h"

#include "engine/core/log.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_manager.h"
#include "kits/walker/health.h"

namespace kestrun::game {

void MKillNotifier::Started() {
    if (const Ref<walker::Health> health = Self().Get<walker::Health>()) {
        health->onDeath.Add(*this, &MKillNotifier::OnAgentDeath);
        health->onDeath.Add(*this, &MKillNotifier::ShakeCamOnDeath);
    }
    policeControl = PoliceWantedLevelController::instance;
}

// Subscribed apart from the counting, so a traffic car destroyed in a mission or from the air
// still shakes the view.
void MKillNotifier::ShakeCamOnDeath() {
    if (!Self().HasTag("TrafficCar")) return;
    if (const Ref<GameplayController> hub = GameplayController::Instance) hub->ShakeCamera();
}

void MKillNotifier::OnAgentDeath() {
    const Ref<GameplayController> hub = GameplayController::Instance;
    // A mission's own fights, and whatever the hero shoots from the air, do not bring the police.
    const Ref<MissionManager> missions = MissionManager::instance;
    if ((missions && missions->isCurrentMissionActive) || (hub && hub->isPlayerFlying) || !policeControl) return;
    policeControl->PoliceCallCouner += PoliceCallWeight(agentType);
    const int c = policeControl->PoliceCallCouner;
    const std::vector<int>& bands = policeControl->DeathCounterForStars;
    std::vector<bool>& called = policeControl->Stars;
    // Bands are half-open, so rising limits let one death call at most once. A weight of 6 can
    // jump a band: with limits 3, 5, 9, 20 a count of 2 becomes 8, which calls band 1 and passes
    // band 0 by.
    const auto within = [&](size_t band) {
        return bands.size() > band + 1 && called.size() > band && bands[band] <= c && c < bands[band + 1] &&
               !called[band];
    };
    const auto call = [&](size_t band) {
        called[band] = true;
        CallPolice();
    };
    if (within(0)) {
        call(0);
    } else if (within(1)) {
        call(1);
    }
    if (within(2)) call(2);
    Log::Error("{}", isVehicle  ? "-----PoliceCallByCar-----"
                     : isPolice ? "-----PoliceCallByKillingPolice-----"
                                : "-----PoliceCallByCivillian-----");
}

void MKillNotifier::CallPolice() {
    Log::Error("Police Call',',',',',',',',',',',','");
    // Must be set before the controller is told: it moves the progress only while this flag is up,
    // then clears it.
    policeControl->IsPoliceCallActive = true;
    policeControl->OnAgentDeath(AgentTypes::PoliceMan, Self());
}

void CheckPoliceActivation::Enabled() {
    if (const Ref<GameplayController> hub = GameplayController::Instance) ++hub->IsPoliceActive;
    if (const Ref<PoliceWantedLevelController> control = PoliceWantedLevelController::instance;
        control && isCountForPoliceForStars) {
        ++control->AnyPoliceManActive;
    }
}

// Mirrors `Enabled`, so `isCountForPoliceForStars` must not change while the unit is enabled, or
// the count drifts.
void CheckPoliceActivation::Disabled() {
    if (const Ref<GameplayController> hub = GameplayController::Instance) --hub->IsPoliceActive;
    const Ref<PoliceWantedLevelController> control = PoliceWantedLevelController::instance;
    if (!control || !isCountForPoliceForStars) return;
    --control->AnyPoliceManActive;
    // A scene that is ending takes its police with it; there is no episode left to close.
    if (control->AnyPoliceManActive <= 0 && !Self().IsSceneUnloading() && control->Self().IsActiveInScene()) {
        control->EndEpisode();
    }
}

void PoliceDriverPool::Enabled() {
    if (const Ref<PoliceWantedLevelController> control = PoliceWantedLevelController::instance) {
        control->currentPoliceDrivers.push_back(Self());
    }
}

void PoliceDriverPool::Disabled() {
    const Ref<PoliceWantedLevelController> control = PoliceWantedLevelController::instance;
    if (!control) return;
    // Entries whose object is gone are dropped too. The list may shrink here while the
    // controller's clearing routine walks it, which is why that routine checks its index again
    // after each wait.
    std::erase_if(control->currentPoliceDrivers,
                  [this](const Ref<Object>& driver) { return !driver || &*driver == &Self(); });
}

}  // namespace kestrun::game

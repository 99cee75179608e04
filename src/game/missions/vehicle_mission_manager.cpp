// The mission manager's part in the vehicle series: the saved indices, the start screens' buttons, the complete
// popup and the next mission's start, and the starts that cancel each other.
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/core/showing.h"
#include "game/missions/vehicle_mission.h"

namespace kestrun::game {

// A series with one root per mission: `missions` is set, so `Length` takes the size of that list
// and neither `root` nor `count` is consulted.
const VehicleMissionKind ambulanceMissions{
    .vehicle = "Ambulance",
    .offerLine = "Open Popup for Ambulance",
    .getBackMessage = "Get back into Ambulance before Count Down end",
    .missions = &MissionManager::AmbulanceMission,
    .root = nullptr,
    .count = 0,
    .index = &MissionManager::AmbulanceMissionNo,
    .key = "Ambulance",
    .running = &MissionManager::isAmbulanceMissions,
    .popup = &MissionManager::AmbuMissionPopup,
    .msgTimer = &MissionManager::AmbuMsgTimer,
    .onStart = &MissionManager::OnAmbulanceMissionStart,
    .start = &MissionManager::StartAmbulanceMission,
    .startScreen = &GameplayController::AmbulanceMissionStartScreen,
    .getBackSeconds = 6,
    .completed = MissionManager::CompleteType::AmbulanceMission,
    .next = &MissionManager::NextMissionAmbulance,
};

// Laid out like the ambulance series. `index`, `key`, `running` and `start` must belong to the
// same vehicle, because the shared functions below reach the manager through these pointers alone
// and would otherwise advance or cancel another series.
const VehicleMissionKind taxiMissions{
    .vehicle = "Taxi",
    .offerLine = "Open Popup for Taxi",
    .getBackMessage = "Get back into Taxi before Count Down end",
    .missions = &MissionManager::TaxiMission,
    .root = nullptr,
    .count = 0,
    .index = &MissionManager::TaxiMissionNo,
    .key = "Taxi",
    .running = &MissionManager::isTaxiMissions,
    .popup = &MissionManager::TaxiMissionPopup,
    .msgTimer = &MissionManager::TaxiMsgTimer,
    .onStart = &MissionManager::OnTaxiMissionStart,
    .start = &MissionManager::StartTaxiMission,
    .startScreen = &GameplayController::TaxiMissionStartScreen,
    .getBackSeconds = 9,
    .completed = MissionManager::CompleteType::TaxiMission,
    .next = &MissionManager::NextMissionTaxi,
};

// With `missions` null, `Length` answers `count` and `Current` returns the same `root` at each
// valid index, so the index alone tells one helicopter mission from the next.
const VehicleMissionKind helicopterMissions{
    .vehicle = "Helicopter",
    .offerLine = "Open Popup for Helicopter",
    .getBackMessage = "Get back into Helicopter before Count Down end",
    .missions = nullptr,
    .root = &MissionManager::HelicopterMission,
    .count = MissionManager::helicopterMissionCount,
    .index = &MissionManager::HelicopterMissionNo,
    .key = "Helicopter",
    .running = &MissionManager::isHelicopterMissions,
    .popup = &MissionManager::HelicopterMissionPopup,
    .msgTimer = &MissionManager::HelicopterMsgTimer,
    .onStart = &MissionManager::OnHelicopterMissionStart,
    .start = &MissionManager::StartHelicopterMission,
    .startScreen = &GameplayController::HelicopterMissionStartScreen,
    .getBackSeconds = 9,
    .completed = MissionManager::CompleteType::HelicopterMission,
    .next = &MissionManager::NextMissionHelicopter,
};

// The entries point at the constants themselves, not at copies: `Start` compares addresses to
// spare its own series.
const VehicleMissionKind* const vehicleMissionKinds[3] = {&ambulanceMissions, &taxiMissions, &helicopterMissions};

// The series are told apart by their `completed` value, so each needs its own; a type that belongs
// to no series falls through to null.
const VehicleMissionKind* CompletedSeries() {
    for (const VehicleMissionKind* kind : vehicleMissionKinds) {
        if (kind->completed == *MissionManager::completeType) return kind;
    }
    return nullptr;
}

namespace {

/// Starts the registered mission of the series; every other pending start, and the story missions' return, lapse.
void Start(MissionManager& missions, const VehicleMissionKind& kind) {
    (missions.*kind.onStart)();
    // The screen closes even if the action above did nothing because its vehicle is gone.
    if (const Ref<GameplayController>& hub = GameplayController::Instance) Show(hub.Get()->*kind.startScreen, false);
    Show(missions.*kind.popup, false);
    // A story mission queued by `LoadMissionAfterDuration` would otherwise load on top of the
    // vehicle mission just started.
    missions.CancelCalls(&MissionManager::LoadMission);
    for (const VehicleMissionKind* other : vehicleMissionKinds) {
        // Starting a taxi mission, for example, cancels the pending ambulance and helicopter
        // starts but not a pending taxi one.
        if (other != &kind) missions.CancelCalls(other->start);
    }
}

// The offer is put off, not withdrawn: the popup that `Start` hides comes back, while the
// registered load action and the pending calls stay untouched.
void CloseStartScreen(MissionManager& missions, const VehicleMissionKind& kind) {
    Show(missions.*kind.popup, true);
    if (const Ref<GameplayController>& hub = GameplayController::Instance) Show(hub.Get()->*kind.startScreen, false);
}

/// The index moves on, never past the series' end, and the next mission starts a while later.
void Next(MissionManager& missions, const VehicleMissionKind& kind) {
    Log::Info("{} Next Mission", kind.vehicle);
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->DestroyIndicators();
    int& index = missions.*kind.index;
    // Memory and storage get the same value. In a series of three, finishing the mission at index
    // 2 saves 3, for which `Current` finds no mission; a further call leaves it at 3.
    if (index < kind.Length(missions)) Prefs::SetInt(kind.key, ++index);
    // Queued under `kind.start`, the same member pointer that `Start` and `CancelVehicleStarts`
    // cancel by, so another series begun within the delay drops this call.
    missions.CallAfter(MissionManager::nextVehicleMissionDelay, kind.start);
}

}  // namespace

// Reads the keys that `Next` writes. The value is taken unchecked, and `Current` answers none for
// one outside the series.
void MissionManager::ReadVehicleIndices() {
    for (const VehicleMissionKind* kind : vehicleMissionKinds) this->*kind->index = Prefs::Int(kind->key);
}

// Unlike `Start`, this spares no series: the next mission of the one just played is dropped too.
void MissionManager::CancelVehicleStarts() {
    for (const VehicleMissionKind* kind : vehicleMissionKinds) CancelCalls(kind->start);
}

// The flags are named one by one, not read through `vehicleMissionKinds`, so a new series has to
// be added here as well as to that table.
bool MissionManager::AnyMissionRunning() const {
    return isMainStreamMissions || isAmbulanceMissions || isTaxiMissions || isHelicopterMissions;
}

// The call has to be queued under `LoadMission` itself, since that is the pointer `Start` cancels
// when a vehicle mission comes first.
void MissionManager::LoadMissionAfterDuration() { CallAfter(storyReturnDelay, &MissionManager::LoadMission); }

void MissionManager::StartAmbulanceMission() { Start(*this, ambulanceMissions); }

void MissionManager::StartTaxiMission() {
    // Cleared ahead of `Start`, which runs the vehicle's load at once, so the load already sees it
    // false.
    IsResetTaxiNextMission = false;
    Start(*this, taxiMissions);
}

void MissionManager::StartHelicopterMission() {
    // As with the taxi, the flag has to be down before the load runs inside `Start`.
    IsResetHelicopterNextMission = false;
    Start(*this, helicopterMissions);
}

void MissionManager::CloseAmbuMissionStartScreen() { CloseStartScreen(*this, ambulanceMissions); }
void MissionManager::CloseTaxiMissionStartScreen() { CloseStartScreen(*this, taxiMissions); }
void MissionManager::CloseHelicopterMissionStartScreen() { CloseStartScreen(*this, helicopterMissions); }
// The `next` pointers of the kinds lead here, so code that knows only a series can still advance
// it.
void MissionManager::NextMissionAmbulance() { Next(*this, ambulanceMissions); }
void MissionManager::NextMissionTaxi() { Next(*this, taxiMissions); }
void MissionManager::NextMissionHelicopter() { Next(*this, helicopterMissions); }

// This popup and the helicopter's are queued under separate methods, so cancelling one leaves the
// other pending.
void MissionManager::LevelComplete_JustPopup(float t) { CallAfter(t, &MissionManager::LoadCompleteJustPopup); }
void MissionManager::LoadCompleteJustPopup() { Show(CompleteScreen_JustPopup, true); }
void MissionManager::LevelComplete_JustPopupHeli(float t) { CallAfter(t, &MissionManager::LoadCompleteJustPopupHeli); }
void MissionManager::LoadCompleteJustPopupHeli() { Show(CompleteScreen_Heli_JustPopup, true); }

}  // namespace kestrun::game

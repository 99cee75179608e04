#include "game/police/wanted_level.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "engine/time/time.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/world/npc_activator.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

constexpr int recordsPerFullAmount = 5;  ///< records below which progress by amounts adds nothing
/// Half the room about a car's spawn point, which lies at a car's middle, that must be empty for a car to be made
/// there: a car's length and breadth, and its body's height less what lies near the road.
constexpr Vec3 carRoom{1, 0.4f, 2.3f};
constexpr float carRoomLift = 0.3f;  // m from the point up to that room's middle

/// The first index of `points` farther than `distance` from `player`, or none.
std::optional<int> FirstBeyond(const std::vector<Ref<Collider>>& points, Vec3 player, float distance) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i] && Distance(points[i]->Self().Position(), player) > distance) return static_cast<int>(i);
    }
    return std::nullopt;
}

/// Whether something solid stands where a car made at the point would be, such as a car waiting in the lane: one
/// made inside it would be thrust down through the road.
bool Occupied(const Collider& point) {
    const Object& spot = point.Self();
    return !OverlapBox(spot.Position() + axis::up * carRoomLift, carRoom, spot.Rotation()).empty();
}

/// Made at the point, standing as it does, and switched on; a person starts its armed behaviour at once.
Object& MakeAt(const Template& source, const Collider& point) {
    Object& made = Instantiate(source, {point.Self().Position(), point.Self().Rotation()});
    if (const Ref<NpcActivator> activator = made.Get<NpcActivator>()) activator->activateOnStart = true;
    made.Show();
    return made;
}

/// The listed units still in the chase: not gone, not fallen, and not hidden, as a man is who fell far behind.
std::ptrdiff_t InChase(const std::vector<Ref<Object>>& units) {
    return std::ranges::count_if(units, [](const Ref<Object>& unit) {
        if (!unit || !unit->IsActiveInScene()) return false;
        const Ref<walker::Health> health = unit->Get<walker::Health>();
        return !health || health->IsAlive();
    });
}

void Unlist(std::vector<Ref<Object>>& list, const Object& object) {
    std::erase_if(list, [&](const Ref<Object>& entry) { return !entry || &*entry == &object; });
}

}  // namespace

int PoliceCallWeight(AgentTypes kind) {
    switch (kind) {
        case AgentTypes::PoliceMan:
        case AgentTypes::PoliceCar: return 6;
        case AgentTypes::Civilian: return 1;
        case AgentTypes::Chopper: return 0;
    }
    return 0;
}

void ReseedFromClock() {
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Time::Calendar().time_since_epoch());
    SeedRandom(static_cast<uint64_t>(since.count() % 1000));
}

int PoliceWantedLevelController::StarsFor(float progress) {
    if (progress <= 0 || progress > 1) return 0;
    if (progress <= 0.2f) return 1;
    if (progress <= 0.4f) return 2;
    if (progress <= 0.6f) return 3;
    if (progress <= 0.8f) return 4;
    return 5;
}

void PoliceWantedLevelController::Created() {
    instance = Ref(*this);
    for (size_t i = 0; i < progressConfigurations.size(); ++i) {
        progressConfigurations[i].name = "Star-" + std::to_string(i + 1);
    }
}

void PoliceWantedLevelController::Started() {
    const int scale = static_cast<int>(progressConfigurations.size()) / recordsPerFullAmount;
    for (ProgressionAmounts& amount : progressionDistribution) amount.progressionAmount *= static_cast<float>(scale);
    CallAfter(registerDelay, &PoliceWantedLevelController::RegisterEvents);
    Run(DrawStars(), "Stars");
}

void PoliceWantedLevelController::Tick() { UpdateConfigurations(); }

void PoliceWantedLevelController::RegisterEvents() {
    if (const Ref<GameplayController> hub = GameplayController::Instance) {
        hub->onPlayerDeathEvents.Add(*this, &PoliceWantedLevelController::GhostCheat);
    }
}

void PoliceWantedLevelController::UpdateConfigurations() {
    const float p = currentProgress;
    for (WantedProgressionConfiguration& record : progressConfigurations) {
        const float width = record.maxProgressLimit - record.minProgressLimit;
        record.currentRegionalProgress =
            width > 0 ? Clamp01((p - record.minProgressLimit) / width) : (p >= record.minProgressLimit ? 1.f : 0.f);
        record.isConfActive = record.minProgressLimit <= p && p <= record.maxProgressLimit;
        if (record.isConfActive) {
            currentWantedProgressionConfiguratoin = &record;
        } else {
            record.currentInvokedAmount = 0;
            record.alreadInvoked = false;
        }
    }
    if (alertAnimation) alertAnimation->SetActive(p > 0);
}

void PoliceWantedLevelController::OnAgentDeath(AgentTypes, Ref<Object> killedObj) {
    Log::Error("On Agent Death Police Call......");
    const int c = PoliceCallCouner;
    if (c >= 3 && IsPoliceCallActive) {
        IsPoliceCallActive = false;
        currentProgress = c <= 8 ? 0.2f : c <= 18 ? 0.4f : 0.6f;
    }
    InvokePatchRelease();
    if (!killedObj) return;
    for (auto* list : {&currentPoliceAgents, &currentPoliceAgentCars, &currentHelisAgents}) Unlist(*list, *killedObj);
}

void PoliceWantedLevelController::AddProgress(AgentTypes kind) {
    const auto found = std::ranges::find(progressionDistribution, kind, &ProgressionAmounts::agentTypes);
    if (found == progressionDistribution.end()) {
        Log::Error("No Agent Found with name : {}", kind == AgentTypes::Civilian ? "Civilian" : "PoliceMan");
    } else {
        currentProgress += found->progressionAmount;
    }
    InvokePatchRelease();
}

void PoliceWantedLevelController::InvokePatchRelease() {
    UpdateConfigurations();
    // Before any band has held the progress there is nothing to release.
    WantedProgressionConfiguration* record = currentWantedProgressionConfiguratoin;
    if (!record) return;
    const auto schedule = [this] {
        ReseedFromClock();
        const float delay = Random().Float(shortestReleaseDelay, longestReleaseDelay);
        CallAfter(delay, &PoliceWantedLevelController::ReleasePatch);
    };
    if (!record->alreadInvoked) {
        if (record->currentInvokedAmount < record->invokedFrequency) {
            ++record->currentInvokedAmount;
            record->alreadInvoked = true;
            schedule();
            Log::Error("{} Invoked", record->name);
        }
    } else if (Random().Float() <= record->invokedChance && record->currentInvokedAmount < record->invokedFrequency &&
               record->currentRegionalProgress >= record->minPerUnitsToInvoke) {
        ++record->currentInvokedAmount;
        Log::Error("{} Invoked Again", record->name);
        schedule();
    }
    UpdateConfigurations();
}

std::vector<Ref<Collider>> PoliceWantedLevelController::FindPoints(Vec3 player) const {
    std::vector<Ref<Collider>> points = OverlapSphere(player, searchRadius, layersToDetectPoints, Triggers::Include);
    const auto away = [player](const Ref<Collider>& point) { return SquaredLength(point->Self().Position() - player); };
    std::ranges::sort(points, std::less<>{}, away);
    return points;
}

void PoliceWantedLevelController::ReleasePatch() {
    Log::Error("Release Patch:::");
    const Ref<GameplayController> hub = GameplayController::Instance;
    const WantedProgressionConfiguration* record = currentWantedProgressionConfiguratoin;
    if (!hub || !hub->player || !record) return;
    const Vec3 player = hub->player->Position();
    ReleaseMen(*record, player);
    ReleaseCars(*record, player);
    ReleaseChopper(*record, player);
    if (!radioChatterSoundsOnPathRelease.empty() && ZAudioManager::Instance) {
        ZAudioManager::Instance->PlayAudioClip(Random().Pick(radioChatterSoundsOnPathRelease), player);
    }
}

void PoliceWantedLevelController::ReleaseMen(const WantedProgressionConfiguration& record, Vec3 player) {
    if (InChase(currentPoliceAgents) >= maxAllowedPoliceAgents || GameplayController::isPlayerdied ||
        record.npcTypes.empty() || record.minQuantity == 0) {
        return;
    }
    positions = FindPoints(player);
    const int count = Random().Int(record.minQuantity, record.maxQuantity);
    const std::optional<int> first = FirstBeyond(positions, player, minimumdistanceFromPlayer);
    if (!first) return;
    // Seeded once for the release: seeded again for each man, every man of a frame drew the same point and they
    // came as one. They take the points after the first one in turn, from a drawn one on.
    ReseedFromClock();
    const int start = Random().Int(0, menPoints);
    for (int n = 0; n < count; ++n) {
        const Template& source = Random().Pick(record.npcTypes);
        const int index = std::min(*first + 1 + (start + n) % menPoints, static_cast<int>(positions.size()) - 1);
        currentPoliceAgents.push_back(MakeAt(source, *positions[index]));
    }
}

void PoliceWantedLevelController::ReleaseCars(const WantedProgressionConfiguration& record, Vec3 player) {
    if (InChase(currentPoliceAgentCars) >= maxAllowedPoliceCars || GameplayController::isPlayerdied ||
        record.policeCars.empty() || record.minCarsQuantity == 0) {
        return;
    }
    positionsCars = FindPoints(player);
    const int count = Random().Int(record.minCarsQuantity, record.maxCarsQuantity);
    const int length = static_cast<int>(positionsCars.size());
    for (int k = 0; k < count; ++k) {
        // Counted from the first point far enough off, as the men's are, so that no car comes out beside the player.
        const std::optional<int> first = FirstBeyond(positionsCars, player, 3 * minimumdistanceFromPlayer);
        if (!first) return;
        ReseedFromClock();
        const int from = std::min(*first + k, length - 1);
        int index = Random().Int(from, std::min(from + 3, length));
        // A point taken is passed over for the next one farther off.
        while (index < length && Occupied(*positionsCars[index])) ++index;
        if (index == length) continue;
        const Template& source = Random().Pick(record.policeCars);
        currentPoliceAgentCars.push_back(MakeAt(source, *positionsCars[index]));
    }
}

void PoliceWantedLevelController::ReleaseChopper(const WantedProgressionConfiguration& record, Vec3 player) {
    if (InChase(currentHelisAgents) >= maxAllowedPoliceHelis || GameplayController::isPlayerdied ||
        record.choppers.empty() || record.minChopperQuantity == 0) {
        return;
    }
    // It takes the men's points; when no men were sent yet it looks for its own.
    if (positions.empty()) positions = FindPoints(player);
    const std::optional<int> first = FirstBeyond(positions, player, 2 * minimumdistanceFromPlayer);
    if (!first) return;
    ReseedFromClock();
    const int index = std::min(Random().Int(*first + 1, *first + 3), static_cast<int>(positions.size()) - 1);
    currentHelisAgents.push_back(MakeAt(Random().Pick(record.choppers), *positions[index]));
    Log::Error("Chopper Released");
}

Routine PoliceWantedLevelController::DrawStars() {
    while (true) {
        const int shown = StarsFor(currentProgress);
        for (size_t i = 0; i < PoliceStars.size(); ++i) {
            if (PoliceStars[i]) PoliceStars[i]->SetActive(static_cast<int>(i) < shown);
        }
        if (shown == 1 || shown == 2) Log::Error("CurrentProgress: {}", currentProgress);
        co_await RealSeconds{waitPoliceStars};
    }
}

void PoliceWantedLevelController::EndEpisode() {
    Log::Error("Player Eliminated Police Wave Successfully: ");
    PoliceCallCouner = 0;
    currentProgress = 0;
    std::fill(Stars.begin(), Stars.end(), false);
    ClearPoliceObjects();
}

Routine PoliceWantedLevelController::LoadClearPoliceObjects(float waitTime) {
    Log::Error("Cleared Police Request Called");
    for (size_t i = 0; i < currentPoliceDrivers.size(); ++i) {
        co_await RealSeconds{waitTime};
        // The list shrinks as drivers go; an index it no longer has is passed over.
        if (i >= currentPoliceDrivers.size() || !currentPoliceDrivers[i]) continue;
        Log::Error("AgentName Destroyed: {}", currentPoliceDrivers[i]->Name());
        currentPoliceDrivers[i]->Destroy();
    }
    std::erase_if(currentPoliceDrivers, [](const Ref<Object>& driver) { return !driver; });
    if (currentPoliceDrivers.empty()) {
        CallAfter(listsDelay, &PoliceWantedLevelController::ClearAllPoliceLists);
    } else {
        Log::Error("After Destroying List Length: {}", currentPoliceDrivers.size());
        Run(LoadClearPoliceObjects(driversStep), "Clearing");
    }
}

void PoliceWantedLevelController::ClearAllPoliceLists() {
    Run(ClearList(&currentPoliceAgents, menStep));
    Run(ClearList(&currentPoliceAgentCars, carsStep));
    Run(ClearList(&currentHelisAgents, helicoptersStep));
}

Routine PoliceWantedLevelController::ClearList(std::vector<Ref<Object>>* list, float interval) {
    while (!list->empty()) {
        co_await RealSeconds{interval};
        if (list->empty()) break;
        const Ref<Object> unit = list->front();
        list->erase(list->begin());
        if (!unit) continue;
        unit->Hide();
        unit->SetParent({});
        unit->Destroy();
    }
}

void PoliceWantedLevelController::RemoveCurrentPoliceMan(Object& currentPoliceMan) {
    if (!currentPoliceMan.IsActiveInScene() || currentPoliceMan.IsSceneUnloading()) return;
    currentPoliceMan.SetParent({});
    Unlist(currentPoliceDrivers, currentPoliceMan);
    currentPoliceMan.Destroy();
}

void PoliceWantedLevelController::RemoveCar(const Object& car) {
    Unlist(currentPoliceAgentCars, car);
    Unlist(currentPoliceDrivers, car);
}

void PoliceWantedLevelController::GhostCheat() {
    for (auto* list : {&currentPoliceAgents, &currentPoliceAgentCars, &currentHelisAgents}) {
        std::erase_if(*list, [](const Ref<Object>& unit) { return !unit; });
        for (const Ref<Object>& unit : *list) unit->Hide();
    }
    Log::Error("GhostCheatActivated");
}

}  // namespace kestrun::game

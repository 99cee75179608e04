/// The wanted level: counted deaths raise a police call counter, crossing its bands sets a wanted progress of one to
/// three stars, and each crossing releases police men, cars and a helicopter at spawn points around the player. When
/// the last counted police unit is gone the episode ends and every remaining police object is cleared away.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/static.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace kestrun::game {

/// What kind of agent died, and so how much its death counts toward the police call counter.
enum class AgentTypes { PoliceMan = 0, Civilian = 1, PoliceCar = 2, Chopper = 3 };

/// Added to the police call counter by one death of that kind.
int PoliceCallWeight(AgentTypes kind);
/// Reseeds the game's generator from the millisecond part of the calendar clock, as every police draw does.
void ReseedFromClock();

/// One star level: which units a release brings, and the band of wanted progress in which it is current.
struct WantedProgressionConfiguration {
    std::string name;  ///< "Star-" and its place in the list, from 1
    /// Releases that it may request while it stays current.
    int invokedFrequency = 1;
    /// 0..1: chance of a repeated request.
    float invokedChance = 0;
    /// 0..1: the least position inside the band for a repeated request.
    float minPerUnitsToInvoke = 0;
    std::vector<Template> npcTypes;
    int minQuantity = 0, maxQuantity = 0;  ///< men per release, drawn from [min, max)
    std::vector<Template> policeCars;
    int minCarsQuantity = 0, maxCarsQuantity = 0;  ///< cars per release, drawn from [min, max)
    std::vector<Template> choppers;
    int minChopperQuantity = 0;  ///< 0 brings no helicopter; any other value brings one per release
    int maxChopperQuantity = 0;
    float minProgressLimit = 0, maxProgressLimit = 0;  ///< the band, both ends inside

    bool isConfActive = false;
    bool alreadInvoked = false;
    int currentInvokedAmount = 0;
    float currentRegionalProgress = 0;  ///< 0..1 across the band
};

/// Progress that a death of one kind adds when it is counted by amount rather than by the counter.
struct ProgressionAmounts {
    std::string name;
    float progressionAmount = 0;
    AgentTypes agentTypes = AgentTypes::Civilian;
};

class PoliceWantedLevelController : public Component {
public:
    static constexpr float searchRadius = 180;           // m around the player where spawn points are looked for
    static constexpr int menPoints = 3;                  ///< after the first point far enough off, that men are sent to
    static constexpr float shortestReleaseDelay = 0.1f;  // s of game time from a request to its release
    static constexpr float longestReleaseDelay = 0.35f;  // s
    static constexpr float driversStep = 0.04f;          // s of real time between the drivers that a clearing removes
    static constexpr float menStep = 0.041f;             // s
    static constexpr float carsStep = 0.033f;            // s
    static constexpr float helicoptersStep = 0.024f;     // s
    static constexpr float listsDelay = 0.2f;            // s of game time from the last driver to the other lists
    static constexpr float registerDelay = 0.5f;         // s after the start before it hears the player's death

    static inline Static<Ref<PoliceWantedLevelController>> instance;

    std::vector<WantedProgressionConfiguration> progressConfigurations;
    /// The five star icons, the first star first.
    std::vector<Ref<Object>> PoliceStars;
    /// One for each counter band: that band has called the police in this episode.
    std::vector<bool> Stars = std::vector<bool>(3);
    /// Shown while there is any wanted progress.
    Ref<Object> alertAnimation;
    float minimumdistanceFromPlayer = 20;  // m
    /// The layers whose colliders are police spawn points.
    LayerMask layersToDetectPoints = 0;
    /// Caps, tested before each release, on the listed units still in the chase: not gone, fallen or hidden.
    int maxAllowedPoliceAgents = 3;
    int maxAllowedPoliceCars = 3;
    int maxAllowedPoliceHelis = 3;
    std::vector<ProgressionAmounts> progressionDistribution;
    float currentProgress = 0;
    /// The record whose band last held the progress; none before any did.
    WantedProgressionConfiguration* currentWantedProgressionConfiguratoin = nullptr;
    std::vector<Ref<Object>> currentPoliceAgents, currentPoliceAgentCars, currentHelisAgents, currentPoliceDrivers;
    std::vector<AudioClip> radioChatterSoundsOnPathRelease;
    float waitPoliceStars = 0.4f;  // s of real time between redraws of the stars
    int PoliceCallCouner = 0;
    /// At least four rising values: the counter's bands are [0, 1), [1, 2) and [2, 3).
    std::vector<int> DeathCounterForStars;
    bool IsPoliceCallActive = false;
    /// Enabled police units that count toward the episode.
    int AnyPoliceManActive = 0;
    /// The latest spawn points of the men's and of the cars' release, nearest first.
    std::vector<Ref<Collider>> positions, positionsCars;

    /// Removes every police object; the wanted level itself stays as it is.
    void ClearPoliceObjects() { Run(LoadClearPoliceObjects(driversStep), "Clearing"); }
    Routine LoadClearPoliceObjects(float waitTime);
    void ClearAllPoliceLists();
    /// A band was crossed: the progress follows the counter, and police are sent.
    void OnAgentDeath(AgentTypes agentType, Ref<Object> killedObj);
    /// A police car's driver made anew counts among the men.
    void AddDriverAgent(Object& activeAgent) { currentPoliceAgents.push_back(activeAgent); }
    void RemoveCurrentPoliceMan(Object& currentPoliceMan);
    /// Off the cars' and the drivers' lists: it is no longer the police's to clear away.
    void RemoveCar(const Object& car);
    void OnCivilianKilled() { AddProgress(AgentTypes::Civilian); }
    void OnPolicemanKilled() { AddProgress(AgentTypes::PoliceMan); }
    /// The player died: every listed unit stands down.
    void GhostCheat();
    void ReleasePatch();
    void InvokePatchRelease();
    /// The last counted unit is gone: counter, progress and band flags go back to zero, and the rest is cleared.
    void EndEpisode();
    /// How many stars the progress shows.
    static int StarsFor(float progress);

protected:
    void Created() override;
    void Started() override;

private:
    void Tick() override;

    void RegisterEvents();
    void UpdateConfigurations();
    void AddProgress(AgentTypes kind);
    /// The spawn points within reach of the player, nearest first.
    std::vector<Ref<Collider>> FindPoints(Vec3 player) const;
    void ReleaseMen(const WantedProgressionConfiguration& record, Vec3 player);
    void ReleaseCars(const WantedProgressionConfiguration& record, Vec3 player);
    void ReleaseChopper(const WantedProgressionConfiguration& record, Vec3 player);
    Routine DrawStars();
    Routine ClearList(std::vector<Ref<Object>>* list, float interval);
};

}  // namespace kestrun::game

/// The switchboard of a story mission: its root carries the controller, which authored cut scenes and event lists
/// call (start, cut-scene end, completion, the camera's hand-over) and which counts the enemies that must die. The
/// mission's start trigger sits below it. A mission root that goes is put back as it was authored, so that it can
/// be played again from its start.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/missions/mission_manager.h"

namespace kestrun::game {

class MissionController final : public Component {
public:
    DecideMissionType::MissionType mission_type = DecideMissionType::MissionType::Support;
    Event<> OnCutsceneStart, OnCutsceneEnd, OnLastCutScene;
    /// Where the player is put to start; also where a map pick of the mission leads.
    Ref<Object> MissionLocation;
    bool IsEnemiesToKill = false;
    /// The enemies still alive.
    std::vector<Ref<Object>> Enemies;
    /// This mission ends on a cut scene of its own, whose objects it shows while the camera is away from the hero.
    bool isLastCutScene = false;
    std::vector<Ref<Object>> LastCutSceneObjects;
    /// The short black fade.
    Ref<Object> BlankPanelScreen;

    void OrvaneEvent_StartMission();
    void EndCutscene();
    void MissionComplete(float duration);
    /// The hero, its camera and the HUD back after the last cut scene, whose objects go.
    void EnablePlayerUiCamera();
    /// The hero, its camera and the HUD away for the last cut scene, whose objects show.
    void DisablePlayerUiCamera();
    void ActivePlayerUiCamera(bool a);
    /// Shows the clock at `minuts` minutes and 59 s.
    void StartTimer(int minuts);
    void ChangePlayerLocationToMission();
    void ChangePlayerPos(Object& place);
    /// The start took the hero, its camera and the HUD for the opening: its end gives them back, as does the
    /// mission's going before that.
    void TakeHero() { heroTaken = true; }
    /// A screen indicator that points at `target`.
    void initializeScreenIndicaters(Object& target);
    /// Takes the hero out of the car it drives.
    void StoppedAbilitesPlayer();
    void SetDefaultAbility();
    /// What the hero carries on its back, on the walking and the flying body alike.
    void EnableShoulderBag(bool b);
    void EnableBombBag(bool b);
    void OpenStoreButton();
    void PlayBlankScreen();
    void KillGunAnim();
    void ThrowMissionMsgToScrn(const std::string& message);
    void RemovingEnemiesFromList(Object& enemy);
    /// One more enemy that must die, such as a guard that the set-up brought; it counts until the mission goes.
    void AddEnemy(Object& enemy);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    /// The authored active state of each object below the root.
    std::vector<std::pair<Ref<Object>, bool>> authored;
    std::vector<Ref<Object>> authoredEnemies;
    /// The manager's enemy counter shows this mission's count, and goes with the mission.
    bool counting = false;
    void ShowEnemiesLeft();
    bool heroTaken = false;
    void GiveHeroBack();
};

/// Tells the mission above an enemy that the enemy is beaten. An enemy that goes because its mission was given up,
/// or because the scene unloads, is not beaten.
class EnemiesCounter final : public Component {
protected:
    void Created() override;
    void Destroyed() override;

private:
    void MissionGivenUp() { givenUp = true; }

    bool givenUp = false;
};

/// A story mission's start: the hero walking in raises `PlayEvents`, whose usual last step is `TriggerAction1`.
class PlayerTrigger final : public Component {
public:
    std::vector<Ref<Object>> ObjectToBeActivate;
    Event<> PlayEvents;
    /// Walking in raises nothing.
    bool isNotCollision = false;

    void TriggerEntered(const Contact& contact) override;
    void ActivateObjects();
    void SetDefaultAbility();
    void AllPlayerOff();
    void TriggerAction1();
};

}  // namespace kestrun::game

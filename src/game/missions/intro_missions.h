/// The two scripted missions, which cut scenes and buttons drive rather than a mission controller. `Mission01` is the
/// intro: on the first play of the city it shows three cut scenes with two prompts to press between them, lets the
/// player try the first power once, shows the objective and, once its object goes, records that the intro was played
/// and hands over to the story missions. `Mission02` is a story mission of its own with two clips, spinning tyres and
/// its own completion.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/missions/mission_manager.h"

namespace kestrun::game {

/// The short black fade that covers a cut between shots: shown, its tween played, and gone after `blankTime`.
class BlankScreen {
public:
    static constexpr float blankTime = 1.5f;  // s of game time

    static void Start(const Ref<Object>& screen);
    static void End(const Ref<Object>& screen);
};

class Mission01 final : public Component {
public:
    static constexpr float startDelay = 1;  // s of game time from the start to the first prompt
    static constexpr float clip3Delay = 5;  // s of game time from the second prompt to the third cut scene

    Ref<Object> Mission_1Cutscene, Mission_1Cutscene_2, Mission_1Cutscene_3;
    /// Switched off when the game starts.
    Ref<Object> MissionObject;
    Ref<Object> ObjectiveScreen;
    /// The hero's double in the cut scenes; the hero goes on from where it stands.
    Ref<Object> DummyPlayer;
    Ref<Object> Villain;
    Ref<Object> BlankPanelScreen;
    Ref<Object> Press1Screen, Press2Screen;
    Ref<Object> SkipButton1, SkipButton2;

    void StartRun();
    void StartRunCutScene();
    void EnablePlayer();
    void EnablePower1Button();
    void StartPower1();
    void EnableClip3();
    void PlayBlankScreen();
    void KillGunAnim();
    void EnableObjectiveScreen();
    void StartGame();

protected:
    void Started() override;
    void Disabled() override;

private:
    /// The hero where its double stands, seen through its own camera.
    void HeroAtDouble();
};

/// Turns its object about its local x axis by `rotation` degrees every `duration` seconds, without end.
class RotationHelper final : public Component {
public:
    float duration = 1;  // s of game time
    int rotation = 360;  ///< degrees

private:
    void Tick() override;
};

class Mission02 final : public Component {
public:
    static constexpr float startDelay = 2;      // s of game time from the start to the banner
    static constexpr float unloadDelay = 0.1f;  // s of game time from the completion to the unload
    static constexpr const char* offerBanner = "Go to Location to Start Mission";

    DecideMissionType::MissionType mission_type = DecideMissionType::MissionType::Rescue;
    Ref<Object> MissionLocation;
    Ref<Object> BlankPanelScreen;
    std::vector<Ref<RotationHelper>> Tires;
    Ref<Object> Clip01, Clip02, PressBtn;

    void StartLevel();
    void ActivePlayerUiCamera(bool a);
    void PlayBlankScreen();
    void KillGunAnim();
    void EnableTireRotation();
    void MissionComplete();
    void UnloadMission();
    void SwitchClip02();
    void OrvaneEvent_StartMission();

protected:
    void Started() override;
    void Disabled() override;
};

}  // namespace kestrun::game

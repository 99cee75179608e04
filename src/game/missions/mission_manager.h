/// The city's one mission authority: the lists of missions of each kind and the player's place in each, the flags of
/// what kind of mission runs, the kind last completed, and the start of the next one. It also keeps the message
/// banner, the switch of the HUD's control groups, and `DefaultAbility`, which brings the hero out of any vehicle
/// or flight before a mission.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "game/missions/vehicle_mission_action.h"

namespace kestrun::ui {
class Text;
}

namespace kestrun::game {

class LargeMap;

/// The kinds of story mission.
class DecideMissionType {
public:
    enum class MissionType { Support = 0, FBI = 1, Rescue = 2 };
};

class MissionManager final : public Component {
public:
    enum class CompleteType { MainStreamMission = 0, AmbulanceMission = 1, TaxiMission = 2, HelicopterMission = 3 };

    static constexpr float firstLoadDelay = 1;        // s of game time after the start, once the intro was played
    static constexpr float nextMissionDelay = 10;     // s of game time from the passed popup to the next mission
    static constexpr float closeMissionDelay = 0.2f;  // s after the passed popup shows
    static constexpr float flyOffClearDelay = 5;      // s after a teleport to a mission
    static constexpr float bannerTime = 3;            // s that a banner message stays
    static constexpr float bannerFade = 0.5f;         // s
    static constexpr float storeHintTime = 4;         // s that the open-store hint plays

    static inline Static<Ref<MissionManager>> instance;
    /// The kind of the mission last completed; it lasts across scene loads.
    static inline Static<CompleteType> completeType;

    Ref<Object> DemoMission;
    std::vector<Ref<Object>> Rescue_Mission, FBI_Mission, Support_Mission;
    /// The HUD's control groups; the first is the on-foot group.
    std::vector<Ref<Object>> ActiveUi;
    int RescueMissionNo = 0, FBI_MissionNo = 0, SupportMissionNo = 0;
    /// From a story mission's start trigger until its controller goes; meanwhile kills are not counted.
    bool isCurrentMissionActive = false;
    Ref<Object> MsgScreen;
    Ref<ui::Text> MsgText;
    Ref<Object> EnemyCounterObj;
    Ref<ui::Text> EnemyCounterText;
    Ref<Object> RewardScreen;
    bool isMainStreamMissions = false;
    DecideMissionType::MissionType mission_type = DecideMissionType::MissionType::Support;
    Ref<Object> TempPosMission;
    /// The full-screen map, which stays open under the ad for a mission picked on it and closes once it is granted.
    Ref<LargeMap> largeMap;
    Ref<Object> OpenStoreBtn;
    /// What carried the hero in the vehicle that the latest `DefaultAbility` stopped.
    Ref<Object> ParentObj;

    void LoadMission();
    /// The current mission of that kind, or none once all of the kind are done.
    Ref<Object> CurrentMission(DecideMissionType::MissionType kind) const;

    void TestMission();
    void StartMissionByReward();
    void MissionByReward();
    void LoadFlySuddenOff();
    void StartMission(Object& mission) { mission.Show(); }
    void CloseMission(Object& mission) { mission.Hide(); }

    void LevelComplete(float t);
    void loadComplete();
    void LoadIconsAndCloseMission();
    void NextMission();

    void OnMissionStart_DisableOtherDealers();
    void CloseAllDealers();

    void ThrowMessageToScreen(const std::string& message);
    void TimeAndThrowMissionMsgToScrn(const std::string& message, int seconds);
    void DisableMsgScreen();
    /// Takes the banner down at once if it still shows `message`, so that an offer withdrawn leaves no word of it.
    void WithdrawMessage(std::string_view message);

    void EnableDisabelActiveUi(bool flag);
    void DefaultAbility();
    void LoadParentObj();
    void EnableAndUpdateEnemyCounter(int count);
    void PlayOpenStoreAnimation();
    void KillGunAnim();

    // The ambulance's, the taxi's and the helicopter's series. See vehicle_mission_manager.cpp.
    static constexpr float nextVehicleMissionDelay = 10;  // s of game time from a complete popup to the next start
    static constexpr float storyReturnDelay = 9;          // s of game time from a vehicle mission's stop

    static constexpr int helicopterMissionCount = 23;  // routes of the helicopter's series

    std::vector<Ref<Object>> AmbulanceMission, TaxiMission;
    /// The one root of every helicopter mission, which picks the route to fly.
    Ref<Object> HelicopterMission;
    /// The HUD's offer of each series, and its get-back countdown.
    Ref<Object> AmbuMissionPopup, AmbuMsgTimer, TaxiMissionPopup, TaxiMsgTimer, HelicopterMissionPopup,
        HelicopterMsgTimer;
    /// A taxi or helicopter mission was completed and the next one is due: leaving the vehicle now stops the series
    /// quietly.
    bool IsResetTaxiNextMission = false, IsResetHelicopterNextMission = false;
    int AmbulanceMissionNo = 0, TaxiMissionNo = 0, HelicopterMissionNo = 0;
    bool isAmbulanceMissions = false, isTaxiMissions = false, isHelicopterMissions = false;
    /// The complete popup of the ambulance's and the taxi's series, and the helicopter's own.
    Ref<Object> CompleteScreen_JustPopup, CompleteScreen_Heli_JustPopup;
    ClickAction OnAmbulanceMissionStart, OnTaxiMissionStart, OnHelicopterMissionStart;

    /// A mission of any kind runs, so no vehicle offers its series.
    bool AnyMissionRunning() const;
    void LoadMissionAfterDuration();
    void StartAmbulanceMission();
    void StartTaxiMission();
    void StartHelicopterMission();
    void CloseAmbuMissionStartScreen();
    void CloseTaxiMissionStartScreen();
    void CloseHelicopterMissionStartScreen();
    void NextMissionAmbulance();
    void NextMissionTaxi();
    void NextMissionHelicopter();
    void LevelComplete_JustPopup(float t);
    void LoadCompleteJustPopup();
    void LevelComplete_JustPopupHeli(float t);
    void LoadCompleteJustPopupHeli();

protected:
    void Created() override;
    void Started() override;
    /// Hears the give-ups of the popups.
    void Enabled() override;
    void Disabled() override;

private:
    /// A story mission that was given up goes, and every kind's current mission is on offer again.
    void MissionGivenUp();
    void ShowMessage(const std::string& message, float seconds);
    void SetKind(DecideMissionType::MissionType kind, bool shown) const;
    void ReadVehicleIndices();
    void CancelVehicleStarts();
};

}  // namespace kestrun::game

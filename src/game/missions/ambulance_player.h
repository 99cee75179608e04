/// The ambulance's series of missions: pick a patient up and bring them to the hospital before the clock runs out.
/// Reaching the pick-up or the hospital freezes the ambulance for a short cut scene of the patient being carried.
#pragma once

#include <vector>

#include "game/missions/vehicle_mission.h"

namespace kestrun::ui {
class CanvasGroup;
}

namespace kestrun::game {

/// On each ambulance mission's root.
class AmbulanceMissionController final : public Component {
public:
    /// Which of the ambulance's patient figures plays this patient.
    int PatientNo = 0;
    /// The pick-up, tagged "Ambulance".
    Ref<Object> StartPoint;
    /// The hospital's door, tagged "Finish".
    Ref<Object> FinishPoint;
    /// Waiting at the pick-up.
    Ref<Object> Patient;
};

class AmbulancePlayer final : public VehiclePlayer {
public:
    static constexpr int clockMinutes = 3;     // and 59 s
    static constexpr float completeDelay = 4;  // s of game time from the hospital to the complete popup
    static constexpr const char* pickUpTag = "Ambulance";
    static constexpr const char* hospitalTag = "Finish";

    /// Figures carried in the cut scenes, by `PatientNo`.
    std::vector<Ref<Object>> Patients;
    /// The cut scene's rig, and its places at the pick-up and at the hospital.
    Ref<Object> CutScene1, CutScene1Pos, CutScene2Pos;
    /// The cut scene's cameras at the pick-up and at the hospital.
    Ref<Object> CameraGroup1, CameraGroup2;
    /// The rear doors.
    Ref<Object> Door1, Door2;
    Ref<AmbulanceMissionController> ambulanceMissionController;

    AmbulancePlayer() : VehiclePlayer(ambulanceMissions) {}

    void OnLeaveAmbulanceDuringMission();
    void LoadAmbulanceMission();
    void StopMission();
    void MissionComplete(float duration);
    void ResetForNextMission();
    /// The controller of the current mission, or none once the series is done.
    Ref<AmbulanceMissionController> AmbuMissionContrlTemp() const;
    /// The driving camera and controls on or off behind a short blank screen; off freezes the ambulance for a cut
    /// scene.
    void ActiveVkcCamera(bool a);
    void StartTimer(int minuts);

protected:
    void Enabled() override;
    void Disabled() override;
    void TriggerEntered(const Contact& contact) override;
    void Load() override { LoadAmbulanceMission(); }
    void CountOn() override;
    /// The story missions come back at once.
    void Abandon() override;

private:
    void RememberControllers();
    void ShowPatient();
    /// The cut scene's rig back in its first place and hidden, with no patient and the doors shut.
    void PutCutSceneAway();
    void Reached(Object& point, bool hospital);
    void DrivingView(bool a);
};

/// The ambulance's get-back countdown. Its end switches the ambulance off, which stops the mission.
class AmbulanceMsgTimeCounter final : public VehicleMsgTimeCounter {
public:
    static constexpr int countFrom = 5;  // s

    Ref<Object> CurrentAmbulance;

    AmbulanceMsgTimeCounter() : VehicleMsgTimeCounter(countFrom) {}

protected:
    void CountedOut() override;
};

class AmbulanceDilogPopup final : public VehicleDilogPopup {
public:
    Ref<Object> AmbulanceMissionButton;

protected:
    Ref<Object> MissionButton() const override { return AmbulanceMissionButton; }
};

/// Fades the HUD's offer of a series in when it shows.
class AmbulanceMissionPopup final : public Component {
public:
    static constexpr float fadeTime = 1;  // s

    Ref<ui::CanvasGroup> cGroup;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game

/// The flow that every mission vehicle shares: getting in offers the series on a start screen, the start loads the
/// mission of the saved index and sends the story missions away, getting out during the mission starts a get-back
/// countdown whose end fails it, and a completion opens the complete popup, after which the next mission of the
/// series starts. Each kind of vehicle names its parts of the manager and the hub in a `VehicleMissionKind`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_manager.h"

namespace kestrun::ui {
class Text;
}

namespace kestrun::game {

class MissionController;

struct VehicleMissionKind {
    const char* vehicle;    ///< "Ambulance", "Taxi": in the log
    const char* offerLine;  ///< logged when the start screen is asked for
    const char* getBackMessage;
    /// A root for each mission; or, for a series whose every mission is played by the one `root`, none.
    std::vector<Ref<Object>> MissionManager::*missions;
    Ref<Object> MissionManager::*root;
    int count;  ///< missions of a series played by one root
    int MissionManager::*index;
    const char* key;  ///< where the index is saved
    bool MissionManager::*running;
    Ref<Object> MissionManager::*popup;
    Ref<Object> MissionManager::*msgTimer;
    ClickAction MissionManager::*onStart;
    void (MissionManager::*start)();
    Ref<Object> GameplayController::*startScreen;
    int getBackSeconds;                      ///< s that the get-back message stays: one more than the countdown
    MissionManager::CompleteType completed;  ///< what a completion of the series records
    void (MissionManager::*next)();          ///< the index moved on and the next mission's start

    int Length(const MissionManager& manager) const {
        return missions ? static_cast<int>((manager.*missions).size()) : count;
    }
    /// The mission at the saved index, or none once the series is done.
    Ref<Object> Current(const MissionManager& manager) const {
        const int at = manager.*index;
        if (at < 0 || at >= Length(manager)) return {};
        return missions ? (manager.*missions)[at] : manager.*root;
    }
    /// The mission at the saved index is the series' last, or the series is done.
    bool AtLast(const MissionManager& manager) const { return manager.*index + 1 >= Length(manager); }
};

extern const VehicleMissionKind ambulanceMissions;
extern const VehicleMissionKind taxiMissions;
extern const VehicleMissionKind helicopterMissions;
/// Every series, for the starts that cancel each other.
extern const VehicleMissionKind* const vehicleMissionKinds[3];
/// The series whose mission was completed last; none after a story mission.
const VehicleMissionKind* CompletedSeries();

/// The vehicle's part of the flow, bound to its enter and exit events.
class VehiclePlayer : public Component {
public:
    static constexpr float continuesBanner = 3;  // s that "Mission Continues" stays

    /// This vehicle runs the current mission of its series.
    bool isStartMission = false;
    Ref<MissionController> missionController;

    /// Getting in: back to a running mission, or the offer of the series.
    void StartMission();

protected:
    explicit VehiclePlayer(const VehicleMissionKind& kind) : kind(kind) {}

    /// Hears the give-ups of the popups.
    void Enabled() override;
    void Disabled() override;

    /// The mission of the saved index, or none once the series is done.
    Ref<Object> CurrentMission() const;
    bool SeriesDone() const;
    /// The player is coming back to the mission that this vehicle runs.
    virtual bool RunsHere() const;
    /// The player got back in while the mission runs.
    virtual void Returned() {}
    virtual void Load() = 0;
    /// Marks the load done: the mission on, the story missions, the indicators and the vehicle's map icon away.
    void BeginLoad();
    /// The police chasing the player would spoil a mission that has no fight in it.
    static void ClearPolice();
    /// The vehicle's icon on the maps, hidden while it runs its mission.
    void ShowOnMap(bool shown);
    /// Getting out while the mission runs: the countdown, which fails this vehicle at its end.
    void LeaveDuringMission();
    virtual void CountOn() = 0;
    /// Given up in a popup, the mission that runs here stops as its countdown's end would stop it, without the fail
    /// popup.
    virtual void Abandon() = 0;
    /// The series' get-back countdown.
    template <class Counter>
    Ref<Counter> Countdown() const {
        const Ref<MissionManager>& manager = MissionManager::instance;
        const Ref<Object> countdown = manager ? manager.Get()->*kind.msgTimer : Ref<Object>();
        return countdown ? countdown->Get<Counter>() : Ref<Counter>();
    }

    const VehicleMissionKind& kind;

private:
    void LoadRegistered() { Load(); }
    /// The player gave up in the pause, death or out-of-time popup: the countdown and its word go with the mission.
    void GivenUp();
};

/// On the vehicle that offers a series on getting in: shows the mark that leads the player to it only while the
/// series is on offer (no mission of any kind runs and the series is not done) and he is not aboard. Otherwise the
/// mark would draw him away from the mission he plays, or to the vehicle he sits in.
class SeriesOfferMark final : public Component {
public:
    const VehicleMissionKind* series = nullptr;
    Ref<Object> mark;

protected:
    void Tick() override;
};

/// The get-back countdown, shown when the player leaves a mission vehicle; hiding it stops the count.
class VehicleMsgTimeCounter : public Component {
public:
    int TimerCount = 0;
    Ref<ui::Text> Countertext;
    /// The mission-failed popup, shown at the end.
    Ref<Object> FailPopup;

    Routine LoadTimer();

protected:
    explicit VehicleMsgTimeCounter(int countFrom) : countFrom(countFrom) {}

    void Enabled() override { Run(LoadTimer()); }
    /// The mission fails: the count and its get-back banner go, and the fail popup shows.
    void Fail();
    /// What the end does to the mission before the fail popup shows.
    virtual void CountedOut() = 0;

private:
    void ShowCount();

    int countFrom;  ///< s
};

/// The HUD's offer of a series: a button that opens a short note for a while.
class VehicleDilogPopup : public Component {
public:
    static constexpr float noteTime = 4.5f;  // s of real time

    Ref<Object> PopupScreen;

    void OpenPopupScreen();
    void KillGunAnim();

protected:
    /// Hidden with the note up, it comes back as it was.
    void Disabled() override { KillGunAnim(); }
    virtual Ref<Object> MissionButton() const = 0;

private:
    Routine CloseLater();
};

}  // namespace kestrun::game

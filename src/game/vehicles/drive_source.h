/// What a drivable vehicle offers the hero's drive abilities: where to sit, and the five calls of one use, from the
/// approach to getting out. The vehicle's side of the work is done here: the mode flags, the controls, the camera,
/// the tag and layer, and the watch that sends a vehicle left behind back to its pool. Four kinds derive from it.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace kestrun {
class NavObstacle;
}

namespace kestrun::game {

class GameplayController;
struct TrafficSeat;

class DriveSource : public Component {
public:
    static constexpr float returnDistance = 50;  // m between the hero and a vehicle left behind before it goes back
    static constexpr float releaseDelay = 10;    // s of game time before a switched-off vehicle's spawn point is free
    static constexpr float levelDelay = 0.25f;   // s after getting out before the hero is levelled
    static constexpr float frictionSpeed = 15;   // m/s above which leaving screeches
    static constexpr float controllerOffDelay = 2;  // s that the vehicle's controller runs on after leaving
    static constexpr int drivenLayer = 11;
    static constexpr int parkedLayer = 10;
    static constexpr const char* drivenTag = "Player";
    static constexpr const char* parkedTag = "TrafficCar";
    static constexpr const char* driverTag = "CarPlayer";

    /// Where the hero sits.
    Ref<Object> m_DriverLocation;
    int m_AnimatorID = 0;
    float m_EnteringDelay = 0;
    /// The hero's moves of getting in and out: states of the vehicle layer of its animator. Without them, or when
    /// the ability teleports, the hero is put in the seat and out of it at once.
    std::string enterMove, exitMove;
    /// m that the hero rises above the straight way between where it stands and the seat, midway: over a tank's
    /// tracks, say.
    float moveArc = 0;
    /// Colliders of the vehicle that the seated hero passes through.
    std::vector<Ref<Collider>> m_IgnoreColliders;
    /// The spawn point that a vehicle spawner placed it on; its sphere is off while this is out.
    Ref<Object> reservedPos;
    /// The seated hero, or empty.
    Ref<Object> m_Character;
    /// On while the hero drives, so that walkers go round the vehicle; a flier has none.
    Ref<NavObstacle> m_NaveMeshObstacle;

    const Ref<Object>& DriverLocation() const { return m_DriverLocation; }
    int AnimatorID() const { return m_AnimatorID; }
    float EnteringDelay() const { return m_EnteringDelay; }

    /// Whether the hero walks to the vehicle's side before getting in, or gets in from where it stands.
    virtual bool WalkedTo() const { return true; }
    /// The ability found this vehicle; once per approach.
    virtual void GoingForVehicle(Object& /*character*/) {}
    virtual void EnterVehicle(Object& character) = 0;
    virtual void EnteredVehicle(Object& character) = 0;
    virtual void ExitVehicle(Object& character) = 0;
    virtual void ExitedVehicle(Object& character) = 0;

    /// The hero walked off after `GoingForVehicle` without getting in: the hero is no driver.
    void GaveUpVehicle();
    void ReservePoint(Object& point);
    void DeReservedPos();
    /// Where the hero may stand once out: beside a door, else the other side, the ends or the roof, upright.
    Pose ExitPose(const Object& character) const;

protected:
    static GameplayController* Hub();

    /// Finds the navigation obstacle on the vehicle when none is given.
    void Created() override;
    /// Walkers go round the vehicle, or through where it stands. Out of the traffic it always stands in their way,
    /// parked or driven, and a traffic vehicle does once the hero has taken it, until it goes back.
    void Obstruct(bool on);
    /// Whether it drives in the traffic while the hero is not in it.
    virtual bool DrivesInTraffic() const { return false; }

    void IgnoreCharacter(Object& character, bool ignore);
    /// The walking controls, flight's among them, give way to a vehicle's `controls`, or come back.
    static void SwapControls(const Ref<Object>& controls, bool seated);
    /// Every `interval` s, sends it back once the hero is farther than `returnDistance`.
    void StartReturnWatch(float interval);
    void StopReturnWatch() { watch.Stop(); }
    virtual void ReturnToPool() = 0;
    /// On switching off: its return watch ends with it, so a traffic vehicle that nobody is in or getting into and
    /// that was not given back yet, such as one blown up beside the hero, goes back now; else its traffic slot would
    /// stay empty for good.
    void ReturnLostTraffic(const TrafficSeat& parts);
    /// The hero sits in a vehicle as a part of it, and would go with its wreck: when a car, bike or tank dies and goes
    /// he is put out first. A helicopter's crash takes its pilot with it instead.
    void Started() override;
    virtual bool PutsOutOnDeath() const { return true; }
    /// Tags the hero's walking body.
    static void TagPlayer(const char* tag);
    /// No sprinting from a seat, and the sprint's effects off.
    static void StopSprint();
    /// After `levelDelay`: the hero stands upright again.
    void LevelCharacter() { CallAfter(levelDelay, &DriveSource::ResetCh); }
    void ResetCh();

private:
    Routine ReturnWatch(float interval);
    void PutOutHero();

    RoutineHandle watch;
    Ref<Object> leftBy;
};

}  // namespace kestrun::game

/// The hero's abilities of getting into vehicles and driving them: `Drive` (cars), `BikeDrive`, `JetPackDrive`
/// (jetpacks and helicopters) and `TankDrive`. Each finds a vehicle with a drive source of its kind, takes the hero
/// to it, seats the hero, keeps the hero there while driving, and takes the hero out again; the drive source does the
/// vehicle's side at fixed moments. The action button starts and stops them.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/static.h"
#include "game/vehicles/drive_source.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/detect_object_ability.h"

namespace kestrun::game {

enum class DriveState { Enter = 0, Drive = 1, Exit = 2, ExitComplete = 3 };

class DriveAbility : public walker::DetectObjectAbility {
public:
    static constexpr const char* actionButton = "Action";
    static constexpr const char* startMarker = "AbilityStartLocation";
    static constexpr const char* keptHidden = "Classic_male_01";
    /// The layer of the hero's animator that plays the moves of getting in and out.
    static constexpr const char* moveLayer = "Vehicle";

    bool m_TeleportEnterExit = true;
    bool m_CanAim = false;
    float m_MoveSpeed = 0.2f;   // m at most each step by which the hero is pulled to the seat
    float m_RotationSpeed = 2;  // of the turn to the seat each second
    bool m_DisableMeshRenderers = true;
    Ref<DriveSource> m_DriveSource;
    Ref<Object> m_OriginalParent;
    DriveState m_DriveState = DriveState::Enter;
    std::vector<Ref<Component>> m_SkinnedMeshRenderers;
    walker::CharacterLocomotion::UpdateLocation m_StartUpdateLocation{};
    float m_Epsilon = 0.99999f;  ///< of the hero's up along gravity's before it may stand
    std::vector<Ref<Object>> startLocations;
    bool marginDelay = false, enterDelay = false;
    float delay = 0;     // s
    float maxDelay = 1;  // s from the start to the pull to the seat

    DriveAbility();

    /// The animation events that tell it the hero sat down and got out.
    void OnEntered();
    void OnExited();

protected:
    /// What the kinds differ in.
    struct Kind {
        /// The animation events that end the moves of getting in and out.
        const char* enteredEvent;
        const char* exitedEvent;
        Static<bool>* sharedLatch = nullptr;  ///< the flag it shares with its drive source, or its own `isValid`
        bool pullsAfterDelay = false;
        bool stopsOnlyWhileDriving = false;
        bool keepsClassicHidden = false;
        bool logsStopRequest = true;
        const char* startLog = nullptr;
    };

    virtual const Kind& KindOf() const = 0;
    virtual Ref<DriveSource> SourceOn(Object& object) const = 0;

    bool ValidateObject(Object& object) override;
    bool CanStart() override;
    void Attached() override;
    void Detached() override;
    void Started() override;
    void Update() override;
    void ModifyMotion(walker::Motion& motion) override;
    bool WillTryStop() override;
    bool CanStop() override;
    void Stopped(bool forced) override;
    bool BlocksStart(const Ability& other) const override;
    std::optional<Pose> StartLocation() override;

private:
    bool& Latch();
    float DetectedDistance() const;
    bool NearestOfAll();
    /// The first start marker, after telling the source once per approach.
    std::optional<Pose> FindStartLocation();
    void ShowRenderers(bool shown);
    /// Plays one of the source's moves over everything the hero's animator plays; false when it has none to play.
    bool PlayMove(const std::string& move, const Pose& to);
    void EndMove();
    /// The hero is out: its parent, collisions and stance come back.
    void GotOut();
    /// Carries the hero along the playing move, from where it began to where it ends, in the vehicle's space.
    void Glide();

    bool isValid = true;
    Ref<Animator> moveAnimator;  ///< while a move plays
    int moveLayerIndex = -1;
    Pose moveFrom, moveTo;
    Pose exitPose;                ///< where the exit move ends
    float glideStart = -1;        ///< of the move's length, at which the hero began to be carried; -1: not yet
    Ref<DriveSource> approached;  ///< told `GoingForVehicle`, not yet entered
};

class Drive final : public DriveAbility {
    const Kind& KindOf() const override;
    Ref<DriveSource> SourceOn(Object& object) const override;
};

class BikeDrive final : public DriveAbility {
public:
    static inline Static<bool> isvalid{true};

private:
    const Kind& KindOf() const override;
    Ref<DriveSource> SourceOn(Object& object) const override;
};

class JetPackDrive final : public DriveAbility {
public:
    static inline Static<bool> isvalid{true};

private:
    const Kind& KindOf() const override;
    Ref<DriveSource> SourceOn(Object& object) const override;
};

class TankDrive final : public DriveAbility {
    const Kind& KindOf() const override;
    Ref<DriveSource> SourceOn(Object& object) const override;
};

}  // namespace kestrun::game

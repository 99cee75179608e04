/*
 * Runs the hero's side of getting into, riding in and getting out of a vehicle, as one ability
 * whose kinds differ by a small table of settings. The state goes Enter, Drive, Exit,
 * ExitComplete: Started opens it, OnEntered seats the hero, WillTryStop begins the way out and
 * GotOut ends it. Each step calls the matching method of the DriveSource found by detection. A
 * named animation may carry the hero between ground and seat; without one, the same steps run at
 * once and the hero is simply placed.
 */
#include "game/vehicles/drive_abilities.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "game/hero/sprint_particles.h"
#include "game/vehicles/bike_drive_source.h"
#include "game/vehicles/car_drive_source.h"
#include "game/vehicles/jet_drive_source.h"
#include "kits/walker/event_hub.h"

namespace kestrun::game {
namespace {

constexpr float exitTurnBoost = 100;  ///< times faster the hero turns once out

}  // namespace

DriveAbility::DriveAbility() {
    inputNames = {actionButton};
    startType = StartType::ButtonDown;
    stopType = StopType::ButtonDown;
    detectRadius = 3;
}

// The first star follows the pointer to the kind's class-wide flag and the second reads the value
// in it. Kinds without such a flag use the ability's own isValid.
bool& DriveAbility::Latch() { return KindOf().sharedLatch ? **KindOf().sharedLatch : isValid; }

// The source is replaced only when the object has one of this kind, so looking at something else
// does not lose the last one found.
bool DriveAbility::ValidateObject(Object& object) {
    if (!DetectObjectAbility::ValidateObject(object)) return false;
    const Ref<DriveSource> source = SourceOn(object);
    if (source) m_DriveSource = source;
    return bool(source);
}

// Listens on the hero's hub under the kind's own event names; Detached must remove the same two.
void DriveAbility::Attached() {
    const Kind& kind = KindOf();
    walker::EventHub& events = walker::EventHub::Of(Character());
    events.Named(kind.enteredEvent).Add(*this, &DriveAbility::OnEntered);
    events.Named(kind.exitedEvent).Add(*this, &DriveAbility::OnExited);
}

void DriveAbility::Detached() {
    const Kind& kind = KindOf();
    walker::EventHub& events = walker::EventHub::Of(Character());
    events.Remove(kind.enteredEvent, *this);
    events.Remove(kind.exitedEvent, *this);
}

float DriveAbility::DetectedDistance() const {
    // Nothing detected counts as 1e9, which loses to any vehicle really in reach. Height is left
    // out of the measure.
    return detected && m_DriveSource ? FlatDistance(m_DriveSource->Self().Position(), Character().Position()) : 1e9f;
}

bool DriveAbility::NearestOfAll() {
    // One press of the button gets into the nearest vehicle, whichever ability's kind it is.
    const float mine = DetectedDistance();
    for (const Ref<DriveAbility>& other : Locomotion().GetAbilities<DriveAbility>()) {
        if (other.Get() == this) continue;
        // The others look afresh before they are compared, as their last detection may be out of
        // date. With mine at 2.5 and another at 1.8 this ability gives way; at equal distances it
        // does not.
        other->Detect();
        if (other->DetectedDistance() < mine) return false;
    }
    return true;
}

bool DriveAbility::CanStart() {
    // Once the hero went for a vehicle, it gets into that one, whatever else stands by where it got to.
    const bool chosen =
        DetectObjectAbility::CanStart() && ((approached && approached == m_DriveSource) || NearestOfAll());
    if (!chosen) {
        // Giving up arms the latch again and tells the vehicle the hero is no longer coming, so
        // that the next attempt starts afresh.
        Latch() = true;
        if (approached) approached->GaveUpVehicle();
        approached = {};
        return false;
    }
    // More than a test: finding the location also announces the hero to the vehicle.
    return FindStartLocation().has_value();
}

// Without a shared latch, the first call of an approach gathers the markers and clears isValid,
// and later calls reuse them until CanStart gives up or the hero gets out. Kinds with a shared
// latch gather and announce on each call.
std::optional<Pose> DriveAbility::FindStartLocation() {
    if (!m_DriveSource) return {};
    const bool once = !KindOf().sharedLatch;
    if (!once || isValid) {
        if (once) isValid = false;
        startLocations.clear();
        // Only direct children named startMarker count, and the first of them is the one used.
        for (Object* child : m_DriveSource->Self().Children()) {
            if (child->Name() == startMarker) startLocations.push_back(*child);
        }
        approached = m_DriveSource;
        m_DriveSource->GoingForVehicle(Character());
    }
    if (startLocations.empty() || !startLocations.front()) return {};
    return startLocations.front()->WorldPose();
}

// An empty result means there is no spot to walk to: when teleporting, when the vehicle has no
// marker, or when it is one not walked to, such as a traffic car.
std::optional<Pose> DriveAbility::StartLocation() {
    if (m_TeleportEnterExit || startLocations.empty() || !startLocations.front()) return {};
    if (m_DriveSource && !m_DriveSource->WalkedTo()) return {};
    return startLocations.front()->WorldPose();
}

void DriveAbility::Started() {
    const Kind& kind = KindOf();
    walker::CharacterLocomotion& locomotion = Locomotion();
    Object& hero = Character();
    approached = {};
    if (kind.startLog) Log::Info("{}", kind.startLog);
    if (kind.pullsAfterDelay) {
        marginDelay = true;
        delay = 0;
        if (m_TeleportEnterExit) Log::Info("Teleporting");
    }
    // Parent and update location are kept to be given back later, since both are changed for the
    // time in the vehicle.
    m_OriginalParent = hero.Parent();
    m_StartUpdateLocation = locomotion.updateLocation;
    locomotion.updateLocation = walker::CharacterLocomotion::UpdateLocation::FixedStep;
    Object& vehicle = m_DriveSource->Self();
    locomotion.SetMovingPlatform(vehicle);
    hero.SetParent(vehicle, Object::Keep::WorldPose);
    // Set before anything can call OnEntered, which ignores the call in any other state.
    m_DriveState = DriveState::Enter;
    // Both hands are on the door and the wheel: the gun, held ahead of the chest, is put away until the hero is out.
    if (const Ref<SprintParticles> hands = hero.Get<SprintParticles>()) hands->EquipWeapons(false);
    m_DriveSource->EnterVehicle(hero);
    const Ref<Object>& seat = m_DriveSource->DriverLocation();
    const Pose seated = seat ? seat->WorldPose() : vehicle.WorldPose();
    // With no move to play, nothing would raise the entered event, so the step is taken here and
    // the hero set on the seat directly.
    if (m_TeleportEnterExit || !PlayMove(m_DriveSource->enterMove, seated)) {
        OnEntered();
        locomotion.inputVector = {};
        hero.SetPose(seated);
    } else {
        // Bikes and jetpacks are stepped up to first, and the hero is carried onto them only once the pull begins.
        glideStart = kind.pullsAfterDelay ? -1 : 0;
    }
}

// Returns false, changing nothing, when there is no animator, no move name or no such layer.
// Otherwise both ends of the path are stored relative to the vehicle, so the hero stays on course
// if it rolls or turns meanwhile.
bool DriveAbility::PlayMove(const std::string& move, const Pose& to) {
    const Ref<Animator>& animator = Locomotion().animator;
    const int layer = animator && !move.empty() ? animator->LayerIndex(moveLayer) : -1;
    if (layer < 0) return false;
    const Object& vehicle = m_DriveSource->Self();
    const Quat inverse = Inverse(vehicle.Rotation());
    const Object& hero = Character();
    moveFrom = {vehicle.PointToLocal(hero.Position()), inverse * hero.Rotation()};
    moveTo = {vehicle.PointToLocal(to.position), inverse * to.rotation};
    moveAnimator = animator;
    moveLayerIndex = layer;
    animator->SetLayerWeight(layer, 1);
    animator->Play(move, layer);
    glideStart = 0;
    return true;
}

// Takes the move's layer out of the pose. It may be called with no move running, as Stopped does.
void DriveAbility::EndMove() {
    if (moveAnimator) moveAnimator->SetLayerWeight(moveLayerIndex, 0);
    moveAnimator = {};
    moveLayerIndex = -1;
}

void DriveAbility::Glide() {
    if (!moveAnimator || glideStart < 0 || !m_DriveSource) return;
    const float played = std::min(moveAnimator->NormalizedTime(moveLayerIndex), 1.f);
    // The path runs over what is left of the clip from glideStart on. With glideStart 0.2 and 0.6
    // played, (0.6 - 0.2) / 0.8 gives 0.5, and the smoothed share is 0.5 too. A start at 1 or
    // beyond would divide by zero or less, so it counts as arrived.
    const float share = glideStart >= 1 ? 1 : SmoothStep(0, 1, (played - glideStart) / (1 - glideStart));
    // A parabola that is zero at both ends and highest halfway: at share 0.5, 4 * 0.5 * 0.5 is 1,
    // so the lift there equals moveArc.
    const Vec3 lift = axis::up * (m_DriveSource->moveArc * 4 * share * (1 - share));
    Object& hero = Character();
    const Object& vehicle = m_DriveSource->Self();
    hero.SetPose({vehicle.PointToWorld(Lerp(moveFrom.position, moveTo.position, share)) + lift,
                  vehicle.Rotation() * Slerp(moveFrom.rotation, moveTo.rotation, share)});
}

void DriveAbility::OnEntered() {
    // Every drive ability hears its own event, but only the one getting in takes it.
    if (!IsActive() || !m_DriveSource || m_DriveState != DriveState::Enter) return;
    // One last step along the path at the clip's present time, before EndMove drops the animator
    // it reads.
    Glide();
    EndMove();
    m_DriveSource->EnteredVehicle(Character());
    m_DriveState = DriveState::Drive;
    // Seated, the hero's capsule would push the vehicle it sits in, as it pushes every body: it leaves the world.
    Locomotion().Mover().SetEnabled(false);
    Locomotion().updateLocation = m_StartUpdateLocation;
    if (m_DisableMeshRenderers) ShowRenderers(false);
}

void DriveAbility::ShowRenderers(bool shown) {
    if (!shown) {
        // The list holds just what is hidden now, taken from active objects only, so showing again
        // does not touch renderers on objects that were inactive.
        m_SkinnedMeshRenderers.clear();
        Character().ForTree([&](Object& object) {
            if (!object.IsActiveInScene()) return;
            if (const Ref<MeshRenderer> mesh = object.Get<MeshRenderer>()) m_SkinnedMeshRenderers.push_back(mesh);
            if (const Ref<SkinnedMeshRenderer> skin = object.Get<SkinnedMeshRenderer>())
                m_SkinnedMeshRenderers.push_back(skin);
        });
        for (const Ref<Component>& renderer : m_SkinnedMeshRenderers) renderer->SetEnabled(false);
        return;
    }
    for (const Ref<Component>& renderer : m_SkinnedMeshRenderers) {
        // A renderer may have been destroyed during the ride.
        if (!renderer) continue;
        if (KindOf().keepsClassicHidden && renderer->Self().Name() == keptHidden) continue;
        renderer->SetEnabled(true);
    }
    // Emptied so that a second call to show, or one after nothing was hidden, does nothing.
    m_SkinnedMeshRenderers.clear();
}

void DriveAbility::Update() {
    DetectObjectAbility::Update();
    if (!m_DriveSource) return;
    Object& hero = Character();
    const float seconds = Time::Delta();
    const Ref<Object>& seat = m_DriveSource->DriverLocation();
    // Read anew each frame, because the seat moves with the vehicle.
    const Pose target = seat ? seat->WorldPose() : m_DriveSource->Self().WorldPose();
    const float turn = m_RotationSpeed * seconds * (m_DriveState == DriveState::ExitComplete ? exitTurnBoost : 1);
    // A move turns the hero on its way, in its own time.
    if (!moveAnimator && m_DriveState != DriveState::ExitComplete) {
        hero.SetRotation(Slerp(hero.Rotation(), target.rotation, turn));
    }
    // Holds back the pull towards the seat until more than maxDelay seconds have passed, for kinds
    // that step up first.
    if (marginDelay) {
        delay += seconds;
        if (delay > maxDelay) {
            delay = 0;
            marginDelay = false;
            enterDelay = true;
            // The glide starts from where the clip is now. If it is 0.3 through, the path is
            // spread over the remaining 0.7 and the hero does not jump.
            if (moveAnimator && glideStart < 0) glideStart = moveAnimator->NormalizedTime(moveLayerIndex);
        }
    }
    Glide();
    if ((m_DriveState == DriveState::Drive || enterDelay) && !m_TeleportEnterExit) {
        // The pull is the offset to the seat, capped at m_MoveSpeed, so it shrinks as the hero
        // closes in and is zero on the seat.
        Locomotion().abilityMotor += ClampLength(target.position - hero.Position(), m_MoveSpeed);
    }
    if (m_DriveState == DriveState::ExitComplete && !m_TeleportEnterExit) Locomotion().TryStopAbility(*this);
}

void DriveAbility::ModifyMotion(walker::Motion& motion) {
    // Seated, the stick drives the vehicle, not the hero.
    if (m_DriveState != DriveState::ExitComplete) motion.moves = false;
}

// Starts the way out on the first request and agrees outright once the hero is out. CanStop still
// holds the ability until ExitComplete, so an exit move can play to its end in between.
bool DriveAbility::WillTryStop() {
    const Kind& kind = KindOf();
    if (m_DriveState == DriveState::ExitComplete) return true;
    if (kind.stopsOnlyWhileDriving && m_DriveState != DriveState::Drive) return false;
    if (kind.logsStopRequest) Log::Info("WillTryStopAbility");
    if (startLocations.empty() || !m_DriveSource) return false;
    enterDelay = marginDelay = false;
    // Taken before ExitVehicle, which changes the vehicle's state.
    const Pose out = m_DriveSource->ExitPose(Character());
    m_DriveSource->ExitVehicle(Character());
    m_DriveState = DriveState::Exit;
    Locomotion().abilityMotor = {};
    ShowRenderers(true);
    exitPose = out;
    // With an exit move, the exited event brings GotOut later; without one, it runs now and the
    // hero is placed afterwards, when its mover is back on.
    if (m_TeleportEnterExit || !PlayMove(m_DriveSource->exitMove, out)) {
        GotOut();
        Locomotion().SetPositionAndRotation(out.position, out.rotation);
    }
    return true;
}

void DriveAbility::OnExited() {
    if (IsActive() && m_DriveSource && m_DriveState == DriveState::Exit) GotOut();
}

void DriveAbility::GotOut() {
    Object& hero = Character();
    // Asked before EndMove, which clears the animator the answer depends on.
    const bool moved = bool(moveAnimator);
    EndMove();
    m_DriveSource->ExitedVehicle(hero);
    m_DriveState = DriveState::ExitComplete;
    Locomotion().Mover().SetEnabled(true);
    hero.SetParent(m_OriginalParent, Object::Keep::WorldPose);
    Locomotion().SetMovingPlatform({});
    // Only the heading is kept, so a hero leaving a tilted vehicle stands upright, as CanStop
    // demands.
    hero.SetRotation(YawRotation(hero.Yaw()));
    if (moved) Locomotion().SetPositionAndRotation(exitPose.position, exitPose.rotation);
    if (const Ref<SprintParticles> hands = hero.Get<SprintParticles>()) hands->EquipWeapons(true);
    // Lets FindStartLocation gather markers again for the next vehicle; a shared latch is not
    // touched here.
    if (!KindOf().sharedLatch) isValid = true;
}

bool DriveAbility::CanStop() {
    if (m_DriveState != DriveState::ExitComplete) return false;
    return m_TeleportEnterExit || Dot(Character().Up(), axis::up) >= m_Epsilon;
}

void DriveAbility::Stopped(bool) {
    EndMove();
    // The ability was ended before the hero got out, so the whole exit is made up here in one go,
    // without a move.
    if (m_DriveState != DriveState::ExitComplete && m_DriveSource) {
        const Pose out = m_DriveSource->ExitPose(Character());
        // In state Exit, WillTryStop has already made this call.
        if (m_DriveState != DriveState::Exit) m_DriveSource->ExitVehicle(Character());
        Locomotion().abilityMotor = {};
        // Needed when stopped while still getting in, before OnEntered could restore it.
        Locomotion().updateLocation = m_StartUpdateLocation;
        ShowRenderers(true);
        GotOut();
        Locomotion().SetPositionAndRotation(out.position, out.rotation);
    }
    m_DriveState = DriveState::Enter;
    m_DriveSource = {};
}

// While it runs, other abilities are kept from starting, except those that strafe when m_CanAim is
// set.
bool DriveAbility::BlocksStart(const Ability& other) const {
    if (m_CanAim && other.Strafes()) return false;
    return &other != this;
}

// The kinds.

const DriveAbility::Kind& Drive::KindOf() const {
    static const Kind kind{.enteredEvent = "OnAnimatorEnteredVehicle",
                           .exitedEvent = "OnAnimatorExitedVehicle",
                           .keepsClassicHidden = true};
    return kind;
}
// Searches upwards, so a hit on any part below the car's root still finds its drive source.
Ref<DriveSource> Drive::SourceOn(Object& object) const { return object.GetInParents<VKC_CarControllerDriveSource>(); }

const DriveAbility::Kind& BikeDrive::KindOf() const {
    // The shared latch is the one MotobikeDriveSource clears on entry and sets on exit. The pull
    // waits for the step up, and a stop request is refused until the hero is seated.
    static const Kind kind{.enteredEvent = "OnAnimatorEnteredBike",
                           .exitedEvent = "OnAnimatorExitedBike",
                           .sharedLatch = &isvalid,
                           .pullsAfterDelay = true,
                           .stopsOnlyWhileDriving = true,
                           .logsStopRequest = false};
    return kind;
}
Ref<DriveSource> BikeDrive::SourceOn(Object& object) const { return object.GetInParents<MotobikeDriveSource>(); }

const DriveAbility::Kind& JetPackDrive::KindOf() const {
    static const Kind kind{.enteredEvent = "OnAnimatorEnteredJetPack",
                           .exitedEvent = "OnAnimatorExitedJetPack",
                           .sharedLatch = &isvalid,
                           .pullsAfterDelay = true,
                           .stopsOnlyWhileDriving = true,
                           .logsStopRequest = false,
                           .startLog = "Ability Started"};
    return kind;
}
Ref<DriveSource> JetPackDrive::SourceOn(Object& object) const { return object.GetInParents<JetDriveSource>(); }

const DriveAbility::Kind& TankDrive::KindOf() const {
    static const Kind kind{.enteredEvent = "OnAnimatorEnteredTank", .exitedEvent = "OnAnimatorExitedTank"};
    return kind;
}
Ref<DriveSource> TankDrive::SourceOn(Object& object) const { return object.GetInParents<ArmedTankDriveSource>(); }

}  // namespace kestrun::game

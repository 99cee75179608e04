#include "game/vehicles/drive_abilities.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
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

bool& DriveAbility::Latch() { return KindOf().sharedLatch ? **KindOf().sharedLatch : isValid; }

bool DriveAbility::ValidateObject(Object& object) {
    if (!DetectObjectAbility::ValidateObject(object)) return false;
    const Ref<DriveSource> source = SourceOn(object);
    if (source) m_DriveSource = source;
    return bool(source);
}

void DriveAbility::Attached() {
    const Kind& kind = KindOf();
    if (!kind.enteredEvent) return;
    walker::EventHub& events = walker::EventHub::Of(Character());
    events.Named(kind.enteredEvent).Add(*this, &DriveAbility::OnEntered);
    events.Named(kind.exitedEvent).Add(*this, &DriveAbility::OnExited);
}

void DriveAbility::Detached() {
    const Kind& kind = KindOf();
    if (!kind.enteredEvent) return;
    walker::EventHub& events = walker::EventHub::Of(Character());
    events.Remove(kind.enteredEvent, *this);
    events.Remove(kind.exitedEvent, *this);
}

bool DriveAbility::CanStart() {
    if (!DetectObjectAbility::CanStart()) {
        Latch() = true;
        if (approached) approached->GaveUpVehicle();
        approached = {};
        return false;
    }
    return FindStartLocation().has_value();
}

std::optional<Pose> DriveAbility::FindStartLocation() {
    if (!m_DriveSource) return {};
    const bool once = !KindOf().sharedLatch;
    if (!once || isValid) {
        if (once) isValid = false;
        startLocations.clear();
        for (Object* child : m_DriveSource->Self().Children()) {
            if (child->Name() == startMarker) startLocations.push_back(*child);
        }
        approached = m_DriveSource;
        m_DriveSource->GoingForVehicle(Character());
    }
    if (startLocations.empty() || !startLocations.front()) return {};
    return startLocations.front()->WorldPose();
}

std::optional<Pose> DriveAbility::StartLocation() {
    if (m_TeleportEnterExit || startLocations.empty() || !startLocations.front()) return {};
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
    m_OriginalParent = hero.Parent();
    m_StartUpdateLocation = locomotion.updateLocation;
    locomotion.updateLocation = walker::CharacterLocomotion::UpdateLocation::FixedStep;
    Object& vehicle = m_DriveSource->Self();
    locomotion.SetMovingPlatform(vehicle);
    hero.SetParent(vehicle, Object::Keep::WorldPose);
    m_DriveState = DriveState::Enter;
    m_DriveSource->EnterVehicle(hero);
    if (m_TeleportEnterExit) {
        OnEntered();
        locomotion.inputVector = {};
        const Ref<Object>& seat = m_DriveSource->DriverLocation();
        hero.SetPose(seat ? seat->WorldPose() : vehicle.WorldPose());
    }
}

void DriveAbility::OnEntered() {
    if (!IsActive() || !m_DriveSource) return;
    m_DriveSource->EnteredVehicle(Character());
    m_DriveState = DriveState::Drive;
    // Seated, the hero's capsule would push the vehicle it sits in, as it pushes every body: it leaves the world.
    Locomotion().Mover().SetEnabled(false);
    Locomotion().updateLocation = m_StartUpdateLocation;
    if (m_DisableMeshRenderers) ShowRenderers(false);
}

void DriveAbility::ShowRenderers(bool shown) {
    if (!shown) {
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
        if (!renderer) continue;
        if (KindOf().keepsClassicHidden && renderer->Self().Name() == keptHidden) continue;
        renderer->SetEnabled(true);
    }
    m_SkinnedMeshRenderers.clear();
}

void DriveAbility::Update() {
    DetectObjectAbility::Update();
    if (!m_DriveSource) return;
    Object& hero = Character();
    const float seconds = Time::Delta();
    const Ref<Object>& seat = m_DriveSource->DriverLocation();
    const Pose target = seat ? seat->WorldPose() : m_DriveSource->Self().WorldPose();
    const float turn = m_RotationSpeed * seconds * (m_DriveState == DriveState::ExitComplete ? exitTurnBoost : 1);
    if (m_DriveState != DriveState::ExitComplete) hero.SetRotation(Slerp(hero.Rotation(), target.rotation, turn));
    if (marginDelay) {
        delay += seconds;
        if (delay > maxDelay) {
            delay = 0;
            marginDelay = false;
            enterDelay = true;
        }
    }
    if ((m_DriveState == DriveState::Drive || enterDelay) && !m_TeleportEnterExit) {
        Locomotion().abilityMotor += ClampLength(target.position - hero.Position(), m_MoveSpeed);
    }
    if (m_DriveState == DriveState::ExitComplete && !m_TeleportEnterExit) Locomotion().TryStopAbility(*this);
}

void DriveAbility::ModifyMotion(walker::Motion& motion) {
    // Seated, the stick drives the vehicle, not the hero.
    if (m_DriveState != DriveState::ExitComplete) motion.moves = false;
}

bool DriveAbility::WillTryStop() {
    const Kind& kind = KindOf();
    if (m_DriveState == DriveState::ExitComplete) return true;
    if (kind.stopsOnlyWhileDriving && m_DriveState != DriveState::Drive) return false;
    if (kind.logsStopRequest) Log::Info("WillTryStopAbility");
    if (startLocations.empty() || !m_DriveSource) return false;
    enterDelay = marginDelay = false;
    m_DriveSource->ExitVehicle(Character());
    m_DriveState = DriveState::Exit;
    Locomotion().abilityMotor = {};
    ShowRenderers(true);
    if (m_TeleportEnterExit) {
        const Pose out = m_DriveSource->ExitPose(Character());
        OnExited();
        Locomotion().SetPositionAndRotation(out.position, out.rotation);
    }
    return true;
}

void DriveAbility::OnExited() {
    if (!m_DriveSource) return;
    Object& hero = Character();
    m_DriveSource->ExitedVehicle(hero);
    m_DriveState = DriveState::ExitComplete;
    Locomotion().Mover().SetEnabled(true);
    hero.SetParent(m_OriginalParent, Object::Keep::WorldPose);
    Locomotion().SetMovingPlatform({});
    hero.SetRotation(YawRotation(hero.Yaw()));
    if (!KindOf().sharedLatch) isValid = true;
}

bool DriveAbility::CanStop() {
    if (m_DriveState != DriveState::ExitComplete) return false;
    return m_TeleportEnterExit || Dot(Character().Up(), axis::up) >= m_Epsilon;
}

void DriveAbility::Stopped(bool) {
    if (m_DriveState != DriveState::ExitComplete && m_DriveSource) {
        const Pose out = m_DriveSource->ExitPose(Character());
        m_DriveSource->ExitVehicle(Character());
        Locomotion().abilityMotor = {};
        Locomotion().updateLocation = m_StartUpdateLocation;
        ShowRenderers(true);
        OnExited();
        Locomotion().SetPositionAndRotation(out.position, out.rotation);
    }
    m_DriveState = DriveState::Enter;
    m_DriveSource = {};
}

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
Ref<DriveSource> Drive::SourceOn(Object& object) const { return object.GetInParents<VKC_CarControllerDriveSource>(); }

const DriveAbility::Kind& BikeDrive::KindOf() const {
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
    static const Kind kind{};
    return kind;
}
Ref<DriveSource> TankDrive::SourceOn(Object& object) const { return object.GetInParents<ArmedTankDriveSource>(); }

}  // namespace kestrun::game

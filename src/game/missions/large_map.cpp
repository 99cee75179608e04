#include "game/missions/large_map.h"

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/missions/mission_manager.h"
#include "kits/car/car_camera.h"

namespace kestrun::game {
namespace {

using IconType = DecideIconType::IconType;
using MissionType = DecideMissionType::MissionType;

Ref<Object> ObjectOf(const Ref<Camera>& camera) { return camera ? Ref<Object>(camera->Self()) : Ref<Object>(); }

/// The view of the player's mode, in the order the hub picks its active camera.
Ref<Object> GameplayView(const GameplayController& hub) {
    if (hub.isPlayerInCar) return hub.vkcCamera ? Ref<Object>(hub.vkcCamera->Self()) : ObjectOf(hub.Camera_Car);
    if (hub.isPlayerOnBike) return ObjectOf(hub.Camera_Bike);
    if (hub.isPlayerFlying) return ObjectOf(hub.drone_Camera);
    if (hub.isPlayerFlyingAbility) return ObjectOf(hub.FlyCamera);
    return ObjectOf(hub.Camera_Player);
}

struct MissionOffer {
    IconType icon;
    MissionType kind;
    const char* opening;  ///< the description's words before the icon's own, in the kind's colour
};

constexpr MissionOffer offers[] = {
    {IconType::SupportIcon, MissionType::Support, "Watch Video AD to Start <color=#FFA600>"},
    {IconType::FbiIcon, MissionType::FBI, "Watch Video AD to Start <color=#DA00FF>"},
    {IconType::RescueIcon, MissionType::Rescue, "Watch Video AD to Start <color=#007FFF>"},
};

}  // namespace

void LargeMap::OpenLargeMap() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) cam = GameplayView(*hub);
    if (cam && largeCamera) {
        const Vec3 over = cam->Position();
        largeCamera->SetPosition({over.x, largeCamera->Position().y, over.z});
    }
    ShowMap(true);
}

void LargeMap::CloseLargeMap() {
    if (open) ShowMap(false);
}

void LargeMap::ShowMap(bool shown) {
    open = shown;
    Show(cam, !open);
    Show(playerControls, !open);
    Show(largeCamera, open);
    Show(closeButton, open);
    Show(Info, open);
}

void IconsPopup::GetIconInfo() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->largeMapIcon) return;
    LargeMapIcons& icons = *hub->largeMapIcon;
    for (const MissionOffer& offer : offers) {
        if (offer.icon != Icon_type) continue;
        // The kind icons share one spot: the one of an earlier offer would cover this one's, or stand under it.
        icons.SetMissionIcon(false);
        if (const Ref<MissionManager>& missions = MissionManager::instance) missions->mission_type = offer.kind;
        icons.SetMissionDecription(offer.opening + sb + "</color>");
        icons.SetMissionIcon(true);
        return;
    }
    icons.SetIconDescription(sb);
}

void LargeMapIcons::SetMissionDecription(const std::string& text) {
    // Hidden first, so that it shows anew.
    if (MissionDescriptObj && MissionDescriptObj->IsActive()) MissionDescriptObj->Hide();
    if (MissionDescript) MissionDescript->text = text;
    Show(MissionDescriptObj, true);
    if (ZAudioManager::Instance) ZAudioManager::Instance->PlayDilougOpenAudio();
}

void LargeMapIcons::SetMissionIcon(bool isEnable) {
    const Ref<MissionManager>& missions = MissionManager::instance;
    if (!missions) return;
    switch (missions->mission_type) {
        case MissionType::Rescue: Show(RescueIcon, isEnable); break;
        case MissionType::FBI: Show(FbiIcon, isEnable); break;
        case MissionType::Support: Show(SupportIcon, isEnable); break;
    }
}

void LargeMapIcons::SetIconDescription(const std::string& text) {
    if (IconDescription) IconDescription->text = text;
    Show(IconDescripObj, true);
    CancelCalls(&LargeMapIcons::DisableIconDescription);
    CallAfter(descriptionTime, &LargeMapIcons::DisableIconDescription);
}

void LargeMapIcons::DisableIconDescription() { Show(IconDescripObj, false); }

void LargeMapIcons::Disabled() {
    // Its hide would otherwise never come, and the note would greet the next opening.
    CancelCalls(&LargeMapIcons::DisableIconDescription);
    DisableIconDescription();
    // An offer is made for a mission waiting at its start: by the next opening it may be under way, or gone.
    Show(MissionDescriptObj, false);
    for (const Ref<Object>& kind : {SupportIcon, FbiIcon, RescueIcon}) Show(kind, false);
}

}  // namespace kestrun::game

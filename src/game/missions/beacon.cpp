/*
 * Stretches a two-point line according to the distance to a target body, and fades it along with a
 * canvas group and a sprite. The camera-change event picks the target again, and `Tick` turns its
 * distance into height and width. The two animation calls share one routine handle, so a new fade
 * replaces a running one instead of pulling the alpha against it.
 */
#include "game/missions/beacon.h"

#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas_group.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::game {

Ref<Object> CheckPointLiner::SetTarget() const {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return {};
    return hub->isPlayerFlyingAbility ? hub->FlyPlayer : hub->player;
}

// `Tick` never checks the player's mode itself, so after the start a change of body reaches
// `target` only through this event.
void CheckPointLiner::Enabled() { GameplayController::onCameraChanged.Add(*this, &CheckPointLiner::GetTarget); }

void CheckPointLiner::Disabled() { GameplayController::onCameraChanged.Remove(*this); }

void CheckPointLiner::Started() {
    if (line) line->points.resize(2);
    height = max;
    if (!target && GameplayController::Instance) target = SetTarget();
}

void CheckPointLiner::SetWidth(float width) {
    if (!line) return;
    line->startWidth = width;
    line->endWidth = width;
}

void CheckPointLiner::Tick() {
    if (!line || line->points.size() < 2 || !pos1 || !pos2) return;
    line->points[0] = pos1->Position();
    if (!target) return;
    dist = Distance(Self().Position(), target->Position());
    temp = dist / heightShare;
    // At 150 m the line asks for 50 m and is thick; at 60 m it asks for 20 m and is thin. At 600 m
    // the 200 m asked for is out of range, so the last height stays.
    if (min < temp && temp < max) height = temp;
    if (height < nearHeight && !isNear) {
        isNear = true;
        SetWidth(thinWidth);
    } else if (height > nearHeight) {
        isNear = false;
        SetWidth(thickWidth);
    }
    // The top has to move before its world position is read, or the line would trail by a frame.
    pos2->SetLocalPosition({0, height, 0});
    line->points[1] = pos2->Position();
}

void CheckPointLiner::StartAnimation() {
    if (particle) particle->Stop();
    fading.Stop();
    fading = Run(Fade(0));
}

void CheckPointLiner::EndAnimation() {
    if (particle) particle->Play();
    fading.Stop();
    fading = Run(Fade(1));
}

Routine CheckPointLiner::Fade(float to) {
    if (image) c = image->color;
    // Out, the line is as wide as the alpha; in, half as wide.
    const float widthShare = to > 0 ? fadeInWidth : 1;
    while (canvasalpha && canvasalpha->alpha != to) {
        co_await Seconds{fadeWait};
        // The canvas group may have gone during the wait.
        if (!canvasalpha) break;
        canvasalpha->SetAlpha(canvasalpha->alpha + (to > 0 ? fadeStep : -fadeStep));
        SetWidth(canvasalpha->alpha * widthShare);
        if (image) image->color = c.WithAlpha(canvasalpha->alpha);
    }
    if (to > 0) {
        Log::Info("Show");
    } else {
        Log::Info("Hide");
    }
}

void CheckPointDirection::Tick() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->player) return;
    const Vec3 player = hub->player->Position();
    // Aiming at its own height keeps the marker from tilting when the hero stands higher or lower.
    Self().LookAt({player.x, Self().Position().y, player.z});
}

}  // namespace kestrun::game

/*
 * Moves props a little each frame, or once when they are enabled. The billboard, texture and speed
 * lines work out their state afresh each frame, while the walk steps through phases kept in flags
 * and the turntable runs as a routine.
 */
#include "game/core/small_motions.h"

#include "engine/animation/animator.h"
#include "engine/math/scalar.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::game {

void BilboardLook::Started() { target = GameplayController::Instance->player; }

void BilboardLook::Tick() {
    if (!target) return;
    const Vec3 toward = target->Position() - Self().Position();
    // Straight above or below there is no horizontal direction to face, so the rotation stays as
    // it was.
    if (toward.x == 0 && toward.z == 0) return;
    Self().SetRotation(LookRotation({toward.x, 0, toward.z}));
}

void MoveOffset::Created() {
    rend = Self().Get<MeshRenderer>();
    if (rend && !rend->materials.empty()) rend->materials[0] = std::make_shared<Material>(*rend->materials[0]);
}

void MoveOffset::Tick() {
    MoveValue = {0, Time::Now() * scrollSpeed};
    if (rend && !rend->materials.empty()) rend->materials[0]->textureOffset = MoveValue;
}

void SpeedEffect::Tick() {
    for (const Ref<Object>& line : lines) {
        Vec3 at = line->LocalPosition();
        // Measured from the fixed depth, not the last position, so the jitter never adds up: 10
        // and 0.5 keep a line around 9.5 to 10.5.
        at.z = lineLocalZPos + jitter.Float(-deltaZ, deltaZ);
        line->SetLocalPosition(at);
    }
}

void SwitchPosition::Enabled() { Self().SetPose(PosElement->WorldPose()); }

void Presentation::Started() { animator = Self().GetInChildren<Animator>(); }

void Presentation::Tick() {
    const auto walk = [&] {
        Self().Move(Self().Right() * (-walkSpeed * Time::Delta()));
        if (animator) animator->SetFloat("Speed", walkSpeed);
    };
    // The first leg ends once x reaches 35.5, so the walker's own -x must start out pointing
    // toward world +x. The half turn then sends it back until x is 20 or less, where `move` lets
    // the last turn happen only once.
    const float x = Self().Position().x;
    if (left && x < turnX) return walk();
    if (!rotated) {
        left = false;
        Self().SetRotation(YawRotation(180) * Self().Rotation());
        rotated = true;
        return;
    }
    if (x > stopX) return walk();
    if (!move) {
        Self().SetRotation(YawRotation(-90) * Self().Rotation());
        move = true;
        if (animator) animator->SetFloat("Speed", 0);
    }
}

Routine RotationCycle::Turn() {
    for (;;) {
        const Quat start = Self().LocalRotation();
        for (float progress = 0; progress < 1;) {
            progress += Time::Delta() / turnTime;
            // Turned from the pose at the start of the turn and clamped, so a frame that
            // overshoots, say from 0.98 to 1.03, still ends on exactly 360 degrees.
            Self().SetLocalRotation(YawRotation(360 * Clamp01(progress)) * start);
            co_await NextFrame{};
        }
        co_await Seconds{rest};
    }
}

}  // namespace kestrun::game

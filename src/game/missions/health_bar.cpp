/*
 * Drives a world-space health bar from a linked health component. At the start it records the full
 * health, the colours and the placed offset, and gives the sprites their own materials. Each
 * `Tick` then places and scales the bar, moves the fill and its follower, turns the bar to its
 * target and writes the faded colours. The damage handler only sets the flag and timer that `Fade`
 * reads on the next tick.
 */
#include "game/missions/health_bar.h"

#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "kits/walker/health.h"

namespace kestrun::game {

// A hit while the bar still stays restarts the wait, so a run of hits keeps it shown.
void HealthBarBilboard::OnDamagRecieve() {
    currentStayTime = 0;
    damageFlagged = true;
}

void HealthBarBilboard::Started() {
    if (healthLink) maxHealth = currentHealth = healthLink->HealthValue();
    newFillScale = rootScale = Vec3{1};
    defaultBgColor = bgColor;
    defaultFillAmountColor = fillAmountColor;
    defaultFillbarFollowerColor = fillbarFollowerColor;
    // `Tick` adds `OffsetY` to this stored position; adding it to the current one would lift the
    // bar further every frame.
    defaultOffset = Self().LocalPosition();
    // The follower starts where the fill does, so that a bar that starts empty shows empty at once.
    if (fillBarRoot && fillBarFollow) {
        fillBarRoot->SetLocalScale({FillShare(), 1, 1});
        fillBarFollow->SetLocalScale(fillBarRoot->LocalScale());
    }
    // Each bar fades on its own, so its sprites take copies of the materials they share with other bars.
    for (const Ref<MeshRenderer>& sprite : {bgSprite, fillAmountSprite, fillReduceFollower}) {
        if (sprite && !sprite->materials.empty()) {
            sprite->materials.front() = std::make_shared<Material>(*sprite->materials.front());
        }
    }
}

void HealthBarBilboard::Tick() {
    const float seconds = Time::Delta();
    Self().SetLocalPosition(defaultOffset + axis::up * OffsetY);
    rootScale = {healthBarSize.x, healthBarSize.y, 1};
    Self().SetLocalScale(rootScale);
    if (healthLink) currentHealth = healthLink->HealthValue();
    newFillScale.x = FillShare();
    if (fillBarRoot) fillBarRoot->SetLocalScale(newFillScale);
    if (fillBarRoot && fillBarFollow) {
        // A 0.02 s frame at speed 2.5 closes 5% of the gap. The clamp stops the follower at the
        // fill on frames longer than 0.4 s, where it would otherwise overshoot.
        fillBarFollow->SetLocalScale(
            Lerp(fillBarFollow->LocalScale(), fillBarRoot->LocalScale(), Clamp01(seconds * fillBarFollowerSpeed)));
    }
    const Ref<GameplayController>& hub = GameplayController::Instance;
    const Ref<Object> facing = target ? target : hub ? hub->player : Ref<Object>();
    if (facing) Self().LookAt(facing->Position() + axis::up * lookHeight);
    Fade(seconds);
    Tint(bgSprite, defaultBgColor.WithAlpha(currentAlpha));
    Tint(fillAmountSprite, defaultFillAmountColor.WithAlpha(currentAlpha));
    Tint(fillReduceFollower, defaultFillbarFollowerColor.WithAlpha(currentAlpha));
}

float HealthBarBilboard::FillShare() const {
    // A character that starts with no health shows an empty bar.
    return maxHealth > 0 ? currentHealth / maxHealth : 0;
}

// The stay is counted from the hit and includes the fade in. With the default speeds, a hidden bar
// that is hit reaches full alpha after 1 s, starts to fall at 2 s and is gone at about 3 s.
void HealthBarBilboard::Fade(float seconds) {
    if (alwaysShow) {
        currentAlpha = 1;
        return;
    }
    float alpha = currentAlpha;
    if (damageFlagged) {
        currentStayTime += seconds;
        if (currentStayTime >= healthBarStayTime) {
            damageFlagged = false;
            alpha -= seconds * FadeInSpeed;
        } else {
            alpha += seconds * fadeOutSpeed;
        }
    } else {
        alpha -= seconds * FadeInSpeed;
    }
    currentAlpha = Clamp01(alpha);
}

void HealthBarBilboard::Tint(const Ref<MeshRenderer>& sprite, Color color) {
    if (sprite && !sprite->materials.empty()) sprite->materials.front()->color = color;
}

}  // namespace kestrun::game

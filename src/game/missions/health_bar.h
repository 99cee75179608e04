/// A health bar over a character in the world: a fill that follows the character's health, a slower follower that
/// trails it so a hit reads as a falling chunk, and a fade that shows the bar for a while after each hit. The three
/// parts are flat quads under the bar, which faces the player.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kestrun {
class MeshRenderer;
namespace walker {
class Health;
}
}  // namespace kestrun

namespace kestrun::game {

class HealthBarBilboard : public Component {
public:
    static constexpr float lookHeight = 1.54f;  // m above the target that the bar faces

    /// What it faces; the walking hero when empty.
    Ref<Object> target;
    Color bgColor = Color::Hex(0x1d2433, 0.7f);
    Color fillAmountColor = Color::Hex(0xe8413c);
    Color fillbarFollowerColor = Color::Hex(0xffffff, 0.85f);
    /// Scaled along x by the share of health; the sprites below them reach from their origin.
    Ref<Object> fillBarRoot, fillBarFollow;
    Ref<MeshRenderer> bgSprite, fillAmountSprite, fillReduceFollower;
    Ref<walker::Health> healthLink;
    /// No fading: always fully shown.
    bool alwaysShow = false;
    float maxHealth = 0, currentHealth = 0;  // points; the maximum is the health at the start
    float currentAlpha = 1;
    float OffsetY = 1;                  // m above where the bar was placed
    Vec2 healthBarSize{1, 0.12f};       // the bar's x and y scale
    float FadeInSpeed = 1;              ///< of alpha per s lost as it hides
    float fadeOutSpeed = 1;             ///< of alpha per s gained as it shows
    float fillBarFollowerSpeed = 2.5f;  ///< share of the way per s that the follower closes
    float healthBarStayTime = 2;        // s of game time it stays after the last hit
    float currentStayTime = 0;          // s since the last hit
    bool damageFlagged = false;
    Vec3 rootScale{1}, newFillScale{1}, defaultOffset;
    Color defaultBgColor, defaultFillAmountColor, defaultFillbarFollowerColor;

    /// For the health's damage event.
    void OnDamagRecieve();

protected:
    void Started() override;

private:
    void Tick() override;
    void Fade(float seconds);
    float FillShare() const;
    static void Tint(const Ref<MeshRenderer>& sprite, Color color);
};

}  // namespace kestrun::game

/// The walking hero's health on the HUD: a bar that eases to the health left, turns amber and then red as it falls,
/// flashes white at each hurt, and the points as a number.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::ui {
class Image;
class Text;
}  // namespace kestrun::ui

namespace kestrun::content::hud {

class HealthMeter : public Component {
public:
    float easeTime = 0.15f;     // s in which the bar closes most of the way to a change
    float warnShare = 0.5f;     // of full health, below which the bar turns amber
    float dangerShare = 0.25f;  // of full health, below which it turns red
    float hurtFlash = 0.25f;    // s of real time that the bar glows white after a hurt
    Ref<ui::Image> fill;        ///< filled from the left by the share of health left
    Ref<ui::Text> points;

    /// The share of full health that the bar shows now, 0..1.
    float Shown() const { return shown; }

private:
    void Started() override;
    void Tick() override;

    float shown = 1;
    float flashLeft = 0;  // s
};

}  // namespace kestrun::content::hud

/// The eight screen indicators: the generic one that the hub makes for mission targets, one for each kind of
/// mission, the helicopter missions' and the enemies'. They differ in how often the label refreshes and in what
/// changes as the target comes into view.
#pragma once

#include "engine/render/texture.h"
#include "game/missions/indicator.h"

namespace kestrun::game {

/// Refreshes its label every frame.
class ScreenIndicator final : public TurningIndicator {
public:
    ScreenIndicator() : TurningIndicator(1) {}
};

class AmbulanceIndicator final : public TurningIndicator {
public:
    AmbulanceIndicator() : TurningIndicator(2) {}
};

class TaxiIndicator final : public TurningIndicator {
public:
    TaxiIndicator() : TurningIndicator(2) {}
};

class FBI_Indicator final : public TurningIndicator {
public:
    FBI_Indicator() : TurningIndicator(3) {}
};

class RescueIndicator final : public TurningIndicator {
public:
    RescueIndicator() : TurningIndicator(5) {}
};

/// Each change into helicopter or jetpack flight while it is shown asks for an interstitial.
class SupportIndicator final : public TurningIndicator {
public:
    SupportIndicator() : TurningIndicator(7) {}

    void OnCameraChangedDone() override;
};

/// Shows its icon inside while far or off screen, and its distance in place of it when it comes into view near.
class HelicopterIndicator final : public DistanceIndicator {
public:
    static constexpr float labelRange = 150;  // m within which a target coming into view shows its distance

    Ref<Object> InnerIcon;

    HelicopterIndicator() : DistanceIndicator(2) {}

protected:
    void ApplyOnScreenLook() override;
    void ApplyOffScreenLook() override;
};

/// An arrow with an icon inside and no label; only its colour tells whether the target is in view.
class EnemyIndicater final : public IndicatorBase {
public:
    Ref<ui::Image> MainImage;

    /// `scaleValue` reference pixels across.
    void SetMainIcon(TextureId spr, float scaleValue);

protected:
    void Enabled() override;
};

}  // namespace kestrun::game

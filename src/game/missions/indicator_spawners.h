/// What puts screen indicators up: a spawner for each kind but the generic one, which shows one indicator of its
/// kind on its own object while it is shown, and `EnableScreenIncaters`, which asks the hub for a generic one.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::game {

class IndicatorSpawner : public Component {
public:
    Ref<GameplayController> GP_Controller;
    /// The indicator it made.
    Ref<Object> obj;

    /// An indicator of its kind for `target`, from the hub's template, seeing through the player's camera.
    void InitEnemyScreenIndicator(Object& target);

protected:
    explicit IndicatorSpawner(Template GameplayController::*kind) : kind(kind) {}

    void Created() override { GP_Controller = GameplayController::Instance; }
    void Enabled() override { InitEnemyScreenIndicator(Self()); }
    void Disabled() override;
    /// Finishes the copy before it shows.
    virtual void Dress(Object&) {}

private:
    Template GameplayController::*kind;
};

class AmbulanceScreenIndicater final : public IndicatorSpawner {
public:
    AmbulanceScreenIndicater() : IndicatorSpawner(&GameplayController::Ambulance_Indicater) {}
};

class TaxiScreenIndicater final : public IndicatorSpawner {
public:
    TaxiScreenIndicater() : IndicatorSpawner(&GameplayController::TaxiIndicater) {}
};

class FBI_ScreenIndicater final : public IndicatorSpawner {
public:
    FBI_ScreenIndicater() : IndicatorSpawner(&GameplayController::FBI_Indicater) {}
};

class RescueScreenIndicater final : public IndicatorSpawner {
public:
    RescueScreenIndicater() : IndicatorSpawner(&GameplayController::Rescue_Indicater) {}
};

class SupportScreenIndicater final : public IndicatorSpawner {
public:
    SupportScreenIndicater() : IndicatorSpawner(&GameplayController::Support_Indicater) {}
};

class HelicopterScreenIndicater final : public IndicatorSpawner {
public:
    HelicopterScreenIndicater() : IndicatorSpawner(&GameplayController::HelicopterIndicater) {}
};

class EnemyScreenIndicater final : public IndicatorSpawner {
public:
    static constexpr float customIconSize = 50;  // reference px across

    /// Shown inside the arrow when set.
    TextureId CustomIcon;

    EnemyScreenIndicater() : IndicatorSpawner(&GameplayController::enemyIndicater) {}

protected:
    void Dress(Object& made) override;
};

/// A generic indicator on its object while shown. Hiding it removes every generic indicator, those that the hub
/// made for other targets too.
class EnableScreenIncaters final : public Component {
protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game

#include "game/missions/indicator_spawners.h"

#include "game/missions/indicator_kinds.h"

namespace kestrun::game {
namespace {

/// A shown copy of `kind` under the hub's controls, pointing at `target`; empty without a template or controls.
Ref<Object> MakeIndicator(const GameplayController& hub, const Template& kind, Object& target,
                          const std::function<void(Object&)>& dress = {}) {
    if (!kind || !hub.playerControls) return {};
    Object& made = InstantiateUnder(kind, *hub.playerControls);
    // First among the controls, so that a mark standing on its target lies under the buttons rather than over them.
    made.SetSiblingIndex(0);
    if (const Ref<IndicatorBase> indicator = made.Get<IndicatorBase>())
        indicator->SetValues(hub.ActiveCamera(), target);
    if (dress) dress(made);
    made.Show();
    return made;
}

}  // namespace

void GameplayController::InitScreenIndicator(Object& target) {
    if (const Ref<Object> made = MakeIndicator(*this, screenIndicator, target)) indicatorHolder.push_back(made);
}

void GameplayController::DestroyIndicators() {
    for (const Ref<Object>& made : indicatorHolder) {
        if (made) made->Destroy();
    }
    indicatorHolder.clear();
}

void IndicatorSpawner::InitEnemyScreenIndicator(Object& target) {
    if (!GP_Controller) return;
    obj = MakeIndicator(*GP_Controller, (*GP_Controller).*kind, target, [this](Object& made) { Dress(made); });
}

void IndicatorSpawner::Disabled() {
    if (obj) obj->Destroy();
}

void EnemyScreenIndicater::Dress(Object& made) {
    const Ref<EnemyIndicater> indicator = made.Get<EnemyIndicater>();
    if (CustomIcon && indicator) indicator->SetMainIcon(CustomIcon, customIconSize);
}

void EnableScreenIncaters::Enabled() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->InitScreenIndicator(Self());
}

void EnableScreenIncaters::Disabled() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) hub->DestroyIndicators();
}

}  // namespace kestrun::game

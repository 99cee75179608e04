/*
 * Overrides of the hooks through which a shared indicator changes look, follows the camera mode
 * and is enabled. Each runs a base version and adds its kind's own step before or after it.
 */
#include "game/missions/indicator_kinds.h"

#include "engine/ui/image.h"
#include "game/ads/ads_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"

namespace kestrun::game {

void SupportIndicator::OnCameraChangedDone() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    const Ref<Ads_Manager>& ads = Ads_Manager::instance;
    if (hub && hub->isPlayerFlying && ads) ads->ShowMaxInterstitial();
    TurningIndicator::OnCameraChangedDone();
}

void HelicopterIndicator::ApplyOnScreenLook() {
    // Passes over DistanceIndicator's version, since the label shows only for a target nearer than
    // 150 m: at 149 it replaces the icon, at 150 the icon stays.
    IndicatorBase::ApplyOnScreenLook();
    Self().SetLocalScale(Vec3{1});
    if (_distance < labelRange) {
        ShowLabel(true);
        IsDistanceActive = true;
        Show(InnerIcon, false);
    }
}

void HelicopterIndicator::ApplyOffScreenLook() {
    DistanceIndicator::ApplyOffScreenLook();
    Show(InnerIcon, true);
}

void EnemyIndicater::SetMainIcon(TextureId spr, float scaleValue) {
    if (!MainImage) return;
    MainImage->texture = spr;
    MainImage->Rect().size = Vec2{scaleValue};
}

void EnemyIndicater::Enabled() {
    IndicatorImage = Self().Get<ui::Image>();
    IndicatorBase::Enabled();
}

}  // namespace kestrun::game

/*
 * Swings an object sideways, sets a button's interactable flag and steps a material through a list
 * of textures. The chosen index lives in the prefs: Created restores it, NextTexture advances and
 * stores it, and both do nothing without a material and at least one texture.
 */
#include "game/frontend/menu_details.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/storage/prefs.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ads_manager.h"

namespace kestrun::game {

void HighLighter::Enabled() {
    // A swing from an earlier showing may still run, and two would write the same x.
    swinging.Cancel();
    // A widget's place is its rectangle's; anything else's, its transform's.
    if (const Ref<ui::RectTransform> rect = Self().Get<ui::RectTransform>()) {
        swinging = tween::Value(
                       Self(), [rect] { return rect->position.x; }, [rect](float x) { rect->position.x = x; }, swing,
                       swingTime)
                       .PingPong()
                       .Play();
        return;
    }
    Vec3 end = Self().LocalPosition();
    end.x = swing;
    swinging = tween::MoveLocalTo(Self(), end, swingTime).PingPong().Play();
}

void EnableDisableClickable::EnableButtonInteractable(bool on) {
    if (const Ref<ui::Button> button = Self().Get<ui::Button>()) button->interactable = on;
}

void CharacterTextureSwitcher::Created() {
    if (!Ready()) return;
    // The list may be shorter than when the index was saved: with 3 textures, a saved 5 becomes 2.
    currentIndex = std::clamp(Prefs::Int(prefsKey), 0, static_cast<int>(textures.size()) - 1);
    Apply();
}

void CharacterTextureSwitcher::NextTexture() {
    if (!Ready()) return;
    currentIndex = (currentIndex + 1) % static_cast<int>(textures.size());
    Apply();
    Prefs::SetInt(prefsKey, currentIndex);
    // The choice is written out before the ad comes up.
    Prefs::Flush();
    if (Ads_Manager::instance) Ads_Manager::instance->ShowAdmobInterstitial();
}

void CharacterTextureSwitcher::Apply() { mat->texture = textures[currentIndex]; }

}  // namespace kestrun::game

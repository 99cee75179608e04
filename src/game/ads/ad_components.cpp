/*
 * Passes an object's being enabled on to the ad manager, which is asked for an ad only while the
 * device is online; without a manager nothing happens.
 */
#include "game/ads/ad_components.h"

#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "game/ads/ads_manager.h"

namespace kestrun::game {
namespace {

/// The ad manager, when there is one and the device is online.
Ads_Manager* Reachable() { return Ads_Manager::instance && Device::IsOnline() ? Ads_Manager::instance.Get() : nullptr; }

}  // namespace

void ShowMaxInter::Enabled() {
    if (Ads_Manager* manager = Reachable()) manager->ShowMaxInterstitial();
}

void Show_Admob_InterstitialAd::Enabled() {
    if (Ads_Manager* manager = Reachable()) manager->ShowAdmobInterstitial();
}

void BannerAdz::Enabled() {
    if (Ads_Manager* manager = Reachable()) manager->ShowSmallBanner();
}

// Looked up once; Enabled and Disabled use this reference instead of the manager's static
// instance.
void ShowMediumRectangle::Created() { mediation = Scenes::FindComponent<Ads_Manager>(); }

void ShowMediumRectangle::Enabled() {
    if (mediation && Device::IsOnline()) mediation->ShowMediumBanner();
}

void ShowMediumRectangle::Disabled() {
    // Hides without asking for a connection, so a rectangle shown before it dropped still goes.
    if (mediation) mediation->HideMediumBanner();
}

}  // namespace kestrun::game

/// Small components that show an ad whenever their object is enabled: an interstitial of either network, the
/// banners, or a medium rectangle while the object stays enabled.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class Ads_Manager;

class ShowMaxInter : public Component {
protected:
    void Enabled() override;
};

class Show_Admob_InterstitialAd : public Component {
protected:
    void Enabled() override;
};

class BannerAdz : public Component {
protected:
    void Enabled() override;
};

class ShowMediumRectangle : public Component {
public:
    Ref<Ads_Manager> mediation;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game

/// What the ad manager's own sources share.
#pragma once

#include <optional>
#include <string_view>

#include "game/ads/ads_manager.h"
#include "game/ads/remote_configuration.h"

namespace kestrun::game {

/// The first network's position named like `BannerPos` p; none above 5.
std::optional<services::AdPosition> AdmobPosition(int p);

/// The first network's paid events are only logged, under the format's label.
void LogAdmobPaid(std::string_view label, const services::AdRevenue& paid);

/// A network handler that does nothing once the manager is gone.
template <class Handler>
auto WhileAlive(Ads_Manager& manager, Handler handler) {
    return [self = Ref<Ads_Manager>(manager), handler](auto&&... args) {
        if (self) handler(*self, args...);
    };
}

}  // namespace kestrun::game

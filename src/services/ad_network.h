/// What the game asks of an ad network: start it, tell it the player's consent, and load, show, move and drop ads.
/// Every callback comes on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace kestrun::services {

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };

/// Where a banner or a rectangle sits on the screen.
enum class AdPosition { TopCenter, TopLeft, TopRight, Centered, BottomCenter, BottomLeft, BottomRight };

/// A paid impression, as the network reports it.
struct AdRevenue {
    std::string networkName;  ///< the network that paid, which may be another than the one showing
    std::string unitId;
    std::string format;
    double revenue = 0;  ///< US dollars
    int64_t micros = 0;  ///< the same, in millionths
    std::string currency = "USD";
};

/// The network's report on one of the adapters that it started.
struct AdapterStatus {
    std::string name;
    std::string description;
    bool ready = false;
};

/// What the network tells about one ad. Any of them may be left empty.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> opened;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> closed;
    /// Comes before `closed`, and only when the viewer watched long enough.
    std::function<void()> rewarded;
    std::function<void(const AdRevenue&)> paid;
};

/// The shapes of banner that a network offers.
enum class BannerShape { Standard, Smart, Leaderboard, FullWidth };

struct AdRequest {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    AdPosition position = AdPosition::TopCenter;  ///< banners and rectangles only
    BannerShape shape = BannerShape::Standard;    ///< banners only
    bool showOnLoad = false;                      ///< banners and rectangles only
    /// The network's own settings for this ad, by name; a network reads those it knows and passes over the rest.
    std::map<std::string, std::string> extraParameters;
    std::optional<Color> background;  ///< banners only; none leaves the network's own
    float width = 0;                  ///< dp, banners only; 0 leaves the shape's own
};

/// Names one loaded or loading ad; 0 names none.
using AdHandle = uint32_t;

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// The network's own name, as revenue records give it.
    virtual std::string_view Name() const = 0;
    /// Part of the name under which the network reports its own adapter among the others.
    virtual std::string_view MainAdapterName() const = 0;

    virtual void Initialize(std::string_view sdkKey, std::function<void(std::vector<AdapterStatus>)> done) = 0;
    virtual void SetConsent(bool given) = 0;

    /// Banners and rectangles that are shown while they load appear once they have loaded.
    virtual AdHandle Load(const AdRequest& request, AdEvents events) = 0;
    virtual bool IsReady(AdHandle ad) const = 0;
    virtual void Show(AdHandle ad) = 0;
    virtual void Hide(AdHandle ad) = 0;
    virtual void Move(AdHandle ad, AdPosition position) = 0;
    /// Drops the ad and everything it would still have told.
    virtual void Destroy(AdHandle ad) = 0;
};

}  // namespace kestrun::services

/*
 * Plays the part of an ad network with placeholder ads drawn on the game's own canvases. Loading
 * stores an entry under a new handle and queues an answer, which makes the ad ready or fails it;
 * showing builds the view, and closing or destroying removes it. Queued answers and events look
 * the entry up again when they run, so those of a destroyed ad find nothing. Full-screen ads stop
 * game time while they show, and banners report the screen edges they take. Load answers and the
 * reward countdown advance only through `Tick`.
 */
#include "services/house_ad_network.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "services/house_widgets.h"

namespace kestrun::services {
namespace {

constexpr int bannerLayer = 900;         ///< canvas order: above the game's own interface
constexpr int fullScreenLayer = 1000;    ///< above banners
constexpr Vec2 rectangleSize{600, 500};  ///< reference pixels
constexpr float pixelsPerDp = 3;         ///< reference pixels; a 320 dp banner spans 960 of them

struct Placement {
    Vec2 anchor;
    Vec2 side;  ///< which way the box reaches in from the anchor
};

// Anchors are fractions of the screen with y pointing up. A side of 0 leaves the box centred on
// its anchor along that axis.
Placement PlaceAt(AdPosition position) {
    switch (position) {
        case AdPosition::TopCenter: return {{0.5f, 1}, {0, -1}};
        case AdPosition::TopLeft: return {{0, 1}, {1, -1}};
        case AdPosition::TopRight: return {{1, 1}, {-1, -1}};
        case AdPosition::Centered: return {{0.5f, 0.5f}, {0, 0}};
        case AdPosition::BottomCenter: return {{0.5f, 0}, {0, 1}};
        case AdPosition::BottomLeft: return {{0, 0}, {1, 1}};
        case AdPosition::BottomRight: return {{1, 0}, {-1, 1}};
    }
    return {};
}

std::string_view FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::MediumRectangle: return "rectangle";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app open";
    }
    return "";
}

// These formats stop game time and end by closing; the others can be hidden and shown again.
bool CoversGame(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

Vec2 BannerSize(BannerShape shape) {
    switch (shape) {
        case BannerShape::Standard: return {960, 150};
        case BannerShape::Smart: return {1920, 150};
        case BannerShape::Leaderboard: return {1456, 180};
        case BannerShape::FullWidth: return {1920, 180};
    }
    return {};
}

/// What the box of a banner or a rectangle measures, in reference pixels.
Vec2 BoxSize(const AdRequest& request) {
    if (request.format == AdFormat::MediumRectangle) return rectangleSize;
    const auto adaptive = request.extraParameters.find("adaptive_banner");
    const bool isAdaptive = adaptive != request.extraParameters.end() && adaptive->second == "true";
    // The adaptive setting overrides the requested shape, and only the exact text "true" turns it
    // on.
    Vec2 size = BannerSize(isAdaptive ? BannerShape::FullWidth : request.shape);
    // Replaces the width alone: 320 dp become 960 pixels, while the height stays the shape's.
    if (request.width > 0) size.x = request.width * pixelsPerDp;
    return size;
}

void PlaceBox(Object& box, const AdRequest& request) {
    const Vec2 size = BoxSize(request);
    const Placement placement = PlaceAt(request.position);
    auto& rect = *box.Get<ui::RectTransform>();
    rect.Anchor(placement.anchor);
    rect.size = size;
    // Shifts the box inwards by half its size: a standard banner at the top left moves by {480,
    // -75}, which brings its edges to the corner.
    rect.position = placement.side * size / 2.f;
}

}  // namespace

HouseAdNetwork::HouseAdNetwork(std::string name, std::string mainAdapter)
    : name(std::move(name)), mainAdapter(std::move(mainAdapter)) {}

HouseAdNetwork::~HouseAdNetwork() {
    // The views are scene objects of their own and would stay on the screen after the network is
    // gone.
    for (auto& [handle, ad] : ads) DropView(ad);
    Screen::TakeEdges(this, {});
}

void HouseAdNetwork::Initialize(std::string_view, std::function<void(std::vector<AdapterStatus>)> done) {
    answers.Add(answerSeconds, [this, done] {
        initialized = true;
        done({{"HouseAds.Mediation", "the house ads' mediation adapter", false},
              {mainAdapter + ".Adapter", "the house ads' own adapter", true}});
    });
}

AdHandle HouseAdNetwork::Load(const AdRequest& request, AdEvents events) {
    const AdHandle handle = ++lastHandle;
    ads[handle] = Ad{.request = request, .events = std::move(events), .showWhenLoaded = request.showOnLoad};
    answers.Add(answerSeconds, [this, handle] {
        const auto found = ads.find(handle);
        // The ad was destroyed while it loaded, so nobody is told.
        if (found == ads.end()) return;
        Ad& ad = found->second;
        // `fill` is read when the answer comes, not when the load was asked for. A failed ad does
        // not become ready.
        if (fill == Fill::NoFill) return ad.events.failedToLoad ? ad.events.failedToLoad("NoFill") : void();
        if (fill == Fill::Error) return ad.events.failedToLoad ? ad.events.failedToLoad("NetworkError") : void();
        ad.state = State::Ready;
        if (ad.events.loaded) ad.events.loaded();
        if (ad.showWhenLoaded) Show(handle);
    });
    return handle;
}

bool HouseAdNetwork::IsReady(AdHandle handle) const {
    const auto found = ads.find(handle);
    return found != ads.end() && found->second.state == State::Ready;
}

// Finds the full-screen ad that is showing now, or gives 0, which names no ad.
AdHandle HouseAdNetwork::Covering() const {
    for (const auto& [handle, ad] : ads) {
        if (ad.state == State::Showing && CoversGame(ad.request.format)) return handle;
    }
    return 0;
}

void HouseAdNetwork::Show(AdHandle handle) {
    const auto found = ads.find(handle);
    if (found == ads.end()) return;
    Ad& ad = found->second;
    // A banner or rectangle remembers the wish and appears once loaded; a full-screen ad that is
    // still loading falls through to the "NotReady" answer.
    if (ad.state == State::Loading && !CoversGame(ad.request.format)) {
        ad.showWhenLoaded = true;
        return;
    }
    // `Hide` leaves the state at showing, so a banner or rectangle in that state may pass here to
    // be shown again.
    if (ad.state != State::Ready && !(ad.state == State::Showing && !CoversGame(ad.request.format))) {
        return Tell(handle, &AdEvents::failedToShow, std::string("NotReady"));
    }
    // A view that was only hidden comes back as it is, without a second opening, impression or
    // payment being told.
    if (ad.view) {
        ad.view->Show();
        return TakeBannerEdges();
    }
    const bool fullScreen = CoversGame(ad.request.format);
    // The player reads only what the ad is; the log tells which network served it.
    const std::string title = fmt::format("Placeholder {} ad", FormatName(ad.request.format));
    Log::Info("{} shows its {} ad", name, FormatName(ad.request.format));
    Object& layer = widgets::Layer("HouseAd", fullScreen ? fullScreenLayer : bannerLayer, true);
    ad.view = layer;
    if (fullScreen) {
        Object& cover = widgets::Cover(layer, "AdScreen", widgets::panelColor.WithAlpha(1));
        Object& card = widgets::Panel(cover, "Card", {0.5f, 0.5f}, {0, 40}, {1300, 560});
        widgets::Label(card, "Title", title + "\nA house ad: nothing is sent anywhere.", 64);
        widgets::Button(cover, "CloseAd", "Close", {1, 1}, {-200, -100}, 260).onClick.Add(cover, [this, handle] {
            Close(handle);
        });
        if (ad.request.format == AdFormat::Rewarded) {
            Object& note = widgets::Panel(cover, "Countdown", {0.5f, 0}, {0, 160}, {900, 110});
            ad.countdown = widgets::Label(note, "Text", fmt::format("Reward in {}", int(rewardSeconds)));
        }
        // The scale is kept in the ad, so that `Close` and `Destroy` can give back whatever the
        // game ran at before.
        ad.heldScale = Time::Scale();
        Time::SetScale(0);
    } else {
        Object& box =
            widgets::Box(layer, "AdBox", {0.5f, 0.5f}, {}, {}, ad.request.background.value_or(widgets::quietColor));
        PlaceBox(box, ad.request);
        widgets::Label(box, "Title", title, 34);
    }
    TakeBannerEdges();
    ad.state = State::Showing;
    // Real time, because game time stands still behind a full-screen ad and the reward countdown
    // would not move.
    ad.shownAt = Time::RealNow();
    Tell(handle, &AdEvents::opened);
    Tell(handle, &AdEvents::impression);
    // The revenue stays at its default of zero US dollars; the record still lets the paid path
    // run.
    Tell(handle, &AdEvents::paid,
         AdRevenue{
             .networkName = name, .unitId = ad.request.unitId, .format = std::string(FormatName(ad.request.format))});
}

void HouseAdNetwork::Hide(AdHandle handle) {
    const auto found = ads.find(handle);
    // A full-screen ad cannot be hidden, as the game would stay stopped behind nothing.
    if (found == ads.end() || CoversGame(found->second.request.format)) return;
    // Takes back an earlier wish to show, so an ad hidden while it loads does not appear
    // afterwards.
    found->second.showWhenLoaded = false;
    if (found->second.view) found->second.view->Hide();
    TakeBannerEdges();
}

void HouseAdNetwork::Move(AdHandle handle, AdPosition position) {
    const auto found = ads.find(handle);
    if (found == ads.end()) return;
    // Stored even without a view, so that an ad not yet shown is later built at the new position.
    found->second.request.position = position;
    // The first child of the layer is the ad's box, the only object `Show` puts there for a banner
    // or rectangle.
    if (found->second.view) PlaceBox(found->second.view->Child(0), found->second.request);
    TakeBannerEdges();
}

void HouseAdNetwork::Destroy(AdHandle handle) {
    const auto found = ads.find(handle);
    if (found == ads.end()) return;
    // Destroying a full-screen ad on show must restart game time, since its close button goes with
    // it.
    if (found->second.state == State::Showing && CoversGame(found->second.request.format)) {
        Time::SetScale(found->second.heldScale);
    }
    DropView(found->second);
    ads.erase(found);
    // Counted after the entry is erased, so the space of a destroyed banner is given back.
    TakeBannerEdges();
}

void HouseAdNetwork::Close(AdHandle handle) {
    const auto found = ads.find(handle);
    // A second press finds the ad spent and ends here; otherwise the scale would be set and
    // `closed` told twice.
    if (found == ads.end() || found->second.state != State::Showing) return;
    Ad& ad = found->second;
    const bool earned = ad.request.format == AdFormat::Rewarded && Time::RealNow() - ad.shownAt >= rewardSeconds;
    Time::SetScale(ad.heldScale);
    DropView(ad);
    // A spent ad keeps its entry, so the events below still reach it, but showing it again answers
    // "NotReady". Another ad needs a new load.
    ad.state = State::Spent;
    // Posted before `closed`, which keeps the order that `AdEvents` promises.
    if (earned) Tell(handle, &AdEvents::rewarded);
    Tell(handle, &AdEvents::closed);
}

void HouseAdNetwork::DropView(Ad& ad) {
    if (ad.view) ad.view->Destroy();
    ad.view = nullptr;
}

// Recomputes both edges from all visible banners, so it has to follow each change of a view, a
// position or the entries.
void HouseAdNetwork::TakeBannerEdges() const {
    ScreenEdges edges;
    for (const auto& [handle, ad] : ads) {
        if (ad.request.format != AdFormat::Banner || !ad.view || !ad.view->IsActiveInScene()) continue;
        // A fraction of the canvas height: 150 on a canvas 1000 high takes 0.15.
        const float height = BoxSize(ad.request).y / ad.view->Get<ui::Canvas>()->Size().y;
        const float side = PlaceAt(ad.request.position).anchor.y;
        // Banners on one side overlap rather than stack, so the tallest counts: 0.15 and 0.18 take
        // 0.18. A centred banner, with its anchor at 0.5, takes neither edge.
        if (side == 0) edges.bottom = std::max(edges.bottom, height);
        if (side == 1) edges.top = std::max(edges.top, height);
    }
    Screen::TakeEdges(this, edges);
}

void HouseAdNetwork::Tick() {
    const double now = Time::RealNow();
    for (auto& [handle, ad] : ads) {
        if (!ad.countdown) continue;
        const double left = rewardSeconds - (now - ad.shownAt);
        // Cutting to a whole number and adding one rounds up: 2.3 s left reads 3 and 0.4 s reads
        // 1, so the count does not show 0 before the reward is earned.
        ad.countdown->text = left > 0 ? fmt::format("Reward in {}", int(left) + 1) : "Reward earned";
    }
    answers.Tick();
}

// Posts one event of an ad to the main thread's queue, so handlers do not run inside the method
// that tells them and may destroy the ad. The arguments are copied into the work, since the
// caller's own are gone by then. An ad destroyed meanwhile, or an event left empty, is passed
// over.
template <class Event, class... Args>
void HouseAdNetwork::Tell(AdHandle handle, Event AdEvents::*event, Args... args) {
    MainThread::Post([this, handle, event, args...] {
        const auto found = ads.find(handle);
        if (found == ads.end() || !(found->second.events.*event)) return;
        (found->second.events.*event)(args...);
    });
}

}  // namespace kestrun::services

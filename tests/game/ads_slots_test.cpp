// The look-alike slots of the first network: its two banners and its three app-open slots, each under its own
// lines, switches and life.
#include <algorithm>
#include <tuple>

#include "ads_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/house_widgets.h"

namespace kestrun::game {
namespace {

// Adds a count of log lines to the ad fixture. The slots differ mainly in the lines they write, so
// the tests tell them apart by exact line endings and by how often each one occurs.
class AdSlotsTest : public AdsTest {
protected:
    /// How many lines ended in that text.
    long Wrote(std::string_view text) const {
        // Matching the end keeps the slots apart: a line ending in "AppOpen Ad2" is not counted
        // for "AppOpen Ad". It also means that a text followed by anything else in its line is not
        // found.
        return std::ranges::count_if(LogLines(), [text](const std::string& line) { return line.ends_with(text); });
    }
};

TEST_F(AdSlotsTest, EachAppOpenSlotHasItsOwnFirstLoadLinesAndLife) {
    // Only slot 2 gets a first-open switch, so of the three it alone shows itself on its first
    // load. Slot 1 loads without showing, and slot 3 does not load yet.
    Ads_Manager& manager = StartAds({{"AdmobAppOpen", "true"},
                                     {"AdAppopen", "true"},
                                     {"AdAppopen2", "true"},
                                     {"AdAppopen3", "true"},
                                     {"FirstAppOpen2", "true"},
                                     {"InGameAppOpen", "true"},
                                     {"InGameAppOpen2", "true"},
                                     {"InGameAppOpen3", "true"}});
    EXPECT_EQ(Wrote("FirstOpen AppOpen Ad"), 1);
    EXPECT_EQ(Wrote("KQ >> Admob: AppOpen Ad:WillDisplay"), 0) << "slot 1 does not show on its first load";
    EXPECT_EQ(Wrote("FirstOpen AppOpen Ad2"), 1);
    EXPECT_EQ(Wrote("KQ >> Admob: AppOpen Ad2:WillDisplay"), 1);
    EXPECT_EQ(Wrote(" LoadAdmobAppOpenAd3 called  "), 0) << "slot 3 waits for its first show";

    // Shortened after the first ad of slot 2 has loaded and before the next load, so that the next
    // ad can be made to expire without touching slot 1.
    manager.APPOPEN_TIMEOUT2 = std::chrono::seconds(60);
    // The ad that is up here is slot 2's, shown by its first load.
    WatchAndClose(0.5f);
    EXPECT_EQ(Wrote("KQ >> Admob: AppOpen Ad2 : closed : "), 1);
    // The paid line goes on after the currency, so it is searched for inside the line; Wrote would
    // miss it.
    EXPECT_EQ(std::ranges::count_if(LogLines(),
                                    [](const std::string& line) {
                                        return line.find("App open ad2 received a paid event. (currency: USD") !=
                                               std::string::npos;
                                    }),
              1);
    Advance(1);  // slot 2 loads again, now for a minute
    EXPECT_EQ(Wrote("KQ >> Admob: AppOpen Ad2 : LoadRequest"), 2);
    EXPECT_EQ(Wrote("FirstOpen AppOpen Ad2"), 1) << "the first-load rule runs once";
    ASSERT_TRUE(manager.IsAppOpenAdAvailable2());

    // One second past the 60 s that slot 2 now has.
    clock.Advance(61);
    EXPECT_FALSE(manager.IsAppOpenAdAvailable2());
    EXPECT_TRUE(manager.IsAppOpenAdAvailable()) << "slot 1 keeps its four hours";

    // Losing and regaining the focus makes all three slots react at once, each from a different
    // state: slot 1 has a valid ad and shows it, slot 2 has an expired one and loads again, and
    // slot 3 has none and makes its first load.
    engine->SetFocus(false);
    engine->SetFocus(true);
    EXPECT_EQ(Wrote("KQ >> Admob: AppOpen Ad:WillDisplay"), 1);
    EXPECT_EQ(Wrote("KQ >> Admob: AppOpen Ad2: No Ad Loaded"), 1) << "an expired ad is reloaded, not shown";
    EXPECT_EQ(Wrote("KQ >> Admob: AppOpen Ad2 : LoadRequest"), 3);
    EXPECT_EQ(Wrote("KQ >> Admob: AppOpen Ad3: No Ad Loaded"), 1);
    EXPECT_EQ(Wrote(" KQ >> LoadAdmobOpenAd3 "), 1);
    // This time the ad that is up is slot 1's. The second that follows gives slot 3 time to finish
    // its load.
    WatchAndClose(0.5f);
    Advance(1);
    EXPECT_EQ(Wrote("FirstOpen AppOpen Ad3"), 1);
    EXPECT_TRUE(manager.IsAppOpenAdAvailable3());
}

TEST_F(AdSlotsTest, EachBannerHasItsOwnLinesAndGateAndTheDisableDestroysBoth) {
    Ads_Manager& manager = StartAds({{"AdmobBanner", "true"}, {"AdBanner", "true"}, {"AdBanner2", "true"}});
    ASSERT_TRUE(manager.IsAdmobSmallBannerReady());
    EXPECT_EQ(Wrote("KQ >> Admob:smallBanner2:LoadRequest"), 0) << "a single banner was authored";

    // Switched on after the start, so the second banner has not been loaded when the show call
    // comes. That call reports the miss and requests the load, and the banner is ready a second
    // later.
    manager.isDoubleBannerBanner = true;
    manager.ShowSmallBanner();
    EXPECT_EQ(Wrote("KQ >> Admob:smallBanner:WillDisplay"), 1);
    EXPECT_EQ(Wrote("KQ >> Admob:smallBanner2: No Ad Loaded"), 1);
    EXPECT_EQ(Wrote("KQ >> Admob:smallBanner2:LoadRequest"), 1);
    Advance(1);
    EXPECT_EQ(Wrote("KQ >> Admob:smallBanner2:Loaded."), 1);
    EXPECT_TRUE(manager.IsAdmobSmallBanner2Ready());

    manager.remoteSetting->AdBannerAdaptive = true;
    manager.ShowSmallBanner();
    EXPECT_EQ(Wrote("KQ >> Admob:smallBanner:ShowCall"), 2);
    // The count stays at 1 from the earlier call, while the first banner's has gone up to 2.
    EXPECT_EQ(Wrote("KQ >> Admob:smallBanner2:ShowCall"), 1) << "an adaptive first banner leaves out the second";

    // Earlier steps may have written such lines already, so the counts are taken beforehand and
    // only the increase is judged.
    const long first = Wrote("KQ >> Admob:smallBanner : Destroyed");
    const long second = Wrote("KQ >> Admob:smallBanner2 : Destroyed");
    // Hiding the object disables the manager, which must take down both banners and clear the
    // static state of the second.
    manager.Self().Hide();
    EXPECT_EQ(Wrote("KQ >> Admob:smallBanner : Destroyed"), first + 1);
    EXPECT_EQ(Wrote("KQ >> Admob:smallBanner2 : Destroyed"), second + 1);
    EXPECT_FALSE(manager.IsBannerAdAvailable() || manager.IsBanner2AdAvailable());
    EXPECT_EQ(Ads_Manager::smallBanner2Status, AdLoadingStatus::NotLoaded);
    EXPECT_FALSE(Ads_Manager::isSmallBanner2Loaded);
}

TEST_F(AdSlotsTest, TheSecondNetworksBannerSpansTheScreenOnBlackOnlyWhenAdaptive) {
    // Each tuple holds the adaptive switch with the width and background colour it must lead to:
    // 1920 across the whole screen on black, or 900 on the quiet colour.
    for (const auto& [adaptive, width, color] : {std::tuple{"true", 1920.f, Color::Hex(0x000000)},
                                                 std::tuple{"false", 900.f, services::widgets::quietColor}}) {
        Restart();
        Ads_Manager& manager = StartAds({{"AdBanner", "true"}, {"AdBannerAdaptive", adaptive}});
        manager.ShowSmallBanner();
        Frames(2);
        const Ref<Object> box = Scenes::Find("AdBox");
        // Stops the test here if there is no box, since the checks below read its components.
        ASSERT_TRUE(box) << "adaptive " << adaptive;
        EXPECT_EQ(box->Get<ui::RectTransform>()->size.x, width) << "adaptive " << adaptive;
        EXPECT_EQ(box->Get<ui::Image>()->color, color) << "adaptive " << adaptive;
    }
}

}  // namespace
}  // namespace kestrun::game

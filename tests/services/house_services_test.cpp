// The local providers: house ads, remote configuration, consent and the watchdog.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/house_widgets.h"
#include "services/services.h"
#include "support/engine_test.h"

namespace kestrun::services {
namespace {

// Gives each test a running engine, an ad network of its own and a list that records what an ad's
// events told, so that both the events and their order can be compared.
class HouseServicesTest : public EngineTest {
protected:
    // Listeners need an object to belong to; the consent test looks this one up by name for that.
    HouseServicesTest() { NewObject("Stage"); }

    /// What the events of one ad told, in order.
    std::vector<std::string> told;
    // The handlers write to the fixture's list, so a test with several rounds clears `told` before
    // each load.
    AdEvents Recorded() {
        AdEvents events;
        events.loaded = [this] { told.push_back("loaded"); };
        events.failedToLoad = [this](const std::string& error) { told.push_back("failed " + error); };
        events.opened = [this] { told.push_back("opened"); };
        events.rewarded = [this] { told.push_back("rewarded"); };
        events.closed = [this] { told.push_back("closed"); };
        return events;
    }

    // Clicks the button directly, without any finger input, then runs two frames for the effects
    // to show. A missing widget ends only this helper, not the test that called it.
    void Tap(const std::string& name) {
        const Ref<Object> widget = Scenes::Find(name);
        ASSERT_TRUE(widget) << name;
        widget->Get<ui::Button>()->Click();
        Frames(2);
    }

    // Being a member of the derived fixture, it is built after the engine has started and
    // destroyed before the engine quits.
    HouseAdNetwork network{"Test", "TestAds"};
};

TEST_F(HouseServicesTest, LoadsAnswerAfterAMomentThroughTheMainThread) {
    const AdHandle ad = network.Load({.format = AdFormat::Interstitial, .unitId = "unit"}, Recorded());
    // Ten frames at 60 a second are about 0.17 s, too early for an answer. After the next 40,
    // about 0.83 s in all, it must have come.
    for (int frame = 0; frame < 10; ++frame) {
        network.Tick();
        Frames();
    }
    EXPECT_TRUE(told.empty()) << "answered before its moment";
    for (int frame = 0; frame < 40; ++frame) {
        network.Tick();
        Frames();
    }
    EXPECT_THAT(told, testing::ElementsAre("loaded"));
    EXPECT_TRUE(network.IsReady(ad));
}

TEST_F(HouseServicesTest, DryOrFailingNetworksTellWhy) {
    for (const auto& [fill, expected] : {std::pair{HouseAdNetwork::Fill::NoFill, "failed NoFill"},
                                         std::pair{HouseAdNetwork::Fill::Error, "failed NetworkError"}}) {
        told.clear();
        network.fill = fill;
        const AdHandle ad = network.Load({.format = AdFormat::Rewarded}, Recorded());
        // The tick stands in the loop's step, so it follows each frame; 60 rounds make one second,
        // enough for the load to answer.
        for (int frame = 0; frame < 60; ++frame, network.Tick()) Frames();
        EXPECT_THAT(told, testing::ElementsAre(expected));
        EXPECT_FALSE(network.IsReady(ad));
    }
}

TEST_F(HouseServicesTest, BannersTakeTheAdaptiveFlagTheWidthAndTheBackgroundTheyAreAskedFor) {
    struct Case {
        std::map<std::string, std::string> extra;
        float width;
        std::optional<Color> background;
        Vec2 size;  ///< reference pixels
        Color color;
    };
    const Color black = Color::Hex(0x000000);
    for (const auto& [extra, width, background, size, color] : {
             // Without a width the banner is 960 by 150. The adaptive flag makes it 1920 by 180,
             // and a width of 300 becomes 900, three reference pixels for each unit. The flag is a
             // text, and "false" has to count as off.
             Case{{}, 0, {}, {960, 150}, widgets::quietColor},
             Case{{{"adaptive_banner", "true"}}, 0, black, {1920, 180}, black},
             Case{{{"adaptive_banner", "false"}}, 300, {}, {900, 150}, widgets::quietColor},
         }) {
        const AdHandle ad =
            network.Load({.showOnLoad = true, .extraParameters = extra, .background = background, .width = width}, {});
        for (int frame = 0; frame < 60; ++frame, network.Tick()) Frames();
        const Ref<Object> box = Scenes::Find("AdBox");
        ASSERT_TRUE(box) << "the banner never showed";
        EXPECT_EQ(box->Get<ui::RectTransform>()->size, size) << "width " << width;
        EXPECT_EQ(box->Get<ui::Image>()->color, color) << "width " << width;
        network.Destroy(ad);
        // The next round finds its banner by the same name, so the old box has to be gone by then.
        Frames();
    }
}

TEST_F(HouseServicesTest, ShownBannersTakeTheirEdgeOfTheScreenUntilHiddenOrDestroyed) {
    const AdHandle top = network.Load({.position = AdPosition::TopCenter, .showOnLoad = true, .width = 300}, {});
    const AdHandle bottom = network.Load({.position = AdPosition::BottomLeft, .showOnLoad = true}, {});
    // Unlike the two banners it is not shown on load, so it needs the `Show` below once it has
    // loaded.
    const AdHandle rectangle =
        network.Load({.format = AdFormat::MediumRectangle, .position = AdPosition::BottomCenter}, {});
    for (int frame = 0; frame < 60; ++frame, network.Tick()) Frames();
    network.Show(rectangle);
    // The pair holds the bottom share first and the top share second. It is read right after each
    // call with no frame between, so the network has to bring the edges up to date at once.
    const auto taken = [] { return std::pair{Screen::TakenEdges().bottom, Screen::TakenEdges().top}; };
    // A banner 150 reference pixels tall takes that share of the screen's height; a rectangle takes no edge.
    EXPECT_EQ(taken(), std::pair(150 / 1080.f, 150 / 1080.f));
    network.Hide(top);
    EXPECT_EQ(taken(), std::pair(150 / 1080.f, 0.f));
    network.Show(top);
    // In the centre a banner touches no edge, so the bottom share falls to 0 although the banner
    // is still shown.
    network.Move(bottom, AdPosition::Centered);
    EXPECT_EQ(taken(), std::pair(0.f, 150 / 1080.f));
    network.Destroy(top);
    EXPECT_EQ(taken(), std::pair(0.f, 0.f));
}

TEST_F(HouseServicesTest, RewardedAdsEarnOnlyAfterThreeSecondsAndHoldTheGameStill) {
    // One time on each side of `rewardSeconds`: closing after 1 s earns nothing, closing after 3.5
    // s earns the reward.
    for (const float watched : {1.f, 3.5f}) {
        told.clear();
        const AdHandle ad = network.Load({.format = AdFormat::Rewarded}, Recorded());
        // The comma ticks the network first and then yields whether the ad is ready, so the load
        // moves on while the test waits.
        AdvanceUntil([&] { return network.Tick(), network.IsReady(ad); }, 2);
        network.Show(ad);
        Frames(2);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(network.Covering(), ad);
        // Game time stands still at scale 0 while the ad covers it, so the time watched has to be
        // counted in real time.
        Advance(watched);
        Tap("CloseAd");
        EXPECT_EQ(Time::Scale(), 1);
        if (watched < HouseAdNetwork::rewardSeconds) {
            EXPECT_THAT(told, testing::ElementsAre("loaded", "opened", "closed"));
        } else {
            // The order matters too: the reward is told before the closing.
            EXPECT_THAT(told, testing::ElementsAre("loaded", "opened", "rewarded", "closed"));
        }
        EXPECT_FALSE(network.IsReady(ad)) << "a shown ad is spent";
    }
}

TEST_F(HouseServicesTest, ADestroyedAdTellsNothingMore) {
    const AdHandle ad = network.Load({.format = AdFormat::Banner}, Recorded());
    // Destroyed before its answer is due, so the pending answer has to be dropped and not
    // delivered late.
    network.Destroy(ad);
    for (int frame = 0; frame < 60; ++frame, network.Tick()) Frames();
    EXPECT_TRUE(told.empty());
}

class RemoteFileTest : public HouseServicesTest {
protected:
    // A folder of its own, for tests run side by side would otherwise write each other's file.
    RemoteFileTest() {
        // `mkdtemp` writes the folder's final name over the X's, so this must be a writable array
        // and not a pointer to a literal.
        char name[] = "/tmp/kestrun-remote-XXXXXX";
        folder = ::mkdtemp(name);
    }
    ~RemoteFileTest() override {
        // The file is set for the whole class and not for one instance, so it is cleared here;
        // otherwise a later fetch would still look in the removed folder.
        LocalRemoteConfig::UseFile({});
        std::filesystem::remove_all(folder);
    }

    /// Fetches from a file of that text, or from no file at all.
    LocalRemoteConfig& FetchFrom(std::optional<std::string> text) {
        const auto file = folder / "remote.json";
        // Removed first, so that a call without a text really finds no file, even after an earlier
        // call wrote one.
        std::filesystem::remove(file);
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the fetch reads it.
        if (text) std::ofstream(file) << *text;
        LocalRemoteConfig::UseFile(file);
        LocalRemoteConfig& remote = Services::Get().remoteConfig;
        remote.Fetch();
        // The fetch finishes over later frames, so frames have to run before the values can be
        // read.
        AdvanceUntil([&] { return !remote.IsBusy(); }, 2);
        return remote;
    }

    std::filesystem::path folder;
};

TEST_F(RemoteFileTest, ReadsTypedValuesAndPresetsWin) {
    // Set before the fetch, so the file's `false` for the same key arrives later and still must
    // not replace it. The preset is a text that has to read as a flag.
    Services::Get().remoteConfig.Preset("AdInter", "true");
    const LocalRemoteConfig& remote =
        FetchFrom(R"({"AdBanner": true, "AdInter": false, "InGameRewardInterval": 12.5, "moreGames": "x"})");
    EXPECT_TRUE(remote.GetBool("AdBanner", false));
    EXPECT_TRUE(remote.GetBool("AdInter", false));
    EXPECT_FLOAT_EQ(remote.GetFloat("InGameRewardInterval", 0), 12.5f);
    EXPECT_EQ(remote.GetString("moreGames", ""), "x");
    EXPECT_EQ(remote.GetString("missing", "fallback"), "fallback");
}

TEST_F(RemoteFileTest, BadFilesAndWrongTypesGiveOneLineAndTheDefaults) {
    ConfigOrigin origin = ConfigOrigin::Remote;
    Services::Get().remoteConfig.onFetchCompleted.Add(NewObject("Listener"),
                                                      [&](ConfigOrigin given) { origin = given; });
    for (const std::optional<std::string>& text : {std::optional<std::string>(), std::optional<std::string>("{nope")}) {
        // Set back to the value that is not expected, so that `Defaults` can only have come from
        // this round's callback.
        origin = ConfigOrigin::Remote;
        EXPECT_FALSE(FetchFrom(text).GetBool("AdBanner", false));
        EXPECT_EQ(origin, ConfigOrigin::Defaults);
    }
    EXPECT_TRUE(Logged("cannot read"));
    EXPECT_TRUE(Logged("is not a JSON object"));

    // Here the file is valid JSON and only the type of one value is wrong, so that value falls
    // back to the caller's default and the log names its key.
    const LocalRemoteConfig& remote = FetchFrom(R"({"AdBanner": "yes"})");
    EXPECT_FALSE(remote.GetBool("AdBanner", false));
    EXPECT_TRUE(Logged("\"AdBanner\" should be a flag"));
}

TEST_F(HouseServicesTest, ConsentIsAskedInTheRegionAndTheAnswerIsKept) {
    LocalConsent& consent = Services::Get().consent;
    std::vector<bool> answers;
    consent.onAnswered.Add(*Scenes::Find("Stage"), [&](bool given) { answers.push_back(given); });
    bool updated = false;
    consent.RequestInfoUpdate({.debugGeographyEea = true}, [&](ConsentError error) { updated = !error; });
    ASSERT_TRUE(AdvanceUntil([&] { return updated; }, 2));
    // Being in the region makes an answer necessary, and until there is one no consent counts as
    // given.
    EXPECT_EQ(consent.Status(), ConsentStatus::Required);
    EXPECT_FALSE(consent.AdsConsentGiven());

    ConsentForm* form = nullptr;
    consent.LoadForm([&](ConsentForm* loaded, ConsentError) { form = loaded; });
    ASSERT_TRUE(AdvanceUntil([&] { return form != nullptr; }, 2));
    bool dismissed = false;
    form->Show([&](ConsentError) { dismissed = true; });
    Frames();
    Tap("Decline");
    EXPECT_TRUE(AdvanceUntil([&] { return dismissed; }, 1));
    // `Obtained` says that the question was answered, not how: it holds after a refusal too, and
    // only `AdsConsentGiven` tells the two apart.
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    EXPECT_FALSE(consent.AdsConsentGiven());
    // A refusal is stored as 2, so a stored answer does not by itself mean consent.
    EXPECT_EQ(Prefs::Int(LocalConsent::answerKey), 2);

    // The same form can be shown again, here without a callback, and the new answer takes the
    // place of the old one. Listeners hear both, in order.
    form->Show({});
    Frames();
    Tap("Accept");
    EXPECT_TRUE(consent.AdsConsentGiven());
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(HouseServicesTest, ConsentOutsideTheRegionIsNotNeeded) {
    LocalConsent& consent = Services::Get().consent;
    bool updated = false;
    consent.RequestInfoUpdate({.debugGeographyEea = false}, [&](ConsentError) { updated = true; });
    ASSERT_TRUE(AdvanceUntil([&] { return updated; }, 2));
    EXPECT_EQ(consent.Status(), ConsentStatus::NotRequired);
    // Where no question is needed, consent counts as given without any form.
    EXPECT_TRUE(consent.AdsConsentGiven());
}

// Needs no engine, and runs on real time: the test freezes the main thread by sleeping well past
// the 40 ms limit.
TEST(ThreadWatchdogTest, ReportsAFrozenMainThreadOnceAndOnlyOnceStarted) {
    ThreadWatchdog watchdog(std::chrono::milliseconds(40));
    watchdog.Start();
    EXPECT_FALSE(watchdog.IsWatching()) << "started before it was created";
    watchdog.Create();
    watchdog.Start();
    ASSERT_TRUE(watchdog.IsWatching());
    // Linux lists each thread of the process under `/proc/self/task`, with its name in `comm`, so
    // this finds the watcher by the name it goes by.
    const auto named = [] {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            if (name == ThreadWatchdog::threadName) return true;
        }
        return false;
    };
    EXPECT_TRUE(named()) << "the watcher goes by the supervisor's name";
    // Ten times the limit, so a watcher that reported at every check would show more than one
    // report.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(watchdog.Reports(), 1) << "one report for one freeze";
    // A beat ends the first freeze and lets the watcher report again, so the silence that follows
    // counts as a second one.
    watchdog.Beat();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(watchdog.Reports(), 2);
}

}  // namespace
}  // namespace kestrun::services

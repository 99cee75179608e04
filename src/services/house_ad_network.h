/// The local ad network: plain house ads, labelled as placeholders, that our own interface draws. It sends nothing
/// anywhere. Loads take a moment of real time and every answer comes through the main thread's work queue. A
/// full-screen ad covers the game and holds it still until its `CloseAd` button is tapped.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "services/ad_network.h"
#include "services/delayed_answers.h"

namespace kestrun {
class Object;
namespace ui {
class Text;
}
}  // namespace kestrun

namespace kestrun::services {

class HouseAdNetwork final : public AdNetwork {
public:
    static constexpr float defaultAnswerSeconds = 0.5f;  // s of real time before a load or the start answers
    static constexpr float rewardSeconds = 3;            // s of real time on screen before a rewarded ad earns

    /// What loads bring: tests make a network run dry or fail.
    enum class Fill { Ads, NoFill, Error };

    HouseAdNetwork(std::string name, std::string mainAdapter);
    ~HouseAdNetwork() override;

    Fill fill = Fill::Ads;
    float answerSeconds = defaultAnswerSeconds;  ///< tests make it answer late

    std::string_view Name() const override { return name; }
    std::string_view MainAdapterName() const override { return mainAdapter; }
    void Initialize(std::string_view sdkKey, std::function<void(std::vector<AdapterStatus>)> done) override;
    void SetConsent(bool given) override { consent = given; }
    AdHandle Load(const AdRequest& request, AdEvents events) override;
    bool IsReady(AdHandle ad) const override;
    void Show(AdHandle ad) override;
    void Hide(AdHandle ad) override;
    void Move(AdHandle ad, AdPosition position) override;
    void Destroy(AdHandle ad) override;

    /// What it was last told, if anything.
    std::optional<bool> Consent() const { return consent; }
    bool IsInitialized() const { return initialized; }
    /// The full-screen ad on screen, or 0.
    AdHandle Covering() const;

    /// Main thread, once a frame: hands on the answers that are due.
    void Tick();

private:
    enum class State { Loading, Ready, Showing, Spent };
    struct Ad {
        AdRequest request;
        AdEvents events;
        State state = State::Loading;
        bool showWhenLoaded = false;
        double shownAt = 0;  ///< s of real time
        float heldScale = 1;
        Ref<Object> view;
        Ref<ui::Text> countdown;
    };
    /// Posts one of the ad's events, which is dropped if the ad is gone by then.
    template <class Event, class... Args>
    void Tell(AdHandle handle, Event AdEvents::*event, Args... args);
    void Close(AdHandle handle);
    void DropView(Ad& ad);
    /// Takes the screen's edges under the banners on show, so that the game's interface keeps clear of them.
    void TakeBannerEdges() const;

    std::string name, mainAdapter;
    std::optional<bool> consent;
    bool initialized = false;
    AdHandle lastHandle = 0;
    std::map<AdHandle, Ad> ads;
    DelayedAnswers answers;
};

}  // namespace kestrun::services

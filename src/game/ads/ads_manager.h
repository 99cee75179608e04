/// The game's one way to the two ad networks: the first serves per-format choices and three app-open slots, the
/// second everything else. It starts both once the remote configuration is in, gates every show by reachability
/// and the remote switches, loads and reloads each format, falls back from one network to the other, and carries
/// the rewarded contract: a caller hands over its grant, which runs once the viewer has earned it.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "services/ad_network.h"

namespace kestrun::game {

class RemoteConfigurationSetting;

enum class AdLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };
enum class AdType { NoAds = 0, Ads = 1 };
enum class BannerSize { Small = 0, Smart = 1, LeaderBoard = 2, Adaptive = 3 };
enum class BannerPos { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5 };

/// The first network's unit ids.
struct AdmobId {
    std::string ADMOB_APP_ID, ADMOB_BANNER_AD_ID, ADMOB_BANNER_AD_ID_2, ADMOB_MEDIUM_BANNER_AD_ID,
        ADMOB_INTERTITIAL_AD_ID, ADMOB_REWARDED_AD_ID, ADMOB_AppOpen_AD_ID, ADMOB_AppOpen_AD_ID_2,
        ADMOB_AppOpen_AD_ID_3;
};

/// The second network's SDK key and unit ids.
struct MaxId {
    std::string SdkKey, LovinBanner, LovinBanner2, LovinMRec, LovinInterstitial, LovinRewarded, LovinAppOpen;
};

using CalendarTime = std::chrono::system_clock::time_point;

class Ads_Manager : public Component {
public:
    static constexpr int memoryGateMegabytes = 1024;     ///< the first network needs more system memory than this
    static constexpr float noticeSeconds = 1;            // s of game time the no-ad notice stays up
    static constexpr int longestRetryPower = 6;          ///< failed loads wait 2^min(6, attempts) s of game time
    static constexpr std::chrono::hours appOpenLife{4};  ///< the default life of a loaded app-open ad
    static constexpr std::chrono::seconds interstitialSpacing{15};
    static constexpr std::chrono::seconds appOpenSpacing{10};

    /// A grant handed over with a rewarded show. It is dropped if its owner is gone by the time it is earned.
    class RewardUserDelegate {
    public:
        RewardUserDelegate() = default;
        template <class Owner>
        RewardUserDelegate(Owner& owner, void (Owner::*grant)())
            : owner(owner), grant([&owner, grant] { (owner.*grant)(); }) {}

        void operator()() const {
            if (owner && grant) grant();
        }

    private:
        Ref<const Referent> owner;
        std::function<void()> grant;
    };

    // Authored.
    Ref<RemoteConfigurationSetting> remoteSetting;
    MaxId MAX_ID;
    AdmobId ADMOB_ID;
    bool isShowBanner = false;          ///< banners show as soon as they load
    bool isDoubleBannerBanner = false;  ///< a second banner besides the first
    services::AdPosition _BannerPosition = services::AdPosition::TopCenter;
    services::AdPosition _BannerPosition2 = services::AdPosition::TopCenter;
    services::AdPosition _MRecPosition = services::AdPosition::BottomLeft;
    Ref<Object> NoAdLoaded;
    // Per format, whether the first network serves it; the fetch overwrites them.
    bool isAdmobBanner = false, isAdmobMedium = false, isAdmobInter = false, isAdmobRewarded = false,
         isAdmobAppOpen = false;
    BannerPos _AdmobBannerPos = BannerPos::Top, _AdmobBanner2Pos = BannerPos::Top;
    BannerSize _AdmobBannerSize = BannerSize::Small, _AdmobBanner2Size = BannerSize::Small;
    services::AdPosition _AdmobMediumBannerPos = services::AdPosition::BottomCenter;

    // Run time.
    bool isBannerShowing = false, isBanner2Showing = false, isMRecShowing = false;
    int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0;
    services::AdPosition AdmobBannerPos = services::AdPosition::TopCenter;
    services::AdPosition AdmobBanner2Pos = services::AdPosition::TopCenter;
    services::BannerShape bannerSize = services::BannerShape::Standard;
    services::BannerShape banner2Size = services::BannerShape::Standard;
    bool isAdmobInitialized = false, isAdmobBannerInitialized = false, isAdmobBanner2Initialized = false;
    services::AdHandle banner = 0, banner2 = 0, mediumbanner = 0, interstitialAd = 0, rewardedAd = 0;
    services::AdHandle appOpenAd = 0, appOpenAd2 = 0, appOpenAd3 = 0;
    // How long each app-open slot may hold a loaded ad before it must load a new one.
    std::chrono::seconds APPOPEN_TIMEOUT = appOpenLife, APPOPEN_TIMEOUT2 = appOpenLife, APPOPEN_TIMEOUT3 = appOpenLife;
    CalendarTime appOpenExpireTime, appOpenExpireTime2, appOpenExpireTime3;

    static inline Static<Ref<Ads_Manager>> instance;
    static inline Static<bool> OppenApp_Not_Shown;
    static inline Static<RewardUserDelegate> NotifyReward;
    static inline Static<CalendarTime> TimeForAppOpenAds;
    static inline Static<CalendarTime> TimeForInterAds;
    static inline Static<bool> firstOpen{true}, firstOpen2{true}, firstOpen3{true};
    static inline Static<bool> interReward;
    static inline Static<AdType> adsStatus{AdType::NoAds};
    static inline Static<AdLoadingStatus> smallBannerStatus, smallBanner2Status, mediumBannerStatus, iAdStatus,
        rAdStatus;
    static inline Static<bool> isSmallBannerLoaded, isSmallBanner2Loaded, isMediumBannerLoaded;

    /// Starts both networks; the remote configuration calls it once its values are in.
    void InitializeMaxlovin();

    // Rewarded ads (ads_rewarded.cpp).
    void ShowRewardedVideo(RewardUserDelegate callback) { ShowMaxRewarded(std::move(callback), false); }
    void ShowAdmobRewardedVideo(RewardUserDelegate callback) { ShowAdmobRewarded(std::move(callback), false); }
    /// A second-network interstitial whose dismissal grants the callback.
    void ShowInterstitial(RewardUserDelegate callback);
    void LoadRewardedVideo();
    void LoadAdmobRewardedVideo();
    bool IsRewardedAdAvailable() const;
    bool IsRewardedAdReady() const { return IsRewardedAdAvailable(); }

    // Interstitials (ads_interstitial.cpp).
    void ShowMaxInterstitial() { ShowMax(false); }
    void ShowAdmobInterstitial() { ShowAdmob(false); }
    void FirstMenuAd(), SecondMenuAd(), ThirdMenuAd(), FourthMenuAd(), FifthMenuAd(), SixthMenuAd();
    void FirstSplashAd(), SecondSplashAd(), ShowTimerInterstitial(), ShowGenericInterstitial();
    bool isDealayCompleteForInterAds();
    void LoadMaxInterstitial();
    void LoadAdmobInterstitial();
    bool IsInterstitialAdAvailable() const;
    bool IsInterstitialAdReady() const { return IsInterstitialAdAvailable(); }

    // Banners and medium rectangles (ads_banners.cpp).
    void ShowSmallBanner();
    void HideSmallBannerGameplay();
    void ShowMediumBanner();
    void HideMediumBanner();
    /// Whether `ShowMediumBanner` may put one on the screen now: online, with medium rectangles switched on.
    bool MediumBannersOn() const;
    void SetBannerPos(int position);
    void SetBanner2Pos(int position);
    void ShowAdmobSmallBanner(int position);
    void ShowAdmobSmallBanner2(int position);
    void ResetMaxBannerPos(services::AdPosition position);
    void ResetMaxBanner2Pos(services::AdPosition position);
    bool IsBannerAdAvailable() const { return banner != 0; }
    bool IsBanner2AdAvailable() const { return banner2 != 0; }
    bool IsMediumBannerAdAvailable() const { return mediumbanner != 0; }
    bool IsAdmobSmallBannerReady() const { return isSmallBannerLoaded; }
    bool IsAdmobSmallBanner2Ready() const { return isSmallBanner2Loaded; }
    bool IsMediumBannerReady() const { return isMediumBannerLoaded; }

    // App-open ads (ads_app_open.cpp).
    bool IsAppOpenAdAvailable() const;
    bool IsAppOpenAdAvailable2() const;
    bool IsAppOpenAdAvailable3() const;
    void ShowAppOpen();
    /// After a second-network interstitial or rewarded ad closes.
    void ShowAoopenInterClose();
    /// After a first-network one closes.
    void ShowAppOpenInterAdmobClose();

    /// The second network's revenue-paid handler (ads_revenue.cpp).
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const services::AdRevenue& impressionData);

    void EnableNoAdLoaded();
    void DisanleNoAd();

protected:
    void Created() override;
    void Started() override;
    void Disabled() override;
    void FocusChanged(bool focused) override;

private:
    bool Online() const;
    /// A remote switch, which reads false without the remote configuration.
    bool Is(bool RemoteConfigurationSetting::*remoteSwitch) const;
    services::AdNetwork& First() const;
    services::AdNetwork& Second() const;
    /// 2, 4, 8 ... 64 s after that many failures in a row.
    static float RetryDelay(int attempts);

    void OnMaxInitialized();
    void InitializeAdmob(const std::vector<services::AdapterStatus>& adapters);
    void MediationAdapterConsent(const services::AdapterStatus& adapter);
    void TellSecondNetworkConsent(bool given);

    void InitializeRewardedAds();
    void ShowMaxRewarded(RewardUserDelegate callback, bool isFallback);
    void ShowAdmobRewarded(RewardUserDelegate callback, bool isFallback);
    void LoadRewardedAd(const std::string& id);

    void InitializeInterstitialAds();
    void ShowMax(bool isFallback);
    void ShowAdmob(bool isFallback);
    void ShowSlot(bool on, bool firstNetwork);
    void LoadInterAd(const std::string& id);

    void InitializeMaxBanners();
    void LoadMaxSmallBanner();
    void LoadMaxSmallBanner2();
    void MaxBannerEvent(const std::function<void(int bannerNumber)>& run);
    services::AdEvents MaxBannerEvents();
    void ShowMaxSmallBanner();
    void ShowMaxSmallBanner2();
    void HideMaxSmallBanner();
    void HideMaxSmallBanner2();
    void InitializeMaxMRec();
    void ShowMaxMediumBanner();
    void HideMaxMediumBanner();
    /// Whether the remote switches let the first network's banner 1 or 2 show at all.
    bool IsAdmobBannerOn(int number) const;
    void LoadAdmobSmallBanner(int number);
    void LoadAdmobBannerAd(int number, const std::string& id);
    void ShowAdmobBanner(int number);
    void HideAdmobSmallBanner(int number);
    void LoadAdmobMediumBanner();
    void LoadMediumBannerAd(const std::string& id);
    void ShowAdmobMediumBanner();
    void HideAdmobMediumBanner();
    void DestroyAdmobBanners();

    void InitializeMaxAppOpen();
    void LoadAppOpen();
    bool IsSlotAvailable(int number) const;
    void LoadAdmobAppOpen(int number);
    void LoadAdmobAppOpenAd(int number, const std::string& id);
    void ShowAdmobAppOpen(int number);
    void ShowInGameAppOpen();
    bool isDealayCompleteForAppOpenAds();

    services::AdHandle maxBanner = 0, maxBanner2 = 0, maxMRec = 0, maxInterstitial = 0, maxRewarded = 0, maxAppOpen = 0;
    bool isMaxSetUp = false;  ///< the second network was online when it started, and has set up its formats
};

}  // namespace kestrun::game

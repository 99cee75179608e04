/// The first scene: the splash screen that leads on to the next scene after a while, the consent request that runs
/// beside it and waits for nothing, and a keep-first helper that finds the ad manager.
#pragma once

#include <string>

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace kestrun::services {
class ConsentForm;
}

namespace kestrun::game {

class Ads_Manager;

/// Asks the consent service whether the player must be asked, and shows its form while that holds.
class GDPRS : public Component {
public:
    /// A setting: the test device's hashed identifier, 32 upper-case hexadecimal digits.
    std::string testDeviceHashedId = "C5E82D06F3B9471ACE58D2B6074F1E3C";

    services::ConsentForm* _consentForm = nullptr;

protected:
    void Started() override;

private:
    void LoadForm();
};

class AdsConsentFirstController : public Component {
public:
    static constexpr float splashSeconds = 7;  // s of game time before the next scene loads
    static constexpr int nextScene = 1;        ///< build index
    static constexpr const char* consentKey = "ConsentAd";

    std::string PrivacyLink;
    std::string moreGamesLink;  ///< a setting: the maker's page in the application store

    // Bound to the splash's buttons.
    void Okbutton();
    void PrivacyOpen();
    void MoreGamesOpen();

    void UserSplashScreen();
    void MainMenu();

protected:
    void Started() override;
};

class PlayerPrefManager : public Component {
public:
    static inline Static<Ref<PlayerPrefManager>> Instance;

    Ref<Ads_Manager> mediation;

protected:
    void Created() override;
    void Started() override;
};

}  // namespace kestrun::game

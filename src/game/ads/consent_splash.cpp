/*
 * Runs the opening scene along two independent paths. The splash controller resets the time scale,
 * waits and loads the next scene; the consent component asks for an information update, then loads
 * a form and shows it if consent is required. The consent steps are chained through callbacks that
 * check that the component still exists, because the scene may change while a request is pending.
 * A separate component keeps one shared instance and looks up the ad manager.
 */
#include "game/ads/consent_splash.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/ads/ads_manager.h"
#include "services/services.h"

namespace kestrun::game {

void GDPRS::Started() {
    const services::ConsentRequest request{
        .debugGeographyEea = true, .testDeviceHashedIds = {testDeviceHashedId}, .underAgeOfConsent = false};
    services::ConsentService& consent = services::Services::Get().consent;
    const Ref<GDPRS> self = *this;
    consent.RequestInfoUpdate(request, [self, &consent](services::ConsentError error) {
        if (error) return Log::Error("{}", *error);
        if (self && consent.IsFormAvailable()) self->LoadForm();
    });
}

void GDPRS::LoadForm() {
    services::ConsentService& consent = services::Services::Get().consent;
    const Ref<GDPRS> self = *this;
    consent.LoadForm([self, &consent](services::ConsentForm* form, services::ConsentError error) {
        if (error) return Log::Error("{}", *error);
        if (!self) return;
        self->_consentForm = form;
        if (consent.Status() != services::ConsentStatus::Required) return;
        form->Show([self](services::ConsentError dismissed) {
            if (dismissed) return Log::Error("{}", *dismissed);
            // Loading again after dismissal re-reads the status: while it is still Required the
            // form comes back, and once it is not, the new form is only kept in _consentForm.
            if (self) self->LoadForm();
        });
    });
}

void AdsConsentFirstController::Started() {
    // The splash delay counts game time, so a scale of 0 left by an earlier scene would hold it
    // up.
    Time::SetScale(1);
    UserSplashScreen();
}

void AdsConsentFirstController::UserSplashScreen() {
    Log::Error("UserSplashScreen");
    CallAfter(splashSeconds, &AdsConsentFirstController::MainMenu);
}

void AdsConsentFirstController::MainMenu() {
    Log::Error("LoadScene");
    Scenes::Load(nextScene);
}

void AdsConsentFirstController::Okbutton() {
    Prefs::SetInt(consentKey, 1);
    UserSplashScreen();
}

void AdsConsentFirstController::PrivacyOpen() { Device::OpenLink(PrivacyLink); }
void AdsConsentFirstController::MoreGamesOpen() { Device::OpenLink(moreGamesLink); }

void PlayerPrefManager::Created() {
    if (!Instance) {
        Instance = *this;
    } else if (Instance.Get() != this) {
        Self().Destroy();
    }
    mediation = Scenes::FindComponent<Ads_Manager>();
}

void PlayerPrefManager::Started() { Log::Error("initialized PlayerPrefManager"); }

}  // namespace kestrun::game

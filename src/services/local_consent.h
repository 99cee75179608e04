/// The local consent service: a form of our own with `Accept` and `Decline`. The answer is kept in the saved
/// values, so the player is asked once.
#pragma once

#include <memory>

#include "services/consent.h"
#include "services/delayed_answers.h"

namespace kestrun::services {

class LocalConsent final : public ConsentService {
public:
    static constexpr float answerSeconds = 0.3f;               // s of real time before the service answers a request
    static constexpr const char* answerKey = "consentAnswer";  ///< saved int: 1 accepted, 2 declined

    LocalConsent();
    ~LocalConsent() override;

    /// Tests make the service fail.
    bool fails = false;

    void RequestInfoUpdate(const ConsentRequest& request, std::function<void(ConsentError)> done) override;
    bool IsFormAvailable() const override { return updated; }
    void LoadForm(std::function<void(ConsentForm*, ConsentError)> done) override;
    ConsentStatus Status() const override;
    bool AdsConsentGiven() const override;

    bool IsFormShown() const;
    /// Whether a request or a load is still to be answered.
    bool IsBusy() const { return answers.Waiting() > 0; }

    /// Main thread, once a frame.
    void Tick() { answers.Tick(); }

private:
    class Form;

    void Answer(bool accepted);

    bool updated = false;
    bool inRegion = false;
    std::unique_ptr<Form> form;
    DelayedAnswers answers;
};

}  // namespace kestrun::services

/// What the game asks of the consent service: whether the player must be asked about ads, and the form that asks.
/// Every callback comes on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace kestrun::services {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

struct ConsentRequest {
    bool debugGeographyEea = false;  ///< behave as if the player were in the European Economic Area
    std::vector<std::string> testDeviceHashedIds;
    bool underAgeOfConsent = false;
};

/// Empty when all went well.
using ConsentError = std::optional<std::string>;

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(std::function<void(ConsentError)> dismissed) = 0;
};

class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void RequestInfoUpdate(const ConsentRequest& request, std::function<void(ConsentError)> done) = 0;
    virtual bool IsFormAvailable() const = 0;
    /// The form stays the service's; it is valid until the next load.
    virtual void LoadForm(std::function<void(ConsentForm*, ConsentError)> done) = 0;
    virtual ConsentStatus Status() const = 0;
    /// Whether ads may be chosen for this player: the player agreed, or need not be asked.
    virtual bool AdsConsentGiven() const = 0;

    /// Raised with `AdsConsentGiven` whenever the player answers.
    Event<bool> onAnswered;
};

}  // namespace kestrun::services

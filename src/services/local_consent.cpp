/*
 * Plays a consent service in three steps: an update request, a form load and the player's tap,
 * with the callbacks delayed through one queue. A form load fails until an update has succeeded.
 * The form hands its answer to the service, which saves it as an integer, and the status is worked
 * out from that integer and the last update each time it is asked for.
 */
#include "services/local_consent.h"

#include "engine/scene/component.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/house_widgets.h"

namespace kestrun::services {
namespace {

constexpr int formLayer = 1100;  ///< canvas order: above every ad
constexpr int accepted = 1, declined = 2;

}  // namespace

/// The form on screen: a question and its two answers.
class LocalConsent::Form final : public ConsentForm {
public:
    explicit Form(LocalConsent& service) : service(service) {}
    ~Form() override {
        if (view) view->Destroy();
    }

    void Show(std::function<void(ConsentError)> dismissed) override {
        if (view) view->Destroy();
        whenDismissed = std::move(dismissed);
        Object& layer = widgets::Layer("ConsentForm", formLayer, true);
        view = layer;
        // Dark enough that the screen beneath does not show through the panel.
        Object& cover = widgets::Cover(layer, "Shade", Color::Hex(0x0b0f18, 0.8f));
        Object& panel = widgets::Panel(cover, "Panel", {0.5f, 0.5f}, {}, {1200, 640});
        // Heights are counted from the panel's top edge, 640 in all: the heading spans 40 to 140,
        // the question 160 to 380. The buttons hang from the bottom edge and span 465 to 575, with
        // 60 between them.
        Object& heading = widgets::Box(panel, "Heading", {0.5f, 1}, {0, -90}, {1120, 100}, {0, 0, 0, 0});
        widgets::Label(heading, "Text", "Ads and your privacy", 54).style.bold = true;
        Object& question = widgets::Box(panel, "Question", {0.5f, 1}, {0, -270}, {1120, 220}, {0, 0, 0, 0});
        widgets::Label(question, "Text",
                       "Kestrun shows ads to stay free.\nMay the ads be chosen for you? You can play either way.");
        widgets::Button(panel, "Accept", "Accept", {0.5f, 0}, {220, 120}, 380).onClick.Add(layer, [this] {
            Answer(true);
        });
        widgets::Button(panel, "Decline", "Decline", {0.5f, 0}, {-220, 120}, 380, widgets::quietColor)
            .onClick.Add(layer, [this] { Answer(false); });
    }

    bool IsShown() const { return bool(view); }

private:
    void Answer(bool yes) {
        // The view goes first, so that IsShown is already false when the service tells its
        // listeners. The dismissal is queued last, after the answer is saved, and counts as busy
        // until it is delivered.
        view->Destroy();
        view = nullptr;
        service.Answer(yes);
        if (whenDismissed) service.answers.Add(0, [done = std::move(whenDismissed)] { done(std::nullopt); });
    }

    LocalConsent& service;
    Ref<Object> view;
    std::function<void(ConsentError)> whenDismissed;
};

// Both are defined here because the unique_ptr needs the whole of Form, which the header only
// declares.
LocalConsent::LocalConsent() = default;
LocalConsent::~LocalConsent() = default;

void LocalConsent::RequestInfoUpdate(const ConsentRequest& request, std::function<void(ConsentError)> done) {
    // The flag is copied out because the request is only a reference and may be gone when the
    // answer falls due. `fails` is read at that later moment, and a failure leaves an earlier
    // success standing.
    answers.Add(answerSeconds, [this, inEea = request.debugGeographyEea, done = std::move(done)] {
        if (fails) return done("the consent service cannot be reached");
        updated = true;
        inRegion = inEea;
        done(std::nullopt);
    });
}

void LocalConsent::LoadForm(std::function<void(ConsentForm*, ConsentError)> done) {
    answers.Add(answerSeconds, [this, done = std::move(done)] {
        if (fails || !updated) return done(nullptr, "no consent form is available");
        // One form serves every load. The service owns it, so callers must not delete the pointer.
        if (!form) form = std::make_unique<Form>(*this);
        done(form.get(), std::nullopt);
    });
}

ConsentStatus LocalConsent::Status() const {
    if (!updated) return ConsentStatus::Unknown;
    if (!inRegion) return ConsentStatus::NotRequired;
    // Obtained means answered, not agreed: a saved 2 gives Obtained here, yet AdsConsentGiven is
    // false for it.
    return Prefs::Int(answerKey) == 0 ? ConsentStatus::Required : ConsentStatus::Obtained;
}

bool LocalConsent::AdsConsentGiven() const {
    const ConsentStatus status = Status();
    return status == ConsentStatus::NotRequired ||
           (status == ConsentStatus::Obtained && Prefs::Int(answerKey) == accepted);
}

bool LocalConsent::IsFormShown() const { return form && form->IsShown(); }

void LocalConsent::Answer(bool yes) {
    Prefs::SetInt(answerKey, yes ? accepted : declined);
    // The answer must be saved before this line, since AdsConsentGiven reads it back.
    onAnswered.Raise(AdsConsentGiven());
}

}  // namespace kestrun::services

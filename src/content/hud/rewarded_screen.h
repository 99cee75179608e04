/// The screen that offers a rewarded ad over a store or a popup, in the interface's one style: what the ad brings in
/// words, `WatchAd` to ask for it and `Close` to think again.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace kestrun::content::hud {

/// What the screen says and does; `owner` keeps the two buttons' calls alive.
struct RewardedOffer {
    std::string_view name;
    std::string_view title;
    std::string_view words;
    const Referent& owner;
    std::function<void()> watch;
    std::function<void()> close;
    /// A panel that the screen stands over, hidden while the screen shows, so that one never shows through the other.
    Ref<Object> covers;
};

/// Hides `panel` while its own object shows.
class CoveredPanel final : public Component {
public:
    Ref<Object> panel;

protected:
    void Enabled() override;
    void Disabled() override;
};

/// Adds the screen, hidden, over the whole of `over`; gives the screen's object, to show.
Object& AddRewardedScreen(Object& over, const RewardedOffer& offer);

/// The screen of an owner that opens and shuts it with its `EnableRewardedWeaponScreen`; `watch` is what the ad
/// brings.
template <class Owner>
Object& AddRewardedScreen(Object& over, std::string_view name, std::string_view title, std::string_view words,
                          Owner& owner, void (Owner::*watch)(), Ref<Object> covers = {}) {
    return AddRewardedScreen(over, {.name = name,
                                    .title = title,
                                    .words = words,
                                    .owner = owner,
                                    .watch = [&owner, watch] { (owner.*watch)(); },
                                    .close = [&owner] { owner.EnableRewardedWeaponScreen(false); },
                                    .covers = std::move(covers)});
}

}  // namespace kestrun::content::hud

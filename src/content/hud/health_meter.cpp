/*
 * Follows the hero's health each tick and draws it as a bar and a number, while a hurt notice only
 * restarts a countdown that the next ticks turn into a fading flash.
 */
#include "content/hud/health_meter.h"

#include <fmt/format.h>

#include "content/art/palette.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_controller.h"
#include "game/police/police_units.h"
#include "kits/walker/health.h"

namespace kestrun::content::hud {

void HealthMeter::Started() {
    // The notifier must exist by now, as this is the one place that subscribes. A new hurt
    // restarts the flash and does not lengthen it.
    if (const Ref<game::PlayerDamageNotifier>& notifier = game::PlayerDamageNotifier::instance) {
        notifier->OnPlayerDamage.Add(*this, [this] { flashLeft = hurtFlash; });
    }
}

void HealthMeter::Tick() {
    const Ref<game::GameplayController>& hub = game::GameplayController::Instance;
    if (!hub || !hub->player) return;
    const Ref<walker::Health> health = hub->player->Get<walker::Health>();
    if (!health) return;
    const float share = health->maxHealth > 0 ? Clamp01(health->HealthValue() / health->maxHealth) : 0;
    // Real time, so that the bar still tells the truth while the game is paused.
    shown = Lerp(shown, share, Damping(1 / std::max(easeTime, 0.01f), Time::RealDelta()));
    flashLeft = std::max(flashLeft - Time::RealDelta(), 0.f);
    if (fill) {
        fill->fillAmount = shown;
        // Colour goes by the true share, not the eased one, so it changes at once while the length
        // catches up. Of 100 points, 50 is still green, 49 amber, 25 amber and 24 red.
        const Color level = share < dangerShare ? palette::signalRed
                            : share < warnShare ? palette::signalAmber
                                                : palette::success;
        fill->color = Lerp(level, palette::white, flashLeft / std::max(hurtFlash, 0.01f));
    }
    // Rounded up, so 0.3 points left reads 1 and not 0.
    if (points) points->text = fmt::format("{}", int(std::ceil(health->HealthValue())));
}

}  // namespace kestrun::content::hud

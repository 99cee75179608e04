/*
 * Compares each saved change of the coins with the last balance heard, and plays on a rise.
 */
#include "game/core/coin_chime.h"

#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "game/core/saved_keys.h"

namespace kestrun::game {

void CoinChime::Enabled() {
    balance = Prefs::Int(saved::coins);
    Prefs::OnChanged().Add(*this, [this](std::string_view key) {
        if (key != saved::coins) return;
        const int now = Prefs::Int(saved::coins);
        // The first run's opening balance is no reward.
        if (now > balance && source && Prefs::Int(saved::firstRunDone) != 0) source->Play();
        // Falls are stored too: after 1000 drops to 400, a rise to 900 must still chime.
        balance = now;
    });
}

void CoinChime::Disabled() { Prefs::OnChanged().Remove(*this); }

}  // namespace kestrun::game

#include "content/scenes/coin_chime.h"

#include "engine/audio/audio_source.h"
#include "game/core/coin_chime.h"

namespace kestrun::content::scenes {

void AddCoinChime(Object& parent) {
    Object& chime = parent.AddChild("CoinChime");
    auto& source = chime.Add<AudioSource>();
    source.clip = AudioClip::Load("CoinCollect");
    // Rewards come in over the pause menu and the adverts too.
    source.ignoreListenerPause = true;
    chime.Add<game::CoinChime>().source = source;
}

}  // namespace kestrun::content::scenes

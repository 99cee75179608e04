/// The radio's three songs, each a style for the composer.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace kestrun::content::sound {

struct Song {
    std::string_view name;
    std::function<Samples()> make;
};

const std::vector<Song>& RadioSongs();

}  // namespace kestrun::content::sound

/// Every sound of the game and the radio's songs. Each is made in code and added by name, so that the game loads
/// it in the background the first time it asks for it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace kestrun::content::sound {

struct Sound {
    std::string_view name;
    std::function<Samples()> make;
    bool loops = false;  ///< made to repeat without a seam; engines among them are played at a pitch that follows speed
};

/// The effects: single-channel, so that the game can place them in space.
const std::vector<Sound>& Effects();
/// The radio's songs, in stereo, in the order the radio steps through them.
const std::vector<Sound>& Songs();
/// The names of `Songs`, for the radio's list.
std::vector<std::string_view> SongNames();

/// The clips of a family of variants, named for it and counted from 1: "MenDie" gives "MenDie1", "MenDie2" and so
/// on, as many as there are. Loading starts at once.
std::vector<AudioClip> LoadFamily(std::string_view family);

/// Adds every effect and song by name. Main thread, once after each engine starts.
void RegisterSounds();

}  // namespace kestrun::content::sound

/*
 * Gathers the effect groups and the radio's songs into two lists of named makers and registers
 * them with `AudioClip`. Each list is built once, on first use, and kept; no sound is rendered
 * while building it. `LoadFamily` asks for clips by name, so `RegisterSounds` has to come first.
 */
#include "content/sound/sounds.h"

#include <string>

#include "content/sound/effect_table.h"
#include "content/sound/music/songs.h"

namespace kestrun::content::sound {

const std::vector<Sound>& Effects() {
    static const std::vector<Sound> effects = [] {
        std::vector<Sound> all;
        for (const auto group : {&BodyEffects, &VoiceEffects, &GunEffects, &BlastEffects, &PowerEffects,
                                 &VehicleEffects, &EngineEffects, &WorldEffects, &InterfaceEffects}) {
            for (const Effect& effect : group()) {
                // Copies `make` into the lambda, because the vector that `group()` returns is gone
                // after this loop and a reference would dangle.
                all.push_back({effect.name, [make = effect.make] { return make().ToSamples(); }, effect.loops});
            }
        }
        return all;
    }();
    return effects;
}

const std::vector<Sound>& Songs() {
    static const std::vector<Sound> songs = [] {
        std::vector<Sound> all;
        for (const Song& song : RadioSongs()) all.push_back({song.name, song.make});
        return all;
    }();
    return songs;
}

std::vector<std::string_view> SongNames() {
    std::vector<std::string_view> names;
    for (const Sound& song : Songs()) names.push_back(song.name);
    return names;
}

std::vector<AudioClip> LoadFamily(std::string_view family) {
    std::vector<AudioClip> clips;
    // Stops at the first number that does not load, so numbering must have no gaps: with 1, 2 and
    // 4, only two clips are returned. An unknown family gives an empty list.
    for (int number = 1;; ++number) {
        AudioClip clip = AudioClip::Load(std::string(family) + std::to_string(number));
        if (!clip) return clips;
        clips.push_back(clip);
    }
}

void RegisterSounds() {
    for (const auto* list : {&Effects(), &Songs()}) {
        for (const Sound& sound : *list) AudioClip::Add(sound.name, sound.make);
    }
}

}  // namespace kestrun::content::sound

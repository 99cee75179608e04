/*
 * Builds the city's sounds under one object: the audio manager, the clips it draws on, and a child
 * object for each source. Clips are loaded by name and handed over together with the sources, so
 * that the manager and the hub hold references into the same branch of the scene. The hub gets the
 * horn and the rocket hit directly; the coin chime stands apart from both.
 */
#include "content/scenes/city_sounds.h"

#include <string>
#include <vector>

#include "content/scenes/coin_chime.h"
#include "engine/audio/audio_source.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::content::scenes {
namespace {

// The size of the pool filled below, which does not grow here.
constexpr int placedSources = 6;     ///< sounds at places in the world at once
constexpr float placedNearby = 8;    // m within which a placed sound is at its full volume
constexpr float radioVolume = 0.7f;  // 0..1, under the game's own sounds

/// "MenDie" and 3 give "MenDie1" to "MenDie3".
std::vector<AudioClip> Family(const std::string& name, int count) {
    // Numbers start at 1 without padding, and a count of 0 gives an empty list. The count has to
    // match the clips that exist under that name.
    std::vector<AudioClip> clips;
    for (int i = 1; i <= count; ++i) clips.push_back(AudioClip::Load(name + std::to_string(i)));
    return clips;
}

// Each call makes a new child, even when the name is already taken, so no two kinds of sound share
// a source.
Ref<AudioSource> Source(Object& parent, const char* name) { return parent.AddChild(name).Add<AudioSource>(); }

}  // namespace

void AddCitySounds(Object& root, game::GameplayController& hub) {
    Object& sounds = root.AddChild("Sounds");
    auto& manager = sounds.Add<game::ZAudioManager>();
    manager.menDieClips = Family("MenDie", 3);
    manager.womenDieClips = Family("WomenDie", 3);
    manager.menHurtClips = Family("MenHurt", 3);
    manager.womenHurtClips = Family("WomenHurt", 3);
    manager.explosionClips = Family("Explosion", 3);
    manager.doorCarOpenClips = Family("DoorCarOpen", 2);
    manager.doorCarCloseClips = Family("DoorCarClose", 2);
    manager.CarSounds = Family("CarBump", 3);
    manager.BikeSounds = Family("BikeBump", 2);
    manager.missionCompleteClip = AudioClip::Load("MissionComplete");
    manager.missionFailedClip = AudioClip::Load("MissionFailed");
    manager.exitCarFrictionClip = AudioClip::Load("ExitCarFriction");
    manager.objectCollectClip = AudioClip::Load("ObjectCollect");
    manager.powerChargeClip = AudioClip::Load("PowerCharge");
    manager.BtnClickSound = AudioClip::Load("ButtonClick");
    manager.DilougOpenSound = AudioClip::Load("DialogOpen");
    manager.DilougCloseSound = AudioClip::Load("DialogClose");
    // Songs are passed as names alone; unlike the clips above, they are not loaded here.
    manager.songsName = {"SongNeonSkyline", "SongHarbourLights", "SongIronCircuit"};
    manager.audioSource = Source(sounds, "Doors");
    manager.hitAudioSource = Source(sounds, "Cries");
    manager.extraAudioSource = Source(sounds, "Extra");
    manager.ClickAudioSource = Source(sounds, "Clicks");
    // Pausing the listener silences ordinary sources, so clicks need this to be heard while the
    // game is paused.
    manager.ClickAudioSource->ignoreListenerPause = true;  // the pause menu's own buttons
    manager.CillisionAudioSouce = Source(sounds, "Bumps");
    manager.radioAudioSource = Source(sounds, "Radio");
    manager.radioAudioSource->volume = radioVolume;
    // All six carry the same name, so they are told apart by their place in the pool and not by
    // looking them up.
    for (int i = 0; i < placedSources; ++i) {
        const Ref<AudioSource> placed = Source(sounds, "Placed");
        // Fully spatial: loudness and direction depend on where the source is, so it has to be
        // moved to the place of the sound.
        placed->spatialBlend = 1;
        placed->minDistance = placedNearby;
        manager.policeAudioSourcePool.push_back(placed);
    }
    hub.hornAudioSource = Source(sounds, "Horn");
    hub.hornClips = Family("Horn", 3);
    hub.hitFXAudioSource = Source(sounds, "RocketHit");
    // This source has a single fixed clip, whereas the horn has a family of three to choose from.
    hub.hitFXAudioSource->clip = AudioClip::Load("RocketHit");
    AddCoinChime(sounds);
}

}  // namespace kestrun::content::scenes

/*
 * Checks the game's sounds: the pool for sounds in place, the radio, pausing, the coin chime and
 * the cries of hurt people. Audio goes to memory, so playback can be checked without a sound
 * device. Most tests build a ZAudioManager in a scene whose name matters, because the radio plays
 * only in the city scene. They then act through the components and read the clip, position and
 * playing state of the audio sources.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/core/coin_chime.h"
#include "game/core/coins_manager.h"
#include "game/core/health.h"
#include "game/core/radio.h"
#include "game/core/saved_keys.h"
#include "game/world/npc_damage.h"
#include "hub_fixture.h"

namespace kestrun::game {
namespace {

// One second of mono sound: 8000 frames at 8000 per second, all at the same low level. The name is
// what tells the clips apart in the checks.
AudioClip Tone(const std::string& name) {
    return AudioClip::FromSamples(name, {1, 8000, std::vector<float>(8000, 0.1f)});
}

class AudioManagerTest : public HubTest {
protected:
    static constexpr int songRate = 8000;  ///< frames per second; the songs last 2 s

    AudioManagerTest() {
        engine->Install<Audio>(Audio::Output::Memory);
        for (const char* song : {"SongA", "SongB", "SongC"}) {
            // Each song is registered as a function that produces its samples. 2 * 8000 frames
            // make 2 s, longer than the half seconds the tests let a song play.
            AudioClip::Add(song, [] { return Samples{1, songRate, std::vector<float>(2 * songRate, 0.1f)}; });
        }
    }

    /// A manager with its sources, in a scene of that name.
    ZAudioManager& Manager(const std::string& scene) {
        Scenes::Add(scene, [](Object& root) {
            Object& sounds = root.AddChild("Sounds");
            ZAudioManager& manager = sounds.Add<ZAudioManager>();
            manager.radioAudioSource = sounds.AddChild("Radio").Add<AudioSource>();
            manager.audioSource = sounds.AddChild("Doors").Add<AudioSource>();
            manager.songsName = {"SongA", "SongB", "SongC"};
            for (int i = 0; i < 4; ++i)
                manager.policeAudioSourcePool.push_back(sounds.AddChild("At").Add<AudioSource>());
        });
        // The scene is built by the function registered above, so Instance is read only after the
        // load and one frame have brought the manager to life.
        Scenes::Load(scene);
        Frames(1);
        return *ZAudioManager::Instance;
    }
};

TEST_F(AudioManagerTest, TheFifthSoundInPlaceTakesTheFirstSourceOfAPoolOfFour) {
    ZAudioManager& manager = Manager("ZGameplay");
    const AudioClip shot = Tone("Shot");
    // The x coordinate carries the number of the sound. Sounds 0 to 3 fill the four sources, and
    // sound 4 wraps round to source 0 and moves it to x = 4, which leaves the index at 1.
    for (int i = 0; i < 5; ++i) manager.PlayAudioClip(shot, {float(i), 0, 0});
    EXPECT_THAT(manager.policeAudioSourcePool[0]->Self().Position(), IsNear({4, 0, 0}));
    EXPECT_THAT(manager.policeAudioSourcePool[1]->Self().Position(), IsNear({1, 0, 0}));
    EXPECT_EQ(manager.poolIndex, 1);
}

TEST_F(AudioManagerTest, EmptyClipListsPlayNothing) {
    ZAudioManager& manager = Manager("ZGameplay");
    manager.OpenCarDoorClip();
    EXPECT_FALSE(manager.audioSource->IsPlaying());
    manager.doorCarOpenClips = {Tone("Door")};
    manager.OpenCarDoorClip();
    EXPECT_TRUE(manager.audioSource->IsPlaying());
    manager.policeAudioSourcePool.clear();
    // With no sources left there is nothing to check afterwards; the call only has to return
    // without picking one from the empty pool.
    manager.PlayAudioClip(Tone("Shot"), {});
}

TEST_F(AudioManagerTest, SkippingSongsWrapsAroundAndTheLatestChoicePlays) {
    ZAudioManager& manager = Manager("ZGameplay");
    // Starts at the last of three songs: next wraps from 2 to 0, previous wraps from 0 back to 2,
    // and one more goes to 1, which is SongB.
    manager.songIndex = 2;
    manager.PlayNextSong();
    EXPECT_EQ(manager.songIndex, 0);
    manager.PlayPreviousSong();
    EXPECT_EQ(manager.songIndex, 2);
    manager.PlayPreviousSong();
    EXPECT_EQ(manager.songIndex, 1);
    // The three skips came with no time between them, so after half a second only the last choice
    // may be heard.
    Advance(0.5f);
    EXPECT_EQ(manager.radioAudioSource->clip.Name(), "SongB");
    EXPECT_TRUE(manager.radioAudioSource->IsPlaying());
}

TEST_F(AudioManagerTest, TheRadioPanelPlaysOnlyInTheCityAndStopsWhenHidden) {
    for (const char* scene : {"ZTutorial", "ZGameplay"}) {
        ZAudioManager& manager = Manager(scene);
        Object& panel = NewObject("RadioPanel");
        // Hidden before the radio is added, so that it first becomes active with Show, as a panel
        // opened by the player would.
        panel.Hide();
        panel.Add<MRadio>();
        panel.Show();
        Advance(0.5f);
        const bool city = std::string_view(scene) == "ZGameplay";
        EXPECT_EQ(manager.radioAudioSource->IsPlaying(), city) << scene;
        panel.Hide();
        EXPECT_FALSE(manager.radioAudioSource->IsPlaying());
    }
}

TEST_F(AudioManagerTest, PauseOrResumeTwiceGoesBackToPlayingWithTheResumeSprite) {
    ZAudioManager& manager = Manager("ZGameplay");
    Object& panel = NewObject("RadioPanel");
    MRadio& radio = panel.Add<MRadio>();
    // The two values only have to differ, so that the checks can tell which sprite the button
    // shows.
    radio.pauseSprite.value = 1;
    radio.resumeSprite.value = 2;
    radio.ResumePauseImage = panel.AddChild("Pause").Add<ui::Image>();
    Advance(0.5f);
    radio.PauseOrResume();
    EXPECT_EQ(radio.ResumePauseImage->texture, radio.pauseSprite);
    // No time passes between the pause and the resume, so the position must match. A song started
    // over would be back at 0.
    const float pausedAt = manager.radioAudioSource->PlaybackTime();
    radio.PauseOrResume();
    EXPECT_EQ(radio.ResumePauseImage->texture, radio.resumeSprite);
    EXPECT_FALSE(radio.isPaused);
    EXPECT_TRUE(manager.radioAudioSource->IsPlaying());
    EXPECT_FLOAT_EQ(manager.radioAudioSource->PlaybackTime(), pausedAt) << "it resumes where it was";
    // More steps than the volume has room for, so it must stop at 1 and not go beyond it.
    for (int i = 0; i < 12; ++i) radio.VolumeUp();
    EXPECT_FLOAT_EQ(manager.radioAudioSource->volume, 1);
    // Skipping from a paused song plays the next one, and the button no longer offers to play on.
    radio.PauseOrResume();
    radio.NextSong();
    Advance(0.5f);
    EXPECT_TRUE(manager.radioAudioSource->IsPlaying());
    EXPECT_FALSE(radio.isPaused);
    EXPECT_EQ(radio.ResumePauseImage->texture, radio.resumeSprite);
}

TEST_F(AudioManagerTest, ASoundControllerSilencesTheGameWhileShown) {
    Object& screen = NewObject("Paused");
    // The sound stops as soon as the component is added, with no frame in between, and comes back
    // when the object is hidden.
    screen.Add<SoundController>();
    EXPECT_TRUE(AudioListener::IsPaused());
    screen.Hide();
    EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(AudioManagerTest, CoinsComingInChimeWhileSpendingAndTheFirstRunsBalanceDoNot) {
    // Heard before the counter writes the first run's balance, as it may be in a scene.
    Object& chime = NewObject("CoinChime");
    auto& source = chime.Add<AudioSource>();
    source.clip = Tone("Coin");
    // Added before the counter, so the chime sees the balance jump from nothing to the opening
    // amount and has to keep quiet about it.
    chime.Add<CoinChime>().source = source;
    NewObject("Counter").Add<Coins_Manager>();
    ASSERT_EQ(Prefs::Int(saved::coins), Coins_Manager::firstCoins);
    EXPECT_FALSE(source.IsPlaying()) << "the opening balance is no reward";

    Prefs::AddInt(saved::coins, -300);
    EXPECT_FALSE(source.IsPlaying()) << "spent";
    Prefs::AddInt(saved::coins, 50);
    EXPECT_TRUE(source.IsPlaying()) << "a reward";
    // Stopped so that a source found playing later must have been started again.
    source.Stop();
    chime.Hide();
    Prefs::AddInt(saved::coins, 50);
    EXPECT_FALSE(source.IsPlaying()) << "not heard from a scene that has gone";
    chime.Show();
    // The balance rose by 50 while the chime was hidden. Compared with the amount it knew before,
    // this step would look like a gain of 49 and chime; compared with a fresh balance it is a loss
    // of 1.
    Prefs::AddInt(saved::coins, -1);
    EXPECT_FALSE(source.IsPlaying()) << "it takes the balance afresh when it comes back";
}

TEST_F(AudioManagerTest, AHurtPersonCriesOnceAPoseFromWhereItStandsAndAKillingHitOnlyAtTheEnd) {
    ZAudioManager& manager = Manager("ZGameplay");
    manager.menHurtClips = {Tone("Ow")};
    manager.menDieClips = {Tone("Aargh")};
    manager.hitAudioSource = NewObject("Cries").Add<AudioSource>();
    Object& person = NewObject("Person", {{5, 0, 2}, {}});
    auto& health = person.Add<Health>();
    auto& cries = person.Add<DisableSound>();
    // Disabled at first, because the death event is what switches the component on.
    cries.SetEnabled(false);
    health.onDamage.Add(cries, &DisableSound::CryHurt);
    health.onDeath.Add(cries, &Component::SetEnabled, true);
    // A reference, so it follows the manager's index without being read again. It works as a count
    // only while fewer than four cries are made, since the index wraps with the pool of four.
    const int& hurtCries = manager.poolIndex;  // each takes the pool's next source

    health.Damage(10);
    EXPECT_EQ(hurtCries, 1);
    EXPECT_EQ(manager.policeAudioSourcePool[0]->clip.Name(), "Ow");
    EXPECT_THAT(manager.policeAudioSourcePool[0]->Self().Position(), IsNear({5, 0, 2}));
    Advance(0.5f);
    health.Damage(10);  // a steady hurt, such as a beam's, within the same pose
    EXPECT_EQ(hurtCries, 1);
    // 1.1 s after the first cry. The hit at 0.5 s was still within the pose and this one is past
    // it.
    Advance(0.6f);
    health.Damage(10);
    EXPECT_EQ(hurtCries, 2) << "the next pose cries again";
    // Waits out the last pose, so that the silence of the next hit is due to the death and not to
    // a pose still running.
    Advance(1.5f);
    health.Damage(1000);
    EXPECT_EQ(hurtCries, 2) << "a killing hit has no hurt cry";
    cries.SetEnabled(false);  // the body goes away
    // The death cry goes through the manager's own hit source and not through the pool, so it
    // cannot disturb the count of hurt cries.
    EXPECT_EQ(manager.hitAudioSource->clip.Name(), "Aargh");
    EXPECT_TRUE(manager.hitAudioSource->IsPlaying());
}

}  // namespace
}  // namespace kestrun::game

// Sound mixed into memory: where a source sounds from, the listener's pause and volume, and a source's life.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

constexpr int rate = Audio::defaultRate;

// A 440 Hz sine at half amplitude, the angle in degrees, with the same value written for each
// channel in turn. A whole second holds 440 full waves, so looping it makes no jump at the seam.
AudioClip Tone(float seconds, int channels = 1) {
    Samples samples{channels, rate, {}};
    for (int i = 0; i < int(seconds * rate); ++i) {
        for (int channel = 0; channel < channels; ++channel)
            samples.values.push_back(0.5f * Sin(360 * 440.f * i / rate));
    }
    return AudioClip::FromSamples("tone", samples);
}

// Squared samples summed for each side, so half the amplitude gives a quarter of the figure. The
// sums grow with the stretch measured, so compare only those from equal stretches.
struct Loudness {
    float left = 0, right = 0;
};

// Installs audio that mixes into memory, so a test pulls the sound out with Mix and measures it in
// numbers. The listener sits on an object of its own, which a test can turn.
class AudioTest : public EngineTest {
protected:
    AudioTest() : audio(engine->Install<Audio>(Audio::Output::Memory)), ears(NewObject("Ears")) {
        ears.Add<AudioListener>();
    }

    // Starts a tone that loops, so it can't run out however many times a test listens.
    AudioSource& Source(Vec3 position, float blend = 1) {
        AudioSource& source = NewObject("Speaker", {position, {}}).Add<AudioSource>();
        source.clip = Tone(1);
        source.loop = true;
        source.spatialBlend = blend;
        source.Play();
        return source;
    }

    /// The mean square of each side over a tenth of a second, after a frame, with the mixer's fades left behind.
    Loudness Hear() {
        Frames();
        // This twentieth of a second is mixed and thrown away, so a change just made has settled
        // before the measured part begins.
        audio.Mix(rate / 20);
        const std::vector<float> mixed = audio.Mix(rate / 10);
        Loudness loudness;
        // Samples come as left and right pairs, hence the step of two.
        for (size_t i = 0; i + 1 < mixed.size(); i += 2) {
            loudness.left += mixed[i] * mixed[i];
            loudness.right += mixed[i + 1] * mixed[i + 1];
        }
        return loudness;
    }

    Audio& audio;
    Object& ears;
};

TEST_F(AudioTest, ASoundOnTheRightIsLouderOnTheRight) {
    ASSERT_TRUE(audio.IsLive());
    Source({5, 0, 0});
    const Loudness right = Hear();
    // Twice the squared sum is about 1.4 times the amplitude.
    EXPECT_GT(right.right, 2 * right.left);
    EXPECT_GT(right.right, 0.1f);
}

TEST_F(AudioTest, TheListenerTurnsWithItsObject) {
    // Straight ahead favours neither side, so a louder right can only come from the turn.
    Source({0, 0, 5});
    ears.SetRotation(YawRotation(-90));  // facing left, so that what is ahead lies to the right
    const Loudness heard = Hear();
    EXPECT_GT(heard.right, 2 * heard.left);
}

TEST_F(AudioTest, APausedListenerIsSilentUntilResumed) {
    AudioSource& source = Source({5, 0, 0});
    ASSERT_GT(Hear().right, 0.1f);
    AudioListener::SetPaused(true);
    const Loudness paused = Hear();
    EXPECT_EQ(paused.left + paused.right, 0);
    // Pausing the listener leaves the source playing, which is why the sound returns below without
    // another Play.
    EXPECT_TRUE(source.IsPlaying());
    AudioListener::SetPaused(false);
    EXPECT_GT(Hear().right, 0.1f);
}

TEST_F(AudioTest, ListenerVolumeAndSourceVolumeScaleTheSound) {
    // With no spatial blend and at the listener's own place, only the volumes change what is
    // heard.
    AudioSource& source = Source({0, 0, 0}, 0);
    const Loudness full = Hear();
    AudioListener::SetVolume(0.5f);
    const Loudness half = Hear();
    EXPECT_NEAR(half.left / full.left, 0.25f, 0.05f);
    // A playing source follows its volume field, with no new Play needed.
    source.volume = 0;
    EXPECT_EQ(Hear().left, 0);
}

TEST_F(AudioTest, ASourceStopsAtItsClipsEndAndWhenSwitchedOff) {
    AudioSource& source = NewObject("Beep").Add<AudioSource>();
    source.clip = Tone(0.2f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Hear().left, 0);

    // The same wait outlasts the 0.2 second clip again, but a looping source goes on until it is
    // switched off.
    source.loop = true;
    source.Play();
    Advance(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Hear().left, 0);
}

TEST_F(AudioTest, ClipsAddedByNameLoadAndPlay) {
    AudioClip::Add("chime", [] {
        Samples samples{1, rate, std::vector<float>(rate / 2, 0.25f)};
        return samples;
    });
    // A name nobody added gives a clip that tests as false.
    EXPECT_FALSE(AudioClip::Load("nosuch"));
    const AudioClip chime = AudioClip::Load("chime");
    // Load returns before the samples are there, so the test runs on until they are. Half a rate's
    // worth of samples in one channel then makes 0.5 seconds.
    ASSERT_TRUE(AdvanceUntil([&] { return chime.IsLoaded(); }, 2));
    EXPECT_FLOAT_EQ(chime.Length(), 0.5f);
    AudioSource::PlayClipAtPoint(chime, {0, 0, 1});
    EXPECT_GT(Hear().left, 0);
}

TEST_F(AudioTest, ClipsOfOneNameShareOneSoundWhileHeld) {
    int made = 0;
    // Gives a maker that counts its runs. The level is captured by value, because this call's
    // parameter is gone by the time the maker runs.
    const auto chime = [&made](float level) {
        return [&made, level] {
            ++made;
            return Samples{1, rate, std::vector<float>(rate / 10, level)};
        };
    };
    AudioClip::Add("chime", chime(0.25f));
    AudioClip first = AudioClip::Load("chime");
    const AudioClip second = AudioClip::Load("chime");
    ASSERT_TRUE(AdvanceUntil([&] { return second.IsLoaded(); }, 2));
    // Two loads of one name ran the maker once, and both clips became ready together.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(first.IsLoaded());
    // A sound added anew under the name is made for the next to ask, and the clips handed out keep theirs.
    AudioClip::Add("chime", chime(0.5f));
    const AudioClip third = AudioClip::Load("chime");
    ASSERT_TRUE(AdvanceUntil([&] { return third.IsLoaded(); }, 2));
    EXPECT_EQ(made, 2);
    EXPECT_FLOAT_EQ(third.Loaded()->values.front(), 0.5f);
    EXPECT_FLOAT_EQ(first.Loaded()->values.front(), 0.25f);
    // Once nobody holds it, the sound is let go and made again when asked for.
    AudioClip::Add("bell", chime(0.1f));
    AudioClip bell = AudioClip::Load("bell");
    ASSERT_TRUE(AdvanceUntil([&] { return bell.IsLoaded(); }, 2));
    // Dropping the only handle lets the sound go, so the next Load runs the maker again: two
    // chimes and two bells make the count 4.
    bell = {};
    bell = AudioClip::Load("bell");
    ASSERT_TRUE(AdvanceUntil([&] { return bell.IsLoaded(); }, 2));
    EXPECT_EQ(made, 4);
}

TEST_F(AudioTest, ASoundThatWasPlayedIsLetGoOnceItEndsAndNobodyHoldsIt) {
    int made = 0;
    AudioClip::Add("horn", [&made] {
        ++made;
        return Samples{1, rate, std::vector<float>(rate / 10, 0.25f)};
    });
    AudioClip horn = AudioClip::Load("horn");
    ASSERT_TRUE(AdvanceUntil([&] { return horn.IsLoaded(); }, 2));
    AudioSource& source = NewObject("Horn").Add<AudioSource>();
    source.clip = horn;
    source.Play();
    // The clip lasts 0.1 seconds and Hear throws away the first 0.05, so any sound at all is
    // enough here.
    EXPECT_GT(Hear().left, 0);
    horn = {};
    Advance(0.2f);
    // Equal pointers show that this is the very sound the source holds and not a second one made
    // alike.
    EXPECT_EQ(AudioClip::Load("horn").Loaded(), source.clip.Loaded()) << "the source still holds it";

    // Now the source lets go too, and a frame passes before the name is asked for again. A second
    // run of the maker proves that nothing kept the first sound.
    source.clip = {};
    Frames();
    horn = AudioClip::Load("horn");
    ASSERT_TRUE(AdvanceUntil([&] { return horn.IsLoaded(); }, 2));
    EXPECT_EQ(made, 2);
}

TEST_F(AudioTest, ManySoundsAskedForAtOnceAreEachMadeOnAFewThreads) {
    constexpr int sounds = 40;
    std::mutex lock;
    std::set<std::thread::id> makers;
    for (int i = 0; i < sounds; ++i) {
        AudioClip::Add(fmt::format("note{}", i), [&, i] {
            {
                // Makers run on several threads at once, so the set needs the lock. The inner
                // block ends before the samples are built, so makers don't wait for each other's
                // work.
                const std::lock_guard hold(lock);
                makers.insert(std::this_thread::get_id());
            }
            return Samples{1, rate, std::vector<float>(rate / 10, float(i) / sounds)};
        });
    }
    std::vector<AudioClip> notes;
    // All are asked for before any is waited for, so that the requests pile up.
    for (int i = 0; i < sounds; ++i) notes.push_back(AudioClip::Load(fmt::format("note{}", i)));
    ASSERT_TRUE(AdvanceUntil([&] { return std::ranges::all_of(notes, &AudioClip::IsLoaded); }, 5));
    // Each note carries its own level, such as 10 / 40 = 0.25 for note10, so a mixed-up result
    // would show.
    for (int i = 0; i < sounds; ++i) EXPECT_FLOAT_EQ(notes[i].Loaded()->values.front(), float(i) / sounds);
    const std::lock_guard hold(lock);
    EXPECT_LE(makers.size(), 4u) << "a thread for each sound leaves memory growing with every scene that asks anew";
}

using AudioWithoutDevice = EngineTest;

TEST_F(AudioWithoutDevice, RunsSilently) {
    Audio& audio = engine->Install<Audio>(Audio::Output::None);
    EXPECT_FALSE(audio.IsLive());
    AudioSource& source = NewObject("Speaker").Add<AudioSource>();
    source.clip = Tone(0.1f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Nothing is mixed here, yet time alone brings the 0.1 second clip to its end.
    Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    // A hundred frames of two channels are 200 values, all silent.
    EXPECT_EQ(audio.Mix(100), std::vector<float>(200, 0.f));
}

}  // namespace
}  // namespace kestrun

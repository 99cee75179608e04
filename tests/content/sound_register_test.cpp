// The sounds as the game asks for them: by name, in families, and the radio's songs.
#include <gtest/gtest.h>

#include "content/sound/sounds.h"
#include "support/engine_test.h"

namespace kestrun::content::sound {
namespace {

class SoundRegisterTest : public EngineTest {
protected:
    SoundRegisterTest() { RegisterSounds(); }
};

// A family is a base name with numbered variants counted from 1, so index 2 of "MenDie" holds
// "MenDie3"; an unknown name gives an empty list, not a failure.
TEST_F(SoundRegisterTest, FamiliesLoadAllTheirVariantsByName) {
    const std::vector<AudioClip> screams = LoadFamily("MenDie");
    const std::vector<AudioClip> doors = LoadFamily("DoorCarOpen");
    ASSERT_EQ(screams.size(), 3u);
    EXPECT_EQ(screams[2].Name(), "MenDie3");
    EXPECT_EQ(doors.size(), 2u);
    EXPECT_TRUE(LoadFamily("NoSuchSound").empty());
    const auto loaded = [](const std::vector<AudioClip>& clips) {
        // True for an empty list as well, which is why the sizes are checked beforehand.
        return std::all_of(clips.begin(), clips.end(), [](const AudioClip& clip) { return clip.IsLoaded(); });
    };
    // Clips are handed out before their samples are ready, so the length is read after this wait.
    ASSERT_TRUE(AdvanceUntil([&] { return loaded(screams) && loaded(doors); }, 5));
    EXPECT_GT(screams[0].Length(), 0.5f);
}

TEST_F(SoundRegisterTest, TheRadioLoadsASongByItsName) {
    const AudioClip song = AudioClip::Load(SongNames()[0]);
    ASSERT_TRUE(song);
    // An assertion, because the next line reads through Loaded().
    ASSERT_TRUE(AdvanceUntil([&] { return song.IsLoaded(); }, 20));
    EXPECT_EQ(song.Loaded()->channels, 2);
    EXPECT_GT(song.Length(), 60);
}

}  // namespace
}  // namespace kestrun::content::sound

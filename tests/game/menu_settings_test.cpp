/*
 * The settings panel and the spawn point screen are checked against Prefs in both directions:
 * opening shows what was saved, and a choice is saved as it is made. The panel is added to a
 * hidden holder and its fields are filled before the holder is shown, so its opening work finds
 * the ticks or slider in place.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/storage/prefs.h"
#include "engine/ui/slider.h"
#include "game/core/pulse_animations.h"
#include "game/frontend/settings_screens.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, ThePanelShowsTheSavedTickKeptToTheMarksThereAre) {
    // With three ticks a saved 5 falls to 2, the last index, and -1 rises to 0. The corrected
    // index is also written back, even where nothing had been saved.
    for (const auto& [saved, shown] : {std::pair{std::optional<int>(), 0}, {1, 1}, {5, 2}, {-1, 0}}) {
        Restart();
        if (saved) Prefs::SetInt(settingpanel::ticksKey, *saved);
        Object& holder = NewObject("Settings");
        holder.Hide();
        settingpanel& panel = holder.Add<settingpanel>();
        for (int i = 0; i < 3; ++i) panel.ticks.push_back(holder.AddChild("Tick"));
        holder.Show();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(panel.ticks[i]->IsActive(), i == shown) << saved.value_or(-9);
        EXPECT_EQ(Prefs::Int(settingpanel::ticksKey), shown);
    }
}

TEST_F(SettingsTest, TheSliderOpensAtTheSavedVolumeAndSavesItsChanges) {
    Prefs::SetFloat("volume", 0.3f);
    Object& holder = NewObject("Settings");
    holder.Hide();
    settingpanel& panel = holder.Add<settingpanel>();
    panel.voulmeslider = holder.AddChild("Volume").Add<ui::Slider>();
    // The handler is connected before the panel opens, so moving the slider to the saved volume
    // may already call it. The stored 0.3 must come through that unchanged.
    panel.voulmeslider->onValueChanged.Add(panel, &settingpanel::volumesetting);
    holder.Show();
    EXPECT_FLOAT_EQ(panel.voulmeslider->Value(), 0.3f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.3f);
    EXPECT_FLOAT_EQ(Prefs::Float("volume"), 0.3f) << "opening writes nothing new";
    panel.voulmeslider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.8f);
    EXPECT_FLOAT_EQ(Prefs::Float("volume"), 0.8f);
}

TEST_F(SettingsTest, ChoosingASpawnPointPulsesItAloneAndSavesIt) {
    SpawnpointScreen& screen = Spawn<SpawnpointScreen>([](SpawnpointScreen& screen) {
        for (int i = 0; i < 3; ++i)
            screen.zScale.push_back(screen.Self().AddChild("Point").Add<ZScaleAnimationCustomScale>());
        screen.EnabledObjects = {screen.Self().AddChild("Map")};
        screen.DisabledObjects = {screen.Self().AddChild("Menu")};
    });
    // The two lists are swapped as soon as the screen is spawned, and DisableObjects swaps them
    // back.
    EXPECT_TRUE(screen.EnabledObjects[0]->IsActive());
    EXPECT_FALSE(screen.DisabledObjects[0]->IsActive());
    screen.SelectSpawnpoint(2);
    EXPECT_EQ(Prefs::Int("Spawnpoint"), 2);
    // Choosing a point must also switch off the pulse of the others, so every index is checked and
    // not just the chosen one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen.zScale[i]->IsEnabled(), i == 2);
    screen.DisableObjects();
    EXPECT_FALSE(screen.EnabledObjects[0]->IsActive());
    EXPECT_TRUE(screen.DisabledObjects[0]->IsActive());
}

}  // namespace
}  // namespace kestrun::game

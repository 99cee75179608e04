/*
 * The profile form is filled in, saved and read back through its fields and buttons, as a player
 * would use it. An edit shows at once in the working values and the status text, and the final
 * button puts the values into Prefs. Player, 18 and Male stand in where nothing is saved, and the
 * first two also replace an unusable name or age on saving. Saved values are read as the form
 * starts, so tests that need them write them before building it.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/frontend/player_data_manager.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

class ProfileTest : public EngineTest {
protected:
    // The fields are set before the component's first step, and the one frame afterwards lets it
    // load the saved profile and fill them in. Prefs written after this call come too late for
    // that loading.
    PlayerDataManager& AddProfile() {
        PlayerDataManager& profile = Spawn<PlayerDataManager>([](PlayerDataManager& profile) {
            Object& root = profile.Self();
            profile.playerNameInput = root.AddChild("Name").Add<ui::TextField>();
            profile.playerAgeInput = root.AddChild("Age").Add<ui::TextField>();
            for (Ref<ui::Button>* button : {&profile.maleGenderBtn, &profile.femaleGenderBtn, &profile.finalSaveBtn}) {
                Object& face = root.AddChild("Button");
                face.Add<ui::Image>();
                *button = face.Add<ui::Button>();
            }
            profile.statusText = root.AddChild("Status").Add<ui::Text>();
        });
        Frames(1);
        return profile;
    }

    // The chosen gender is marked by the colour of the button's image, so each button needs an
    // Image on the same object.
    static Color Face(const Ref<ui::Button>& button) { return button->Self().Get<ui::Image>()->color; }
};

TEST_F(ProfileTest, AFreshInstallOffersTheDefaultsUnsaved) {
    PlayerDataManager& profile = AddProfile();
    EXPECT_EQ(profile.statusText->text,
              "Current Data:\nName: Player ⚠ Not Saved\nAge: 18 ⚠ Not Saved\nGender: Male ⚠ Not Saved");
    EXPECT_EQ(profile.playerNameInput->Value(), "Player");
    EXPECT_EQ(profile.playerAgeInput->Value(), "18");
    EXPECT_EQ(Face(profile.maleGenderBtn), profile.selectedColor);
    EXPECT_EQ(Face(profile.femaleGenderBtn), profile.normalColor);
}

TEST_F(ProfileTest, ASaveKeepsAgesInRangeAndPutsTheDefaultForOthers) {
    // The range is 1 to 120 with both ends included. A number outside it is not moved to the
    // nearest end: 121 becomes 18, not 120.
    for (const auto& [typed, kept] : {std::pair{"0", 18}, {"121", 18}, {"-4", 18}, {"1", 1}, {"120", 120}}) {
        Restart();
        PlayerDataManager& profile = AddProfile();
        profile.playerAgeInput->SetValue(typed);
        profile.finalSaveBtn->Click();
        EXPECT_EQ(Prefs::Int(PlayerDataManager::ageKey), kept) << typed;
        // The field is rewritten with the kept age too, so the player sees what was really stored.
        EXPECT_EQ(profile.playerAgeInput->Value(), std::to_string(kept)) << typed;
        EXPECT_TRUE(profile.isAgeSaved);
    }
}

TEST_F(ProfileTest, OnlyAWholeNumberThatFitsChangesTheAge) {
    Prefs::SetInt(PlayerDataManager::ageKey, 30);
    PlayerDataManager& profile = AddProfile();
    // Each text would tempt a loose parser: "12a" could be read as 12, "3.5" as 3, and 99999999999
    // overflows an int. None may touch the age of 30 or its saved mark.
    for (const char* ignored : {"abc", "12a", "99999999999", "3.5"}) {
        profile.OnAgeChanged(ignored);
        EXPECT_EQ(profile.currentPlayerAge, 30) << ignored;
        EXPECT_TRUE(profile.isAgeSaved) << ignored;
    }
    // Empty text is not ignored like the others. It sets the age to 0, which is shown as invalid,
    // and a save then stores 18 over the earlier 30.
    profile.playerAgeInput->SetValue("");
    EXPECT_EQ(profile.currentPlayerAge, 0);
    EXPECT_NE(profile.statusText->text.find("Age: 0 (Invalid)"), std::string::npos);
    profile.finalSaveBtn->Click();
    EXPECT_EQ(Prefs::Int(PlayerDataManager::ageKey), 18);
}

TEST_F(ProfileTest, TheSavedProfileComesBackAndAnEmptyNameSavesAsTheDefault) {
    Prefs::SetString(PlayerDataManager::genderKey, "Female");
    PlayerDataManager& profile = AddProfile();
    EXPECT_EQ(Face(profile.femaleGenderBtn), profile.selectedColor);
    EXPECT_NE(profile.statusText->text.find("Gender: Female ✓ Saved"), std::string::npos);

    profile.playerNameInput->SetValue("");
    // The two spaces are deliberate: the empty name stands between the one after the colon and the
    // one before the mark.
    EXPECT_NE(profile.statusText->text.find("Name:  (Empty)"), std::string::npos);
    profile.maleGenderBtn->Click();
    EXPECT_EQ(Face(profile.maleGenderBtn), profile.selectedColor);
    profile.finalSaveBtn->Click();
    EXPECT_EQ(Prefs::String(PlayerDataManager::nameKey), "Player");
    EXPECT_EQ(profile.playerNameInput->Value(), "Player");
    EXPECT_EQ(Prefs::String(PlayerDataManager::genderKey), "Male");

    // Clearing removes the keys themselves instead of storing defaults under them, so a later form
    // finds nothing saved and marks its values as such.
    profile.ClearAllSavedData();
    EXPECT_FALSE(Prefs::Has(PlayerDataManager::nameKey));
    EXPECT_FALSE(profile.isGenderSaved);
    EXPECT_EQ(profile.GetPlayerAge(), 18);
}

TEST_F(ProfileTest, ANameIsShownAsTyped) {
    PlayerDataManager& profile = AddProfile();
    // The typed tag must be found whole in the plain text, which holds only if the status line
    // escapes the name before adding it to its own text.
    profile.playerNameInput->SetValue("<color=red>Rex</color>");
    EXPECT_NE(profile.statusText->PlainText().find("Name: <color=red>Rex</color> ⚠ Not Saved"), std::string::npos);
}

}  // namespace
}  // namespace kestrun::game

/// The profile screen of the first run: the player's name, age and gender, with a status line for each that says
/// whether it is saved, and the checks that a save applies.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kestrun::ui {
class Button;
class Text;
class TextField;
}  // namespace kestrun::ui

namespace kestrun::game {

class PlayerDataManager : public Component {
public:
    static constexpr const char* nameKey = "PlayerName";      ///< string
    static constexpr const char* ageKey = "PlayerAge";        ///< int, 1..120
    static constexpr const char* genderKey = "PlayerGender";  ///< string, "Male" or "Female"
    static constexpr int youngest = 1, oldest = 120;          // years that a save keeps as entered
    static constexpr const char* male = "Male";
    static constexpr const char* female = "Female";

    Ref<ui::TextField> playerNameInput, playerAgeInput;
    Ref<ui::Button> maleGenderBtn, femaleGenderBtn, finalSaveBtn;
    Ref<ui::Text> statusText;

    std::string defaultPlayerName = "Player";
    int defaultPlayerAge = 18;  // years
    std::string defaultPlayerGender = male;
    Color selectedColor{0, 1, 0, 1};  ///< the chosen gender's button
    Color normalColor{1, 1, 1, 1};

    std::string currentPlayerName;
    int currentPlayerAge = 0;  // years
    std::string currentPlayerGender;
    bool isNameSaved = false, isAgeSaved = false, isGenderSaved = false;

    void LoadSavedData();
    void OnNameChanged(std::string_view text);
    /// A whole number is taken, an empty field reads as 0, and anything else is ignored.
    void OnAgeChanged(std::string_view text);
    void SetGender(std::string_view gender);
    /// Puts the defaults in place of an empty name, an age out of range and no gender, then saves all three.
    void SaveAllData();
    std::string GetPlayerName() const;
    int GetPlayerAge() const;
    std::string GetPlayerGender() const;
    void ResetToDefaults();
    void ClearAllSavedData();

protected:
    void Started() override;

private:
    void ShowFields();
    void ColourGenderButtons();
    void WriteStatus();
};

}  // namespace kestrun::game

/*
 * Edits the player's profile in working copies and stores them only on a save. Started loads the
 * stored values or the defaults and then hooks up the fields and buttons, whose callbacks change a
 * copy and rewrite the status text. SaveAllData replaces unusable values before it stores all
 * three, and the getters read the prefs, so they do not see unsaved edits.
 */
#include "game/frontend/player_data_manager.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace kestrun::game {
namespace {

constexpr const char* savedMark = "✓ Saved";
constexpr const char* unsavedMark = "⚠ Not Saved";

const char* Mark(bool saved) { return saved ? savedMark : unsavedMark; }

/// A whole number that fits an int, and nothing else.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to reach the end of the text: "12a" stops at the a and is refused, and so is
    // a value too large for an int, which sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void Colour(const Ref<ui::Button>& button, Color color) {
    if (!button) return;
    if (const Ref<ui::Image> face = button->Self().Get<ui::Image>()) face->color = color;
}

}  // namespace

void PlayerDataManager::Started() {
    // Loaded before the callbacks are added, so that this first filling of the fields is not
    // reported back as an edit.
    LoadSavedData();
    if (playerNameInput) playerNameInput->onValueChanged.Add(*this, &PlayerDataManager::OnNameChanged);
    if (playerAgeInput) playerAgeInput->onValueChanged.Add(*this, &PlayerDataManager::OnAgeChanged);
    if (maleGenderBtn) maleGenderBtn->onClick.Add(*this, [this] { SetGender(male); });
    if (femaleGenderBtn) femaleGenderBtn->onClick.Add(*this, [this] { SetGender(female); });
    if (finalSaveBtn) finalSaveBtn->onClick.Add(*this, &PlayerDataManager::SaveAllData);
    ColourGenderButtons();
    WriteStatus();
}

void PlayerDataManager::LoadSavedData() {
    // The key's presence picks both the value and the mark: a default put in for a missing key
    // shows as not saved.
    isNameSaved = Prefs::Has(nameKey);
    currentPlayerName = isNameSaved ? Prefs::String(nameKey) : defaultPlayerName;
    isAgeSaved = Prefs::Has(ageKey);
    currentPlayerAge = isAgeSaved ? Prefs::Int(ageKey) : defaultPlayerAge;
    isGenderSaved = Prefs::Has(genderKey);
    currentPlayerGender = isGenderSaved ? Prefs::String(genderKey) : defaultPlayerGender;
    ShowFields();
    ColourGenderButtons();
}

void PlayerDataManager::OnNameChanged(std::string_view text) {
    currentPlayerName = text;
    isNameSaved = false;
    WriteStatus();
}

void PlayerDataManager::OnAgeChanged(std::string_view text) {
    if (text.empty()) {
        // 0 lies below `youngest`, so the status reads "(Invalid)" whatever the saved flag says,
        // and a save puts the default in.
        currentPlayerAge = 0;
    } else if (const std::optional<int> age = WholeNumber(text)) {
        // The range is not checked while typing: 500 is kept and shown as it stands until
        // SaveAllData replaces it.
        currentPlayerAge = *age;
        isAgeSaved = false;
    }
    WriteStatus();
}

void PlayerDataManager::SetGender(std::string_view gender) {
    currentPlayerGender = gender;
    // Choosing the gender that is already chosen also marks it as not saved.
    isGenderSaved = false;
    ColourGenderButtons();
    WriteStatus();
}

void PlayerDataManager::SaveAllData() {
    if (currentPlayerName.empty()) {
        currentPlayerName = defaultPlayerName;
        if (playerNameInput) playerNameInput->SetValue(currentPlayerName);
    }
    // Both ends are allowed: 1 and 120 stay, while 0 and 121 become the default of 18.
    if (currentPlayerAge < youngest || currentPlayerAge > oldest) {
        currentPlayerAge = defaultPlayerAge;
        if (playerAgeInput) playerAgeInput->SetValue(std::to_string(currentPlayerAge));
    }
    if (currentPlayerGender.empty()) {
        currentPlayerGender = defaultPlayerGender;
        ColourGenderButtons();
    }
    Prefs::SetString(nameKey, currentPlayerName);
    Prefs::SetInt(ageKey, currentPlayerAge);
    Prefs::SetString(genderKey, currentPlayerGender);
    Prefs::Flush();
    // Set after the fields are corrected, since SetValue reports back as an edit and clears the
    // flag again.
    isNameSaved = isAgeSaved = isGenderSaved = true;
    WriteStatus();
}

std::string PlayerDataManager::GetPlayerName() const { return Prefs::String(nameKey, defaultPlayerName); }
int PlayerDataManager::GetPlayerAge() const { return Prefs::Int(ageKey, defaultPlayerAge); }
std::string PlayerDataManager::GetPlayerGender() const { return Prefs::String(genderKey, defaultPlayerGender); }

// Leaves the prefs alone: the stored values still answer the getters, and LoadSavedData brings
// them back until a save writes over them.
void PlayerDataManager::ResetToDefaults() {
    currentPlayerName = defaultPlayerName;
    currentPlayerAge = defaultPlayerAge;
    currentPlayerGender = defaultPlayerGender;
    isNameSaved = isAgeSaved = isGenderSaved = false;
    ShowFields();
    ColourGenderButtons();
    WriteStatus();
}

void PlayerDataManager::ClearAllSavedData() {
    Prefs::Delete(nameKey);
    Prefs::Delete(ageKey);
    Prefs::Delete(genderKey);
    Prefs::Flush();
    // With the keys gone, the copies and flags must follow, or the status would still call deleted
    // values saved.
    ResetToDefaults();
}

void PlayerDataManager::ShowFields() {
    // Each field tells this screen of the change, which marks the value as not saved; the caller settles that.
    const bool name = isNameSaved, age = isAgeSaved;
    if (playerNameInput) playerNameInput->SetValue(currentPlayerName);
    if (playerAgeInput) playerAgeInput->SetValue(std::to_string(currentPlayerAge));
    isNameSaved = name;
    isAgeSaved = age;
}

void PlayerDataManager::ColourGenderButtons() {
    Colour(maleGenderBtn, currentPlayerGender == male ? selectedColor : normalColor);
    Colour(femaleGenderBtn, currentPlayerGender == female ? selectedColor : normalColor);
}

void PlayerDataManager::WriteStatus() {
    if (!statusText) return;
    // An unusable value's own mark comes before the saved flag: a saved name beside an age of 0
    // gives "✓ Saved" on the first line and "(Invalid)" on the second.
    const std::string nameMark = currentPlayerName.empty() ? "(Empty)" : Mark(isNameSaved);
    const std::string ageMark = currentPlayerAge <= 0 ? "(Invalid)" : Mark(isAgeSaved);
    const std::string genderMark = currentPlayerGender.empty() ? "(Not Set)" : Mark(isGenderSaved);
    // The name stands as the player typed it, marks and all.
    statusText->style.marks = false;
    // The name goes in as an argument and not as part of the format, so braces typed into it are
    // printed as they are.
    statusText->text = fmt::format("Current Data:\nName: {} {}\nAge: {} {}\nGender: {} {}", currentPlayerName, nameMark,
                                   currentPlayerAge, ageMark, currentPlayerGender, genderMark);
}

}  // namespace kestrun::game

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "content/menus/menu_frame.h"
#include "content/menus/menu_screens.h"
#include "content/menus/pictures.h"
#include "engine/render/image.h"
#include "engine/ui/text_field.h"
#include "game/frontend/menu_details.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/player_data_manager.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

// Reference pixels.
constexpr Vec2 skinButton{420, 112};
constexpr Vec2 profileSize{1240, 700};
constexpr Vec2 fieldSize{520, 104};
constexpr float fieldsLeft = 60;   // from the panel's left edge
constexpr float rowStep = 190;     // between the rows of the form
constexpr float captionLift = 76;  // of a field's caption over its middle
constexpr Vec2 genderButton{248, 104};
constexpr Color chosen{1, 1, 1, 1};        // tints the chosen gender: its face as drawn
constexpr Color unchosen{1, 1, 1, 0.35f};  // fades the gender not chosen
constexpr Vec2 statusSize{560, 300};       // wide enough for the longest status line on one line
constexpr int nameLimit = 16;              // characters
constexpr int ageLimit = 3;                // digits
constexpr Vec2 flagCard{300, 250};
constexpr int flagColumns = 4;

/// A field that the player types into: a panel holding what was typed, or a hint while empty; its caption is the
/// child of `parent` named after it with "Caption".
ui::TextField& AddField(Object& parent, std::string_view name, std::string_view caption, std::string_view hint,
                        int limit) {
    Object& box = AddPanel(parent, name, fieldSize);
    ui::TextField& field = box.Add<ui::TextField>();
    field.characterLimit = limit;
    const auto line = [&](std::string_view part, std::string_view words, Color color) -> ui::Text& {
        ui::Text& text = AddLabel(box, part, words, style::headingText, color, ui::Align::Start);
        text.style.wrap = false;
        text.Rect().Stretch(style::padding / 2);
        text.Rect().size.x = -style::padding;
        return text;
    };
    field.textView = line("Value", "", style::text);
    field.placeholder = line("Hint", hint, style::textDim);
    ui::Text& label =
        AddLabel(parent, std::string(name) + "Caption", caption, style::smallText, style::textDim, ui::Align::Start);
    label.Rect().size.x = fieldSize.x;
    return field;
}

/// The name, the age and the gender on the left, and what of them is saved on the right.
game::PlayerDataManager& AddProfile(game::MenuManager& menu, Object& canvas) {
    ui::CanvasGroup& screen = AddPage(canvas, "playerDataSelection", "About you");
    menu.playerDataSelection = screen;
    Object& page = screen.Self();
    Object& panel = AddPanel(page, "Form", profileSize);
    Place(panel, {0.5f, 0.5f}, {0, -10});
    auto& profile = page.Add<game::PlayerDataManager>();
    profile.selectedColor = chosen;
    profile.normalColor = unchosen;

    const auto row = [&](Object& widget, int index) {
        Place(widget, {0, 1}, {fieldsLeft, -style::padding - captionLift - index * rowStep});
        if (const Ref<Object> caption = panel.Find(widget.Name() + "Caption")) {
            Place(*caption, {0, 1}, {fieldsLeft, -style::padding - index * rowStep});
        }
    };
    ui::TextField& name = AddField(panel, "NameField", "Your name", "Type your name", nameLimit);
    row(name.Self(), 0);
    const std::string ageWords =
        fmt::format("Your age, {} to {}", game::PlayerDataManager::youngest, game::PlayerDataManager::oldest);
    ui::TextField& age = AddField(panel, "AgeField", ageWords, "Years", ageLimit);
    age.digitsOnly = true;
    row(age.Self(), 1);
    // An age out of range is not kept: saving puts the usual one in its place, so the caption says so beforehand.
    const Ref<ui::Text> ageCaption = panel.Find("AgeFieldCaption")->Get<ui::Text>();
    age.onValueChanged.Add(age, [ageCaption, ageWords, &profile](std::string_view text) {
        int years = 0;  // an empty field, or more digits than an int holds, is out of range too
        std::from_chars(text.data(), text.data() + text.size(), years);
        const bool kept = years >= game::PlayerDataManager::youngest && years <= game::PlayerDataManager::oldest;
        ageCaption->text = kept ? ageWords : fmt::format("{}: saving keeps {}", ageWords, profile.defaultPlayerAge);
        ageCaption->color = kept ? style::textDim : palette::danger;
    });
    profile.playerNameInput = name;
    profile.playerAgeInput = age;
    ui::Text& gender = AddLabel(panel, "GenderCaption", "You are", style::smallText, style::textDim, ui::Align::Start);
    gender.Rect().size.x = fieldSize.x;
    Place(gender.Self(), {0, 1}, {fieldsLeft, -style::padding - 2 * rowStep});
    for (const auto& [button, words, slot] :
         {std::tuple{"Male", "Male", &game::PlayerDataManager::maleGenderBtn},
          std::tuple{"Female", "Female", &game::PlayerDataManager::femaleGenderBtn}}) {
        ui::Button& choice = AddButton(panel, button, words, ButtonLook::Secondary, genderButton);
        const float x =
            fieldsLeft + (slot == &game::PlayerDataManager::maleGenderBtn ? 0 : genderButton.x + style::spacing);
        Place(choice.Self(), {0, 1}, {x, -style::padding - captionLift - 2 * rowStep});
        profile.*slot = choice;
    }

    Object& status = AddPanel(panel, "StatusPanel", statusSize);
    status.Get<ui::Image>()->color = palette::panelLight;
    Place(status, {1, 0.5f}, {-fieldsLeft, 0});
    ui::Text& lines = AddLabel(status, "Status", "", style::bodyText, style::text, ui::Align::Start);
    lines.style.vertical = ui::Align::Start;
    // A saved name may be longer than the field lets one type: its line shrinks the lines a little, then is cut.
    lines.style.wrap = false;
    lines.style.shrinkTo = 0.75f;
    lines.style.ellipsis = true;
    lines.Rect().Stretch(style::padding);
    profile.statusText = lines;

    ui::Button& save = AddNext(page, "Save");
    profile.finalSaveBtn = save;
    Leads(save, menu, page, menu.flagSelection->Self(), Way::On);
    return profile;
}

/// A flag of three bands, across or down.
TextureId FlagPicture(std::string_view name, std::array<Color, 3> bands, bool across) {
    const auto paint = [bands, across] {
        Image picture(across ? 1 : 3, across ? 3 : 1);
        for (int i = 0; i < 3; ++i) picture.Set(across ? 0 : i, across ? i : 0, bands[i]);
        return picture;
    };
    return Cached(name, paint, TextureFilter::Pixelated);
}

/// Gives the page's way on, which ends the onboarding.
ui::Button& AddFlags(game::MenuManager& menu, Object& canvas) {
    ui::CanvasGroup& screen = AddPage(canvas, "flagSelection", "Where are you from?");
    menu.flagSelection = screen;
    Object& page = screen.Self();
    const struct {
        const char* name;
        const char* words;
        std::array<Color, 3> bands;
        bool across;
    } flags[] = {
        {"France", "France", {Color::Hex(0x1f3f99), Color::Hex(0xf5f6f4), Color::Hex(0xe3323b)}, false},
        {"Italy", "Italy", {Color::Hex(0x1f9a50), Color::Hex(0xf5f6f4), Color::Hex(0xd8333b)}, false},
        {"Ireland", "Ireland", {Color::Hex(0x1f9a5a), Color::Hex(0xf5f6f4), Color::Hex(0xf28a2e)}, false},
        {"Belgium", "Belgium", {Color::Hex(0x202226), Color::Hex(0xf7d23a), Color::Hex(0xe3323b)}, false},
        {"Germany", "Germany", {Color::Hex(0x202226), Color::Hex(0xd8333b), Color::Hex(0xf7c531)}, true},
        {"Netherlands", "Netherlands", {Color::Hex(0xc8303b), Color::Hex(0xf5f6f4), Color::Hex(0x26468f)}, true},
        {"Austria", "Austria", {Color::Hex(0xd8333b), Color::Hex(0xf5f6f4), Color::Hex(0xd8333b)}, true},
        {"Hungary", "Hungary", {Color::Hex(0xd8333b), Color::Hex(0xf5f6f4), Color::Hex(0x2f8a4f)}, true},
    };
    Object& grid = page.AddChild("Flags");
    grid.Add<ui::RectTransform>().size = {usable, 2 * flagCard.y + style::spacing};
    Place(grid, {0.5f, 0.5f}, {0, -10});
    std::vector<Ref<ui::Button>> cards;
    for (int i = 0; i < static_cast<int>(std::size(flags)); ++i) {
        const auto& flag = flags[i];
        ui::Button& card =
            AddPictureCard(grid, flag.name, flagCard, FlagPicture(flag.name, flag.bands, flag.across), flag.words);
        Place(card.Self(), {0.5f, 0.5f},
              {RowX(i % flagColumns, flagColumns, flagCard.x),
               (i < flagColumns ? 1 : -1) * (flagCard.y + style::spacing) / 2});
        cards.push_back(card);
    }
    AddChoiceTicks(menu, cards, 0);
    ui::Button& done = AddNext(page, "Done");
    done.onClick.Add(menu, &game::MenuManager::GamePlayedFirstTime);
    done.onClick.Add(menu, &game::MenuManager::playeron);
    Leads(done, menu, page, menu.MainMenuScreen->Self(), Way::On);
    return done;
}

}  // namespace

void AddOnboarding(game::MenuManager& menu, Object& canvas, game::CharacterTextureSwitcher& skins) {
    // Last first, so that each page's way on finds the page that it leads to.
    ui::Button& done = AddFlags(menu, canvas);
    game::PlayerDataManager& profile = AddProfile(menu, canvas);
    done.onClick.Add(menu, [&menu, &profile] {
        // The name as saved a moment ago, as typed.
        menu.PlayerName->style.marks = false;
        menu.PlayerName->text = profile.GetPlayerName();
    });
    ui::CanvasGroup& screen = AddPage(canvas, "avatarSelection", "Pick your look");
    menu.avatarSelection = screen;
    Object& page = screen.Self();
    ui::Button& skin = AddButton(page, "Skin", "Change skin", ButtonLook::Secondary, skinButton);
    Place(skin.Self(), {0.5f, 0}, {0, style::margin});
    skin.onClick.Add(skins, &game::CharacterTextureSwitcher::NextTexture);
    // The forms that follow stand where the hero does.
    ui::Button& next = AddNext(page);
    next.onClick.Add(menu, &game::MenuManager::playeroff);
    Leads(next, menu, page, menu.playerDataSelection->Self(), Way::On);
}

}  // namespace kestrun::content::menus

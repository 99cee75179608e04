/*
 * Loads the real main menu and tests it as a player meets it: page layout at several screen sizes,
 * long names, typing into the fields, and saved skins in the city. Layout is judged by areas in
 * screen pixels, where a part lies wholly inside a box if their overlap equals the part's own
 * area. Saved values are written before the scene that reads them is loaded, and frames are run
 * after each change before results are read.
 */
#include <algorithm>

#include <fmt/format.h>

#include "content/cast/cast.h"
#include "content/game.h"
#include "content/scenes/gameplay_hub.h"
#include "content/scenes/main_menu.h"
#include "engine/input/input_feed.h"
#include "engine/render/material.h"
#include "engine/render/screen_batch.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/ads/consent_splash.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/mode_selecter.h"
#include "support/interface_test.h"

namespace kestrun::content {
namespace {

constexpr float thumb = 96;  // reference pixels: the least a button may be across, at 1080 high
// The shapes run from 4:3 through 16:9 to 21:9, so pages are tried both narrow and wide.
constexpr Vec2 screens[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2520, 1080}};

class MenuScreens : public InterfaceTest {
protected:
    MenuScreens() { RegisterGame(); }

    game::MenuManager& LoadMenu() {
        Scenes::Load(scenes::mainMenuScene);
        Frames(2);
        return *Scenes::FindComponent<game::MenuManager>();
    }
};

/// The buttons shown on a page, and the panels that stand on it of their own.
std::vector<Ref<Object>> ShownParts(const Object& page) {
    // Buttons count at any depth, but a panel only as a direct child of the page. Equal anchors
    // mean a panel of fixed size; one stretched with its parent, such as a full backdrop, is left
    // out because it would overlap everything on the page.
    return Scenes::FindAll([&](const Object& each) {
        if (!each.IsActiveInScene() || !each.IsWithin(page) || &each == &page) return false;
        const bool panel = each.Parent().Get() == &page && each.Get<ui::Image>() && each.Get<ui::RectTransform>() &&
                           !each.Get<ui::Text>() &&
                           each.Get<ui::RectTransform>()->anchorMin == each.Get<ui::RectTransform>()->anchorMax;
        return panel || each.Get<ui::Button>();
    });
}

TEST_F(MenuScreens, TheSplashLeadsToTheMenuAndTheCityIsThereByName) {
    Scenes::Load(game::AdsConsentFirstController::nextScene);
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), scenes::mainMenuScene);
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    EXPECT_TRUE(Scenes::Exists(game::MenuManager::gameplayScene));
}

TEST_F(MenuScreens, EveryPageIsWholeOnScreenWithThumbSizedButtonsThatNeitherOverlapNorHide) {
    game::MenuManager& menu = LoadMenu();
    menu.WeaponSelectionScreen->SetAlpha(1);
    const std::vector<Ref<ui::CanvasGroup>> pages{menu.avatarSelection,       menu.playerDataSelection,
                                                  menu.flagSelection,         menu.MainMenuScreen,
                                                  menu.modeSelectionScreen,   menu.characterSelectionGroup,
                                                  menu.WeaponSelectionScreen, menu.timeSelectionScreen,
                                                  menu.SettingScreen,         menu.ExitScreen,
                                                  menu.CoinsRewardScreen};
    std::vector<Ref<Object>> shown;
    for (const Ref<ui::CanvasGroup>& page : pages) shown.push_back(page->Self());
    // This panel is held as a plain object and not as a canvas group, so it joins the list
    // separately.
    shown.push_back(menu.SpawnPointPanel);
    // The hero and powers pages take turns inside the hero's screen.
    const Ref<Object> heroPage = menu.characterSelectionGroup->Self().Find("HeroPage");
    const Ref<Object> powersPage = menu.characterSelectionGroup->Self().Find("PowersPage");
    for (const Vec2& screen : screens) {
        Screen::SetSize(screen);
        const ScreenRect whole{{0, 0}, screen};
        // The limit scales with the screen's height: at 768 high it is 96 * 768 / 1080, about 68
        // pixels, and at 720 it is 64.
        const float least = thumb * screen.y / 1080;
        for (const Ref<Object>& page : shown) {
            const bool heroes = page == menu.characterSelectionGroup->Self();
            // The hero's screen is measured twice, once with each of its two inner pages showing;
            // the other pages need one turn.
            for (int turn = 0; turn < (heroes ? 2 : 1); ++turn) {
                heroPage->SetActive(turn == 0);
                powersPage->SetActive(turn == 1);
                // Just one page is active at a time, so no other page can cover its buttons or add
                // parts to the list.
                for (const Ref<Object>& other : shown) other->SetActive(other == page);
                // The mode's card bounces in.
                Advance(page == menu.modeSelectionScreen->Self() ? game::ModeSelecter::arriveSeconds + 0.1f : 0.02f);
                const std::vector<Ref<Object>> parts = ShownParts(*page);
                // A page that shows nothing would otherwise pass every check below.
                ASSERT_FALSE(parts.empty()) << page->Name();
                for (size_t i = 0; i < parts.size(); ++i) {
                    const std::string where =
                        fmt::format("{} on {} at {}x{}", parts[i]->Name(), page->Name(), screen.x, screen.y);
                    const ScreenRect box = parts[i]->Get<ui::RectTransform>()->ScreenBounds();
                    // The overlap with the screen falls short of the box's own area as soon as an
                    // edge sticks out. One square pixel is allowed for rounding.
                    EXPECT_NEAR(Overlap(box, whole), box.size.x * box.size.y, 1) << where << " is clipped";
                    if (parts[i]->Get<ui::Button>()) {
                        // The shorter side decides, so a wide but flat button fails.
                        EXPECT_GE(std::min(box.size.x, box.size.y), least - 0.01f) << where << " is under a thumb";
                        EXPECT_EQ(ui::Interface::Get().WhyNotTappable(*parts[i]), "") << where;
                    }
                    // Starting at i + 1 compares each pair once and no part with itself.
                    for (size_t j = i + 1; j < parts.size(); ++j) {
                        // A button standing on a panel overlaps it by design, so nested parts are
                        // not compared.
                        if (parts[j]->IsWithin(*parts[i]) || parts[i]->IsWithin(*parts[j])) continue;
                        EXPECT_LT(Overlap(box, parts[j]->Get<ui::RectTransform>()->ScreenBounds()), 1)
                            << where << " overlaps " << parts[j]->Name();
                    }
                }
            }
        }
    }
}

TEST_F(MenuScreens, AVeryLongSavedNameIsCutShortInsideTheProfileCardAndTheProfilesStatus) {
    Prefs::SetInt(game::MenuManager::firstRunKey, 1);
    // The name has to be saved before the menu loads. A run of 300 wide letters without a space
    // gives the text no place to wrap between words.
    Prefs::SetString(game::MenuManager::playerNameKey, std::string(300, 'W'));
    game::MenuManager& menu = LoadMenu();
    menu.playerDataSelection->Self().Show();
    Frames(1);
    const ui::Text& card = *menu.PlayerName;
    const ui::Text& status = *menu.playerDataSelection->Self().Find("Status")->Get<ui::Text>();
    // The text itself keeps all 300 letters; the shortening checked below shows only in the glyphs
    // that are laid out.
    ASSERT_EQ(card.PlainText().size(), 300u);
    ASSERT_NE(status.PlainText().find(std::string(300, 'W')), std::string::npos);
    for (const Vec2& screen : screens) {
        Screen::SetSize(screen);
        Frames(1);
        for (const ui::Text* name : {&card, &status}) {
            const std::string where = fmt::format("{} at {}x{}", name->Self().Name(), screen.x, screen.y);
            // The limit is the box around the text, not the text's own rectangle, which could
            // itself reach past the card.
            const ScreenRect box = name->Self().Parent()->Get<ui::RectTransform>()->ScreenBounds();
            const ui::Affine toScreen = name->Rect().ToScreen();
            ASSERT_FALSE(name->Glyphs().empty());
            // An ellipsis among the glyphs proves that the name was cut and did not merely shrink
            // to fit.
            EXPECT_TRUE(std::any_of(name->Glyphs().begin(), name->Glyphs().end(), [](const ui::PlacedGlyph& glyph) {
                return glyph.code == U'\u2026';
            })) << where;
            for (const ui::PlacedGlyph& glyph : name->Glyphs()) {
                // The transform may flip an axis, so the two corners are sorted by min and abs
                // into a rectangle of positive size before its overlap is taken.
                const Vec2 low = toScreen(glyph.rect.min), high = toScreen(glyph.rect.min + glyph.rect.size);
                EXPECT_NEAR(Overlap({glm::min(low, high), glm::abs(high - low)}, box),
                            glm::abs(high.x - low.x) * glm::abs(high.y - low.y), 1)
                    << where << " spills out of its box";
            }
        }
    }
}

TEST_F(MenuScreens, TheNameFieldStopsAtItsLimitAndShowsMarksAsTyped) {
    game::MenuManager& menu = LoadMenu();
    menu.avatarSelection->Self().Hide();
    menu.playerDataSelection->Self().Show();
    Frames(1);
    const Ref<ui::TextField> name = menu.playerDataSelection->Self().Find("NameField")->Get<ui::TextField>();
    Tap(name->Self());
    // Six presses clear a starting text of up to six characters. The key is released each time so
    // that the next round is a new press.
    for (int i = 0; i < 6; ++i) {
        InputFeed::KeyDown("Backspace");
        Frames(1);
        InputFeed::KeyUp("Backspace");
    }
    InputFeed::Text("<color=red>Ana</color> and more");
    InputFeed::KeyDown("Return");
    Frames(2);
    // The field keeps 16 characters: 11 for "<color=red>", 3 for "Ana" and 2 for "</".
    EXPECT_EQ(name->Value(), "<color=red>Ana</");
    // Equal plain text means that the tag is shown letter by letter; if it were read as markup, it
    // would be missing here.
    EXPECT_EQ(name->textView->PlainText(), "<color=red>Ana</");
}

TEST_F(MenuScreens, TheAgeFieldTakesDigitsAloneAndItsCaptionWarnsOfAnAgeThatSavingReplaces) {
    game::MenuManager& menu = LoadMenu();
    menu.avatarSelection->Self().Hide();
    menu.playerDataSelection->Self().Show();
    Frames(1);
    Object& page = menu.playerDataSelection->Self();
    const Ref<ui::TextField> age = page.Find("AgeField")->Get<ui::TextField>();
    const Ref<ui::Text> caption = page.Find("AgeFieldCaption")->Get<ui::Text>();
    // Replaces the field's value as a player would: tap, delete, type, confirm. Three backspaces
    // are enough because the field holds at most three digits, as the case of 9999 shows. Return
    // is released at the end so that the next call can press it again.
    const auto retype = [&](std::string_view typed) {
        Tap(age->Self());
        for (int i = 0; i < 3; ++i) {
            InputFeed::KeyDown("Backspace");
            Frames(1);
            InputFeed::KeyUp("Backspace");
        }
        InputFeed::Text(typed);
        InputFeed::KeyDown("Return");
        Frames(2);
        InputFeed::KeyUp("Return");
    };
    struct Case {
        std::string_view typed, value;
        bool warned;
    };
    // Signs and letters are dropped while typing, so "-7" becomes 7. Ages from 1 to 120 are kept,
    // and the cases sit on both sides of each bound: 0 and 121 warn, 1 and 120 do not. An empty
    // field warns too, and 9999 is first cut to 999.
    for (const Case& step :
         {Case{"4x5", "45", false}, Case{"-7", "7", false}, Case{"0", "0", true}, Case{"1", "1", false},
          Case{"120", "120", false}, Case{"121", "121", true}, Case{"", "", true}, Case{"9999", "999", true}}) {
        retype(step.typed);
        EXPECT_EQ(age->Value(), step.value) << step.typed;
        // Comparing the two truth values also fails a caption that warns when it should not.
        EXPECT_EQ(caption->text.find("saving keeps 18") != std::string::npos, step.warned) << step.typed;
    }
}

TEST_F(MenuScreens, TheCityPutsOnEachHerosSavedSkin) {
    // The first hero's key bears no number: CharTex holds skin 2 for hero 0, and CharTex1 holds
    // skin 1 for hero 1. The choices differ so that heroes with swapped skins would fail.
    Prefs::SetInt("CharTex", 2);
    Prefs::SetInt("CharTex1", 1);
    Scenes::Add("Interface", [](Object& root) { scenes::AddGameplayHub(root); });
    Scenes::Load("Interface");
    Frames(1);
    for (const auto& [hero, skin] : {std::pair{0, 2}, {1, 1}}) {
        const cast::Look& look = cast::HeroLook(hero);
        EXPECT_EQ(cast::SkinMaterial(look)->texture, cast::SkinTextures(look).at(skin)) << hero;
    }
}

}  // namespace
}  // namespace kestrun::content

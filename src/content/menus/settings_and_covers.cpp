/*
 * Builds two pieces of the menu's interface: the settings popup and the full-page covers used
 * while loading. In the popup, three quality buttons and a volume slider report to a settingpanel
 * component on the popup's root, while the close button goes to the menu. The loading cover
 * carries a slideshow component that is handed its pictures, timings and progress bar here. The
 * menu keeps the canvas groups of the popup and of both covers, and through them can control each
 * as a whole.
 */
#include "content/menus/menu_frame.h"
#include "content/menus/menu_screens.h"
#include "content/menus/pictures.h"
#include "engine/ui/slider.h"
#include "game/frontend/image_fader.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/settings_screens.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

// Reference pixels.
constexpr Vec2 settingsSize{1000, 660};
constexpr Vec2 qualityButton{280, 104};
constexpr float qualityAt = 70;  // above the panel's middle, with its caption clear of the title
constexpr float volumeAt = -150;
constexpr float captionLift = 90;
constexpr Vec2 sliderSize{760, 30};
constexpr float handleSize = 64;
constexpr Vec2 slideSize{900, 620};  // a picture of the slideshow, of the cards' pictures' shape
constexpr float slideAt = 110;       // above the middle
constexpr Vec2 barSize{900, 30};
constexpr float barLift = 150;
constexpr float slideSeconds = 1.5f;  // s that a picture of the slideshow stands

ui::Text& AddCaption(Object& panel, std::string_view name, std::string_view words, float at) {
    ui::Text& caption = AddLabel(panel, name, words, style::bodyText, style::textDim);
    // Captions are placed relative to the row they name: the quality row at 70 gets its caption at
    // 160, and the volume row at -150 gets it at -60.
    Place(caption.Self(), {0.5f, 0.5f}, {0, at + captionLift});
    return caption;
}

/// A bar that a finger drags the volume along, with a round handle.
ui::Slider& AddVolume(Object& panel) {
    // The whole row answers a thumb, not only the thin bar.
    Object& track = panel.AddChild("Volume");
    // The touch area is as high as a thumb while the visible groove is only 30 high, so the slider
    // component sits on this taller object and not on the groove.
    track.Add<ui::RectTransform>().size = {sliderSize.x, style::thumb};
    track.Add<ui::TouchArea>();
    Place(track, {0.5f, 0.5f}, {0, volumeAt});
    ui::Image& groove = AddBar(track, "Track", sliderSize, palette::white.WithAlpha(0.18f));
    ui::Image& fill = AddBar(groove.Self(), "Fill", sliderSize, palette::heroGold);
    // The image keeps its full size and is filled by share along its width, which is what the
    // slider drives.
    fill.fill = ui::Image::Fill::Horizontal;
    auto& slider = track.Add<ui::Slider>();
    slider.fill = fill;
    Object& handle = AddIcon(track, "Handle", Icon::Coin, handleSize, palette::cream).Self();
    ShowRound(*handle.Get<ui::Image>(), RoundButtonTexture(handleSize));
    // The handle must not catch the touch itself, or a drag begun on it would miss the track
    // beneath.
    handle.Get<ui::Image>()->raycastTarget = false;
    slider.handle = handle.Get<ui::RectTransform>();
    return slider;
}

}  // namespace

void AddSettingsScreen(game::MenuManager& menu, Object& canvas) {
    Object& panel = AddMenuPopup(canvas, "SettingScreen", settingsSize, "Settings");
    Object& popup = *panel.Parent();
    // The menu gets the root's canvas group, and the settings component is added to that same
    // root, so both live and toggle with the popup.
    menu.SettingScreen = popup.Get<ui::CanvasGroup>();
    auto& settings = popup.Add<game::settingpanel>();

    AddCaption(panel, "QualityCaption", "Picture quality", qualityAt);
    const char* marks[] = {"Low", "Medium", "High"};
    for (int i = 0; i < 3; ++i) {
        ui::Button& choice = AddButton(panel, marks[i], marks[i], ButtonLook::Secondary, qualityButton);
        Place(choice.Self(), {0.5f, 0.5f}, {RowX(i, 3, qualityButton.x), qualityAt});
        // The button's index is the quality level passed on: 0 for Low, 1 for Medium, 2 for High.
        choice.onClick.Add(settings, [&settings, i] { settings.qualitysetting(i); });
        ui::Image& tick = AddIcon(choice.Self(), "Chosen", Icon::Check, 56, palette::success);
        Place(tick.Self(), {1, 1}, {-8, -8});
        // Pushed in button order, so tick i belongs to quality level i.
        settings.ticks.push_back(tick.Self());
    }

    AddCaption(panel, "VolumeCaption", "Volume", volumeAt);
    ui::Slider& volume = AddVolume(panel);
    settings.voulmeslider = volume;
    volume.onValueChanged.Add(settings, &game::settingpanel::volumesetting);

    ui::Button& close = AddIconButton(panel, "Close", Icon::Close, "Escape");
    Place(close.Self(), {1, 1}, {-style::padding / 2, -style::padding / 2});
    close.onClick.Add(menu, &game::MenuManager::CloseSettingScreen);
}

void AddCovers(game::MenuManager& menu, Object& canvas) {
    ui::CanvasGroup& loading = AddPage(canvas, "FakeLoading");
    menu.fakeLoadingScreen = loading;
    Object& cover = loading.Self();
    Object& backing = cover.AddChild("Backing");
    backing.Add<ui::RectTransform>().Stretch();
    backing.Add<ui::Image>().color = palette::navy;
    auto& slides = cover.Add<game::RelaxingImageFader>();
    slides.displayDuration = slideSeconds;
    // The bar's fill time is taken from the menu's own loading constant, so the two change
    // together. It is independent of the slides: six pictures at 1.5 s each make a round of 9 s.
    slides.progressFillTime = game::MenuManager::longLoading;
    for (const TextureId picture : {SkyPicture(Sky::Day), PlazaPicture(), BeachPicture(), SkyPicture(Sky::Dusk),
                                    EastSidePicture(), SkyPicture(Sky::Night)}) {
        Object& slide = cover.AddChild("Slide");
        slide.Add<ui::RectTransform>().size = slideSize;
        ui::Image& image = slide.Add<ui::Image>();
        image.texture = picture;
        // The slides are only looked at, so they take no touches.
        image.raycastTarget = false;
        Place(slide, {0.5f, 0.5f}, {0, slideAt});
        // The list order is the order of the pictures above, starting with the day sky and ending
        // with the night sky.
        slides.images.push_back(image);
    }
    ui::Text& title = AddLabel(cover, "Getting", "Getting ready", style::headingText, palette::cream);
    title.Rect().size.x = usable;
    // Stacked from the foot of the page: the bar starts at 150 and is 30 high, so the title stands
    // two spacings above 180.
    Place(title.Self(), {0.5f, 0}, {0, barLift + barSize.y + 2 * style::spacing});
    ui::Image& track = AddBar(cover, "Progress", barSize, palette::white.WithAlpha(0.18f));
    Place(track.Self(), {0.5f, 0}, {0, barLift});
    ui::Image& fill = AddBar(track.Self(), "Fill", barSize, palette::heroGold);
    fill.fill = ui::Image::Fill::Horizontal;
    slides.progressFill = fill;

    ui::CanvasGroup& black = AddPage(canvas, "BlackScreen");
    menu.BlackScreen = black;
    black.Self().Add<ui::Image>().color = Color::Hex(0x000000);
}

}  // namespace kestrun::content::menus

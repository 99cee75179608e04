/*
 * Registers a builder that puts together the loading screen's object tree under the root it is
 * given. The root carries the canvas, the LoadingScreen component and the group, and the builder
 * hands that component the group and the bar's fill, its two links to what is built here.
 */
#include "content/hud/loading_look.h"

#include "content/hud/style/widgets.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "kits/loading/loading_screen.h"

namespace kestrun::content::hud {
namespace {

constexpr int aboveEverything = 1000;  ///< the canvas order: over the HUD and every popup
// Reference pixels.
constexpr float bandHeight = 520;
constexpr float titleSize = 150;
constexpr float lineWidth = 1400;
constexpr Vec2 barSize{900, 30};
constexpr float barLift = 150;  // from the bottom

void Build(Object& root) {
    root.Add<ui::Canvas>().order = aboveEverything;
    auto& screen = root.Add<loading::LoadingScreen>();
    // The group sits on the root, above the backing, the words and the bar, so that it takes in
    // all of them.
    screen.group = root.Add<ui::CanvasGroup>();
    Object& backing = root.AddChild("Backing");
    backing.Add<ui::RectTransform>().Stretch();
    backing.Add<ui::Image>().color = palette::navy;
    // A lighter band across the middle, so the flat colour has some depth; from edge to edge of any screen.
    Object& band = backing.AddChild("Band");
    ui::RectTransform& across = band.Add<ui::RectTransform>();
    across.anchorMin = {0, 0.5f};
    across.anchorMax = {1, 0.5f};
    // The anchors already span the parent's width and size adds to that span, so 0 means exactly
    // as wide as the screen.
    across.size = {0, bandHeight};
    // Raised by 40, the band runs from 220 below the middle to 300 above, behind both title and
    // hint.
    across.position = {0, 40};
    ui::Image& shade = band.Add<ui::Image>();
    shade.color = palette::navy.Shaded(1.25f);
    shade.raycastTarget = false;
    ui::Text& title = AddLabel(root, "Title", "KESTRUN", titleSize, palette::heroGold);
    title.style.bold = true;
    Place(title.Self(), {0.5f, 0.5f}, {0, 70});
    ui::Text& hint = AddLabel(root, "Hint", "Hold Sprint to run at super speed", style::bodyText, palette::cream);
    hint.Rect().size.x = lineWidth;
    Place(hint.Self(), {0.5f, 0.5f}, {0, -60});
    ui::Image& track = AddBar(root, "Progress", barSize, palette::white.WithAlpha(0.18f));
    Place(track.Self(), {0.5f, 0}, {0, barLift});
    // A child of the track and of equal size, so a full bar covers it exactly.
    ui::Image& fill = AddBar(track.Self(), "Fill", barSize, palette::heroGold);
    fill.fill = ui::Image::Fill::Horizontal;
    screen.progressFill = fill;
    Place(AddLabel(root, "Loading", "Loading", style::smallText, palette::cream).Self(), {0.5f, 0},
          {0, barLift + barSize.y + style::spacing});
}

}  // namespace

void RegisterLoadingScreen() { Templates::Add(loading::screenTemplate, Build); }

}  // namespace kestrun::content::hud

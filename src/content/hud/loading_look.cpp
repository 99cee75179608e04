#include "content/hud/loading_look.h"

#include "content/art/palette.h"
#include "content/hud/hud_widgets.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kits/loading/loading_screen.h"

namespace kestrun::content::hud {
namespace {

constexpr int aboveEverything = 1000;  ///< the canvas order: over the HUD and every popup
constexpr Vec2 barSize{900, 30};       // reference pixels
constexpr float barLift = 150;         // reference pixels from the bottom

void Build(Object& root) {
    root.Add<ui::Canvas>().order = aboveEverything;
    auto& screen = root.Add<loading::LoadingScreen>();
    screen.group = root.Add<ui::CanvasGroup>();
    Object& backing = Group(root, "Backing");
    backing.Add<ui::Image>().color = palette::navy;
    // A lighter band across the middle, so the flat colour has some depth.
    Picture(backing, "Band", FrameIcon::bar, {{0.5f, 0.5f}, {0, 40}, {2600, 520}}).color = palette::navy.Shaded(1.25f);
    Label(root, "Title", "KESTRUN", 150, {{0.5f, 0.5f}, {0, 70}, {1400, 180}}).color = palette::heroGold;
    Label(root, "Hint", "Hold Sprint to run at super speed", 40, {{0.5f, 0.5f}, {0, -60}, {1400, 60}}).color =
        palette::cream;
    ui::Image& track = Picture(root, "Progress", FrameIcon::bar, {{0.5f, 0}, {0, barLift}, barSize});
    track.color = palette::white.WithAlpha(0.18f);
    ui::Image& fill = Picture(track.Self(), "Fill", FrameIcon::bar, {.size = barSize});
    fill.color = palette::heroGold;
    fill.fill = ui::Image::Fill::Horizontal;
    screen.progressFill = fill;
    Label(root, "Loading", "Loading", 34, {{0.5f, 0}, {0, barLift + 56}, {600, 50}}).color = palette::cream;
}

}  // namespace

void RegisterLoadingScreen() { Templates::Add(loading::screenTemplate, Build); }

}  // namespace kestrun::content::hud

/*
 * Supplies the services' widgets with two painters, one for panels and one for buttons, which they
 * call with the size they need.
 */
#include "content/hud/house_look.h"

#include <map>
#include <utility>

#include "content/hud/style/raster.h"
#include "content/hud/style/style.h"
#include "content/hud/style/surfaces.h"
#include "engine/core/static.h"
#include "services/house_widgets.h"

namespace kestrun::content::hud {
namespace {

namespace widgets = services::widgets;

Static<std::map<std::pair<int, int>, TextureId>> panels;  // by width and height in pixels

/// The interface's panel, but opaque: the consent form and the ads hide what lies beneath them.
TextureId SolidPanel(Vec2 size) {
    // Rounding lets near sizes share a picture: widths 300.4 and 300 both use 300. The floor of 2
    // keeps an empty size from asking for an empty raster.
    const Vec2 pixels = glm::max(glm::round(size), Vec2{2});
    // A reference into the map, so the assignment at the end also fills the cache.
    TextureId& texture = panels[{static_cast<int>(pixels.x), static_cast<int>(pixels.y)}];
    if (texture) return texture;
    Raster raster(pixels, 1, {0, 0});
    const Shape outline = shape::Box(pixels / 2.f, pixels, style::corner);
    raster.Fill(outline, style::panel.WithAlpha(1));
    // The inner corner is tighter by the edge's width, which keeps the rim even around the bends.
    raster.Fill(shape::Cut(outline, shape::Box(pixels / 2.f, pixels - style::edge * 2, style::corner - style::edge)),
                style::panelEdge);
    return texture = Textures::Create(raster.Picture());
}

widgets::ButtonPaint PaintButton(Vec2 size, Color flat) {
    // Only an exact match with the accent colour leads; other colours get the secondary look.
    const bool leads = flat == widgets::accentColor;
    return {ButtonTexture(size, leads ? ButtonLook::Primary : ButtonLook::Secondary),
            leads ? palette::charcoal : style::text};
}

}  // namespace

void DressHouseScreens() { widgets::UseSkin({.panel = SolidPanel, .button = PaintButton}); }

}  // namespace kestrun::content::hud

#include "content/hud/style/surfaces.h"

#include <map>
#include <tuple>

#include "content/hud/style/raster.h"
#include "content/hud/style/style.h"
#include "engine/core/static.h"

namespace kestrun::content::hud {
namespace {

using namespace shape;

enum class Kind { Panel, Button, Round, Bar };
using Key = std::tuple<Kind, int, int, int>;  // kind, width, height, look

constexpr float highlight = 0.14f;  // alpha of the sheen on a button's upper half

Static<std::map<Key, TextureId>> made;

struct Paint {
    Color face;
    Color ledge;
};

Paint PaintOf(ButtonLook look) {
    switch (look) {
        case ButtonLook::Primary: return {palette::accent, palette::accent.Shaded(0.7f)};
        case ButtonLook::Secondary: return {palette::panelLight, palette::panelLight.Shaded(0.6f)};
        case ButtonLook::Danger: return {palette::danger, palette::danger.Shaded(0.65f)};
        case ButtonLook::Reward: return {palette::success, palette::success.Shaded(0.65f)};
    }
    return {palette::accent, palette::accent.Shaded(0.7f)};
}

/// A raster in pixels with its origin at the bottom left.
Raster Canvas(Vec2 size) { return Raster(size, 1, {0, 0}); }

Image DrawPanel(Vec2 size) {
    Raster raster = Canvas(size);
    raster.Fill(Box(size / 2.f, size, style::corner), style::panel);
    raster.Fill(
        Cut(Box(size / 2.f, size, style::corner), Box(size / 2.f, size - style::edge * 2, style::corner - style::edge)),
        style::panelEdge);
    return raster.Picture();
}

Image DrawButton(Vec2 size, ButtonLook look) {
    const Paint paint = PaintOf(look);
    Raster raster = Canvas(size);
    const Vec2 faceSize{size.x, size.y - style::lip};
    raster.Fill(Box({size.x / 2, faceSize.y / 2}, faceSize, style::buttonCorner), paint.ledge);
    const Vec2 faceMiddle{size.x / 2, style::lip + faceSize.y / 2};
    raster.Fill(Box(faceMiddle, faceSize, style::buttonCorner), paint.face);
    // A sheen over the upper half of the face, kept inside its corners.
    const Shape upper = Box(faceMiddle + Vec2{0, faceSize.y / 4}, {faceSize.x, faceSize.y / 2});
    raster.Fill([face = Box(faceMiddle, faceSize, style::buttonCorner),
                 upper](Vec2 point) { return std::max(face(point), upper(point)); },
                Color{}.WithAlpha(highlight));
    return raster.Picture();
}

Image DrawRound(float diameter) {
    Raster raster = Canvas(Vec2{diameter});
    const Vec2 middle{diameter / 2};
    const float radius = diameter / 2 - 1;
    raster.Fill(Circle(middle, radius), style::roundButton);
    raster.Fill(Ring(middle, radius - style::edge / 2, style::edge), style::roundButtonRing);
    return raster.Picture();
}

Image DrawBar(Vec2 size) {
    Raster raster = Canvas(size);
    raster.Fill(Box(size / 2.f, size, size.y / 2), Color{});
    return raster.Picture();
}

TextureId Made(Kind kind, Vec2 size, int look, Image (*draw)(Vec2, int)) {
    const Vec2 pixels = glm::max(glm::round(size), Vec2{2});
    TextureId& texture = made[{kind, static_cast<int>(pixels.x), static_cast<int>(pixels.y), look}];
    if (!texture) texture = Textures::Create(draw(pixels, look));
    return texture;
}

}  // namespace

TextureId PanelTexture(Vec2 size) {
    return Made(Kind::Panel, size, 0, [](Vec2 pixels, int) { return DrawPanel(pixels); });
}

TextureId ButtonTexture(Vec2 size, ButtonLook look) {
    return Made(Kind::Button, size, static_cast<int>(look),
                [](Vec2 pixels, int each) { return DrawButton(pixels, static_cast<ButtonLook>(each)); });
}

TextureId RoundButtonTexture(float diameter) {
    return Made(Kind::Round, Vec2{diameter}, 0, [](Vec2 pixels, int) { return DrawRound(pixels.x); });
}

TextureId BarTexture(Vec2 size) {
    return Made(Kind::Bar, size, 0, [](Vec2 pixels, int) { return DrawBar(pixels); });
}

}  // namespace kestrun::content::hud

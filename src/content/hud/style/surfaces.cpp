/*
 * Paints the rounded pictures behind the interface's widgets and shares them between widgets that
 * ask for the same one. Each public function hands its kind, size and drawing function to Made,
 * which keys a map by them and creates a texture only while the entry is empty. The drawing
 * functions lay shapes one over another, so the order of their fills decides what shows. Those
 * built about a circle take the radius from the width alone and need a square size.
 */
#include "content/hud/style/surfaces.h"

#include <functional>
#include <map>
#include <tuple>

#include "content/hud/style/raster.h"
#include "content/hud/style/style.h"
#include "engine/core/static.h"

namespace kestrun::content::hud {
namespace {

using namespace shape;

enum class Kind { Panel, Button, Round, Bar, Stick, Knob, CrossHair };
using Key = std::tuple<Kind, int, int, int>;  // kind, width, height, look

constexpr float highlight = 0.14f;  // alpha of the sheen on a button's upper half
constexpr Color stickWell = Color::Hex(0x1d2433, 0.38f);
constexpr Color stickMark = palette::text.WithAlpha(0.6f);
constexpr Color knobFace = palette::text.WithAlpha(0.92f);
constexpr Color crossHairRim = palette::charcoal.WithAlpha(0.45f);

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
    // The hole is 4 pixels in from each side and its corner radius drops from 26 to 22, so the rim
    // keeps one width round the corners.
    raster.Fill(
        Cut(Box(size / 2.f, size, style::corner), Box(size / 2.f, size - style::edge * 2, style::corner - style::edge)),
        style::panelEdge);
    return raster.Picture();
}

Image DrawButton(Vec2 size, ButtonLook look) {
    const Paint paint = PaintOf(look);
    Raster raster = Canvas(size);
    const Vec2 faceSize{size.x, size.y - style::lip};
    // Ledge and face are the same box at two heights. In a picture 112 high the ledge fills 0 to
    // 104 and the face then covers 8 to 112, which leaves the lowest 8 pixels dark.
    raster.Fill(Box({size.x / 2, faceSize.y / 2}, faceSize, style::buttonCorner), paint.ledge);
    const Vec2 faceMiddle{size.x / 2, style::lip + faceSize.y / 2};
    raster.Fill(Box(faceMiddle, faceSize, style::buttonCorner), paint.face);
    // A sheen over the upper half of the face, kept inside its corners.
    const Shape upper = Box(faceMiddle + Vec2{0, faceSize.y / 4}, {faceSize.x, faceSize.y / 2});
    // The larger of two distances is negative only where both are, so this fills the overlap of
    // the two shapes: from 60 up to 112 in a picture 112 high.
    raster.Fill([face = Box(faceMiddle, faceSize, style::buttonCorner),
                 upper](Vec2 point) { return std::max(face(point), upper(point)); },
                Color{}.WithAlpha(highlight));
    return raster.Picture();
}

/// A square raster, with the middle and the radius of the largest circle in it, less a pixel for the blend.
struct Disc {
    Raster raster;
    Vec2 middle;
    float radius;
};

Disc DiscCanvas(Vec2 size) { return {Canvas(size), size / 2.f, size.x / 2 - 1}; }

Image DrawRound(Vec2 size) {
    auto [raster, middle, radius] = DiscCanvas(size);
    raster.Fill(Circle(middle, radius), style::roundButton);
    raster.Fill(Ring(middle, radius - style::edge / 2, style::edge), style::roundButtonRing);
    return raster.Picture();
}

Image DrawBar(Vec2 size) {
    Raster raster = Canvas(size);
    // A corner radius of half the height rounds the ends fully and turns a square size into a
    // disc, which AddBadge relies on.
    raster.Fill(Box(size / 2.f, size, size.y / 2), Color{});
    return raster.Picture();
}

Image DrawStick(Vec2 size) {
    auto [raster, middle, radius] = DiscCanvas(size);
    raster.Fill(Circle(middle, radius), stickWell);
    raster.Fill(Ring(middle, radius - style::edge / 2, style::edge), style::roundButtonRing);
    // A small arrow just inside the ring at each of the four ways, pointing out.
    const float tip = radius * 0.88f, base = radius * 0.74f, half = radius * 0.1f;
    for (const Vec2& way : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) {
        const Vec2 across{-way.y, way.x};
        raster.Fill(
            Polygon({middle + way * tip, middle + way * base + across * half, middle + way * base - across * half}),
            stickMark);
    }
    return raster.Picture();
}

Image DrawKnob(Vec2 size) {
    auto [raster, middle, radius] = DiscCanvas(size);
    raster.Fill(Circle(middle, radius), knobFace);
    raster.Fill(Ring(middle, radius * 0.72f, style::edge * 1.5f), style::roundButton);
    return raster.Picture();
}

Image DrawCrossHair(Vec2 size) {
    auto [raster, middle, radius] = DiscCanvas(size);
    // Shares are of the radius.
    for (const auto& [width, color] : {std::pair{0.2f, crossHairRim}, std::pair{0.1f, style::text}}) {
        // The whole mark is painted dark first, then light at half the stroke. At 72 across the
        // radius is 35 and the strokes are 7 and 3.5, so 1.75 pixels of dark show on each side.
        const float stroke = width * radius;
        raster.Fill(Ring(middle, 0.54f * radius, stroke), color);
        for (const Vec2& way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            // The round end adds half a stroke, which is 0.1 of the radius in the dark pass, so a
            // tick reaches the radius and no further.
            raster.Fill(Segment(middle + way * (0.72f * radius), middle + way * (0.9f * radius), stroke), color);
        }
        raster.Fill(Circle(middle, stroke * 0.8f), color);
    }
    return raster.Picture();
}

/// Round pictures are drawn at a square size.
TextureId Made(Kind kind, Vec2 size, int look, const std::function<Image(Vec2 pixels)>& draw) {
    // Sizes that round alike share a picture, such as 125.7 and 126. The floor of 2 keeps a disc's
    // radius, half the width less 1, from going negative.
    const Vec2 pixels = glm::max(glm::round(size), Vec2{2});
    TextureId& texture = made[{kind, static_cast<int>(pixels.x), static_cast<int>(pixels.y), look}];
    // The closure holds its own copies of the drawing function and the size, so it stays valid
    // after this call returns.
    if (!texture) texture = Textures::CreatePainted([draw, pixels] { return draw(pixels); });
    return texture;
}

}  // namespace

TextureId PanelTexture(Vec2 size) { return Made(Kind::Panel, size, 0, DrawPanel); }

TextureId ButtonTexture(Vec2 size, ButtonLook look) {
    // The look belongs in the key as well as the closure: without it, the first look drawn at a
    // size would serve for all.
    return Made(Kind::Button, size, static_cast<int>(look), [look](Vec2 pixels) { return DrawButton(pixels, look); });
}

TextureId RoundButtonTexture(float diameter) { return Made(Kind::Round, Vec2{diameter}, 0, DrawRound); }

TextureId BarTexture(Vec2 size) { return Made(Kind::Bar, size, 0, DrawBar); }

TextureId StickTexture(float diameter) { return Made(Kind::Stick, Vec2{diameter}, 0, DrawStick); }

TextureId KnobTexture(float diameter) { return Made(Kind::Knob, Vec2{diameter}, 0, DrawKnob); }

TextureId CrossHairTexture(float diameter) { return Made(Kind::CrossHair, Vec2{diameter}, 0, DrawCrossHair); }

}  // namespace kestrun::content::hud

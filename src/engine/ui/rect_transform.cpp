/*
 * Works out where a widget lies by climbing from its object to a canvas, or to the screen if there
 * is none, then placing each rectangle within its parent's on the way back. The queries about
 * corners, centre and hits all go through `Layout`, and `LayoutIn` does its last step. Nothing is
 * kept between calls, so a moved parent counts at once.
 */
#include "engine/ui/rect_transform.h"

#include <limits>

#include "engine/ui/canvas.h"

namespace kestrun::ui {
namespace {

/// The object's own turn about z and its scale in x and y, as seen on the screen.
Affine TurnAndScale(const Object& object) {
    const Vec3 x = object.LocalRotation() * Vec3{object.LocalScale().x, 0, 0};
    const Vec3 y = object.LocalRotation() * Vec3{0, object.LocalScale().y, 0};
    return {{x.x, x.y}, {y.x, y.y}, {}};
}

bool SpaceOfCanvas(const Object& object, ScreenRect& rect, Affine& toScreen) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    if (!canvas) return false;
    rect = canvas->Space();
    toScreen = canvas->ToScreen();
    return true;
}

}  // namespace

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    position = {};
    // With the anchors on the parent's corners this is added to the parent's size: an inset of 10
    // in a width of 400 leaves 380.
    size = Vec2{-2 * inset};
}

void RectTransform::Anchor(Vec2 fraction) { anchorMin = anchorMax = fraction; }

void RectTransform::Layout(ScreenRect& localRect, Affine& toScreen) const {
    // A canvas sets its own space, so nothing above it counts and the climb ends here.
    if (SpaceOfCanvas(Self(), localRect, toScreen)) return;
    ScreenRect parent{{0, 0}, Screen::Size()};
    Affine parentToScreen;
    if (const Ref<Object> above = Self().Parent()) {
        if (const Ref<RectTransform> parentRect = above->Get<RectTransform>()) {
            parentRect->Layout(parent, parentToScreen);
        } else if (const Ref<Canvas> canvas = above->GetInParents<Canvas>()) {
            SpaceOfCanvas(canvas->Self(), parent, parentToScreen);
        }
    }
    LayoutIn(parent, parentToScreen, localRect, toScreen);
}

void RectTransform::LayoutIn(const ScreenRect& parent, const Affine& parentToScreen, ScreenRect& localRect,
                             Affine& toScreen) const {
    const Vec2 cornerMin = parent.min + anchorMin * parent.size;
    const Vec2 cornerMax = parent.min + anchorMax * parent.size;
    const Vec2 span = cornerMax - cornerMin + size;
    // The origin is the pivot: a span of 100 with a pivot of 0.5 runs from -50 to 50.
    localRect = {-pivot * span, span};
    const Vec2 pivotPoint = cornerMin + (cornerMax - cornerMin) * pivot + position;
    // Read from the right: the widget turns and scales about its pivot, moves to its place in the
    // parent, then follows the parent to the screen.
    toScreen = parentToScreen * Affine::Translation(pivotPoint) * TurnAndScale(Self());
}

ScreenRect RectTransform::LocalRect() const {
    ScreenRect rect;
    Affine toScreen;
    Layout(rect, toScreen);
    return rect;
}

Affine RectTransform::ToScreen() const {
    ScreenRect rect;
    Affine toScreen;
    Layout(rect, toScreen);
    return toScreen;
}

ScreenRect RectTransform::ScreenBounds() const {
    ScreenRect local;
    Affine toScreen;
    Layout(local, toScreen);
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (Vec2 corner :
         {local.min, local.min + local.size, local.min + Vec2{local.size.x, 0}, local.min + Vec2{0, local.size.y}}) {
        low = glm::min(low, toScreen(corner));
        high = glm::max(high, toScreen(corner));
    }
    return {low, high - low};
}

Vec2 RectTransform::ScreenCenter() const {
    ScreenRect local;
    Affine toScreen;
    Layout(local, toScreen);
    return toScreen(local.min + local.size / 2.f);
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    ScreenRect local;
    Affine toScreen;
    Layout(local, toScreen);
    // Tested in the widget's own space, so a turned widget is hit by its true shape, not its
    // screen box; the edges count as inside.
    const Vec2 inside = toScreen.Unmapped(point);
    return inside.x >= local.min.x && inside.y >= local.min.y && inside.x <= local.min.x + local.size.x &&
           inside.y <= local.min.y + local.size.y;
}

}  // namespace kestrun::ui

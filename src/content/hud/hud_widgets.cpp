/*
 * Builds each HUD widget as a child object that gets a rectangle first and then the components
 * that draw it or take input. Place turns a Spot into that rectangle, and the composite widgets
 * reuse Picture for their inner parts, sized as a share of their own spot. The widgets that take
 * input hold their components on the outer object, while the pictures inside let touches through
 * to it.
 */
#include "content/hud/hud_widgets.h"

#include <cmath>

#include "content/art/palette.h"
#include "engine/input/control_button.h"
#include "engine/input/look_area.h"
#include "engine/input/touch_stick.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrun::content::hud {
namespace {

constexpr float iconShare = 0.62f;   ///< of a button's size that its icon covers
constexpr float knobShare = 0.42f;   ///< of the stick's size that its knob covers
// With the knob's half size of 0.21, a full push carries its edge to 0.57 of the size from the
// middle, a little past the base.
constexpr float stickReach = 0.36f;  ///< of the stick's size that a full push moves the knob
constexpr float panelDetail = 1.5f;  ///< texture pixels for each reference pixel of a panel

}  // namespace

// Adds a new rectangle, so call it once, on an object without one. With anchor and pivot {1, 0}
// and position {-40, 40}, the widget's bottom right corner stands 40 px in from its parent's.
ui::RectTransform& Place(Object& object, const Spot& spot) {
    ui::RectTransform& rect = object.Add<ui::RectTransform>();
    rect.Anchor(spot.anchor);
    rect.pivot = spot.pivot;
    rect.position = spot.position;
    rect.size = spot.size;
    return rect;
}

Object& Group(Object& parent, std::string_view name) {
    Object& group = parent.AddChild(name);
    group.Add<ui::RectTransform>().Stretch();
    return group;
}

ui::Image& Picture(Object& parent, std::string_view name, FrameIcon icon, const Spot& spot) {
    Object& object = parent.AddChild(name);
    Place(object, spot);
    ui::Image& image = object.Add<ui::Image>();
    image.texture = FrameIconTexture(icon);
    // Otherwise an icon would catch the touches meant for the button or stick beneath it.
    image.raycastTarget = false;
    return image;
}

ui::Image& Panel(Object& parent, std::string_view name, const Spot& spot) {
    Object& object = parent.AddChild(name);
    Place(object, spot);
    ui::Image& image = object.Add<ui::Image>();
    // Painted in the panel's own shape, so the corners are not stretched: 400 by 90 reference px
    // gives 600 by 135 pixels. A later change of size keeps this texture.
    image.texture =
        PanelTexture(int(std::lround(spot.size.x * panelDetail)), int(std::lround(spot.size.y * panelDetail)));
    image.raycastTarget = false;
    return image;
}

ui::Text& Label(Object& parent, std::string_view name, std::string_view text, float size, const Spot& spot) {
    Object& object = parent.AddChild(name);
    Place(object, spot);
    ui::Text& label = object.Add<ui::Text>();
    label.text = text;
    label.style.size = size;
    label.style.bold = true;
    label.style.wrap = false;
    label.color = palette::white;
    return label;
}

// `name` is also the control that the button holds, so renaming the object changes what it
// presses.
Object& ActionButton(Object& parent, std::string_view name, std::string_view key, FrameIcon icon, const Spot& spot) {
    Object& object = parent.AddChild(name);
    Place(object, spot);
    object.Add<ui::Image>().texture = FrameIconTexture(FrameIcon::buttonFace);
    object.Add<ui::Button>().key = key;
    object.Add<ControlButton>();
    // Only the size is given; the Spot's defaults centre the icon on the face.
    Picture(object, "Icon", icon, {.size = spot.size * iconShare});
    return object;
}

TouchStick& MoveStick(Object& parent, const Spot& spot) {
    Object& object = parent.AddChild("MoveStick");
    Place(object, spot);
    object.Add<ui::Image>().texture = FrameIconTexture(FrameIcon::stickBase);
    TouchStick& stick = object.Add<TouchStick>();
    // Taken from the width alone, so the spot should be square. A 300 px stick lets the knob
    // travel 108 px.
    stick.radius = spot.size.x * stickReach;
    stick.knob = Picture(object, "Knob", FrameIcon::stickKnob, {.size = spot.size * knobShare}).Rect();
    return stick;
}

Object& LookArea(Object& parent) {
    Object& object = Group(parent, "LookArea");
    // First among its siblings, since it fills the parent and would otherwise lie over the widgets
    // added before it.
    object.SetSiblingIndex(0);
    object.Add<ui::TouchArea>();
    // Qualified because this function's own name hides the class here.
    object.Add<kestrun::LookArea>();
    return object;
}

}  // namespace kestrun::content::hud

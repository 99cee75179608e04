/*
 * Each function hangs a new child on the given parent, adds its components and returns it for the
 * caller to fill. Layer makes the root canvas, Panel and Button start from Box, and Button puts a
 * Label inside its box. Panels and buttons get their flat colour first, then the skin's picture
 * over it if one is set.
 */
#include "services/house_widgets.h"

#include "engine/core/static.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace kestrun::services::widgets {
namespace {

constexpr float labelMargin = 16;  ///< reference pixels between a label and its box's edge

Static<Skin> skin;

/// Lets the picture show in its own colours.
void Paint(Object& box, TextureId picture) {
    // The box must already have its Image, as those made by Box do.
    ui::Image& image = *box.Get<ui::Image>();
    image.texture = picture;
    image.color = Color{};
}

}  // namespace

// The skin is read only while a panel or button is being built, so those already on screen keep
// their look.
void UseSkin(Skin newSkin) { skin = std::move(newSkin); }

Object& Layer(std::string_view name, int order, bool keep) {
    Object& layer = NewObject(name);
    layer.Add<ui::Canvas>().order = order;
    if (keep) Scenes::KeepAcrossLoads(layer);
    return layer;
}

Object& Box(Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    Object& box = parent.AddChild(name);
    ui::RectTransform& rect = box.Add<ui::RectTransform>();
    rect.Anchor(anchor);
    // With the pivot in the middle, `position` places the centre of the box and not a corner.
    rect.pivot = Vec2{0.5f};
    rect.position = position;
    rect.size = size;
    box.Add<ui::Image>().color = color;
    return box;
}

Object& Panel(Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object& panel = Box(parent, name, anchor, position, size, panelColor);
    if (skin.panel) Paint(panel, skin.panel(size));
    return panel;
}

Object& Cover(Object& parent, std::string_view name, Color color) {
    Object& cover = parent.AddChild(name);
    cover.Add<ui::RectTransform>().Stretch();
    cover.Add<ui::Image>().color = color;
    return cover;
}

ui::Text& Label(Object& parent, std::string_view name, std::string_view text, float size) {
    Object& object = parent.AddChild(name);
    object.Add<ui::RectTransform>().Stretch(labelMargin);
    ui::Text& label = object.Add<ui::Text>();
    label.text = text;
    label.style.size = size;
    label.color = inkColor;
    return label;
}

ui::Button& Button(Object& parent, std::string_view name, std::string_view caption, Vec2 anchor, Vec2 position,
                   float width, Color color) {
    const Vec2 size{width, buttonHeight};
    Object& box = Box(parent, name, anchor, position, size, color);
    ui::Text& words = Label(box, "Caption", caption);
    words.style.bold = true;
    // A skin may lack either function, and an empty one leaves the flat colour. The skin's ink
    // replaces the label's own colour to suit the painted face.
    if (skin.button) {
        const ButtonPaint paint = skin.button(size, color);
        Paint(box, paint.face);
        words.color = paint.ink;
    }
    return box.Add<ui::Button>();
}

}  // namespace kestrun::services::widgets

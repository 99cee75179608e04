/*
 * Builds the interface's widgets as trees of named child objects, each with a rect, a picture or
 * text, and the component that handles input. Larger builders call the smaller ones and then
 * adjust what those return, so a change to a label, icon or bar reaches the buttons, counters and
 * gauges made from it. A minimum size is applied before the picture is requested, so that picture
 * and widget match. Child names matter, since "Label" and "Icon" are looked up by name after they
 * are built.
 */
#include "content/hud/style/widgets.h"

#include "engine/input/control_button.h"
#include "engine/input/look_area.h"
#include "engine/input/touch_stick.h"

namespace kestrun::content::hud {
namespace {

constexpr float counterHeight = style::counter.y;
constexpr float gaugeHeight = 30;
constexpr float gaugeBack = 0.35f;                    // brightness of a gauge's empty part against its colour
constexpr Color dimmer = Color::Hex(0x0b0f18, 0.6f);  // over the game behind a popup
constexpr float knobShare = 0.42f;                    // of the stick's width that its knob spans
constexpr float stickReach = 0.36f;                   // of the stick's width that a full push moves the knob
constexpr float labelShrink = 0.75f;                  // of its size that a button's words shrink to before a cut
constexpr float counterShrink = 0.6f;                 // of its size that a counter's number shrinks to
constexpr float iconFaceShare = 0.66f;                // of a button's face height that an icon beside words spans
constexpr float badgeIconShare = 0.8f;                // of a badge's disc that its icon spans
constexpr float roundShare = 1.04f;                   // of a round picture's square that is painted, about its circle

// The rect comes first because Place and the builders below fetch it from the widget.
Object& AddWidget(Object& parent, std::string_view name, Vec2 size) {
    Object& widget = parent.AddChild(name);
    widget.Add<ui::RectTransform>().size = size;
    return widget;
}

ui::Image& AddPicture(Object& widget, TextureId texture, Color color = {}) {
    ui::Image& image = widget.Add<ui::Image>();
    image.texture = texture;
    image.color = color;
    return image;
}

ui::Image& AddRoundPicture(Object& widget, TextureId texture) {
    ui::Image& image = widget.Add<ui::Image>();
    ShowRound(image, texture);
    return image;
}

Vec2 AtLeastThumb(Vec2 size) { return glm::max(size, Vec2{style::thumb}); }

// Touches pass through the icon to the button beneath it.
ui::Image& AddCenteredIcon(Object& parent, Icon icon, float size) {
    ui::Image& image = AddIcon(parent, "Icon", icon, size);
    image.raycastTarget = false;
    return image;
}

}  // namespace

// Overwrites anchor, pivot and position but leaves the size alone. The widget must already have a
// rect.
ui::RectTransform& Place(Object& widget, Vec2 anchor, Vec2 offset) {
    ui::RectTransform& rect = *widget.Get<ui::RectTransform>();
    rect.Anchor(anchor);
    rect.pivot = anchor;
    rect.position = offset;
    return rect;
}

Object& AddPanel(Object& parent, std::string_view name, Vec2 size) {
    Object& panel = AddWidget(parent, name, size);
    AddPicture(panel, PanelTexture(size));
    return panel;
}

// The cover fills the parent, and its image is left able to catch touches, unlike the bars and
// icons. The result is the inner panel, so a caller that wants to hide the popup has to go to the
// panel's parent.
Object& AddPopup(Object& parent, std::string_view name, Vec2 size, std::string_view title) {
    Object& popup = AddWidget(parent, name, {});
    popup.Get<ui::RectTransform>()->Stretch();
    popup.Add<ui::CanvasGroup>();
    popup.Add<ui::Image>().color = dimmer;
    Object& panel = AddPanel(popup, "Panel", size);
    ui::Text& heading = AddLabel(panel, "Title", title, style::headingText);
    heading.Rect().size.x = size.x - 2 * style::padding;
    Place(heading.Self(), {0.5f, 1}, {0, -style::padding});
    return panel;
}

ui::Text& AddLabel(Object& parent, std::string_view name, std::string_view text, float size, Color color,
                   ui::Align align) {
    // A roomy default box, 456 by 53.2 for body text at 38; callers that need another fit resize
    // or stretch it afterwards.
    Object& label = AddWidget(parent, name, {size * 12, size * 1.4f});
    ui::Text& words = label.Add<ui::Text>();
    words.text = text;
    words.style.size = size;
    words.style.horizontal = align;
    words.color = color;
    return words;
}

ui::Button& AddButton(Object& parent, std::string_view name, std::string_view text, ButtonLook look, Vec2 size) {
    // Raised side by side, so {380, 60} becomes {380, 96}.
    size = AtLeastThumb(size);
    Object& widget = AddWidget(parent, name, size);
    AddPicture(widget, ButtonTexture(size, look));
    ui::Text& words = AddLabel(widget, "Label", text, style::buttonText,
                               look == ButtonLook::Secondary ? style::text : palette::charcoal);
    words.style.bold = true;
    words.style.wrap = false;
    words.style.shrinkTo = labelShrink;
    words.style.ellipsis = true;
    // Over the face, above the ledge.
    words.Rect().Stretch();
    words.Rect().position = {0, style::lip / 2};
    // On a stretched rect the size is a difference from the parent's. A 380 by 112 button gives
    // the words 348 by 104, and the shift up by 4 sets them at heights 8 to 112, exactly the face.
    words.Rect().size = {-style::padding, -style::lip};
    return widget.Add<ui::Button>();
}

ui::Button& AddButton(Object& parent, std::string_view name, std::string_view words, Icon icon, Color iconColor,
                      ButtonLook look, Vec2 size) {
    ui::Button& button = AddButton(parent, name, words, look, size);
    // The height is read back from the widget, not taken from the argument, because the plain
    // builder may have raised it.
    Object& widget = button.Self();
    // The icon spans most of the face's height, centred on the face above the ledge like the words.
    const float faceHeight = widget.Get<ui::RectTransform>()->size.y - style::lip;
    const float across = faceHeight * iconFaceShare;
    ui::Image& image = AddCenteredIcon(widget, icon, across);
    image.color = iconColor;
    Place(image.Self(), {0, 0.5f}, {style::padding / 2, style::lip / 2});
    ui::RectTransform& label = *widget.Find("Label")->Get<ui::RectTransform>();
    const float taken = style::padding / 2 + across;
    // Moving by half of what is taken and narrowing by all of it keeps the right edge still. At
    // 380 by 112 the icon is 68.64 across and 84.64 is taken, so the words' box goes from 16 to
    // 364 to 100.64 to 364.
    label.position.x += taken / 2;
    label.size.x -= taken;
    return button;
}

ui::Button& AddActionButton(Object& parent, std::string_view name, Icon icon, std::string_view key, float diameter) {
    diameter = std::max(diameter, style::thumb);
    Object& widget = AddWidget(parent, name, Vec2{diameter});
    AddRoundPicture(widget, RoundButtonTexture(diameter));
    AddCenteredIcon(widget, icon, diameter * style::iconShare);
    ui::Button& button = widget.Add<ui::Button>();
    button.key = key;
    widget.Add<ControlButton>();
    return button;
}

ui::Button& AddIconButton(Object& parent, std::string_view name, Icon icon, std::string_view key, ButtonLook look) {
    // The ledge is added to the thumb's 96, giving 104, so that the face alone is still 96 high.
    const Vec2 size{style::thumb + style::lip};
    Object& widget = AddWidget(parent, name, size);
    AddPicture(widget, ButtonTexture(size, look));
    ui::Image& image = AddCenteredIcon(widget, icon, style::thumb * style::iconShare);
    image.Rect().position = {0, style::lip / 2};
    if (look != ButtonLook::Secondary) image.color = palette::charcoal;
    ui::Button& button = widget.Add<ui::Button>();
    button.key = key;
    widget.Add<ControlButton>();
    return button;
}

// Sets the outline along with the texture, and leaves colour and touch handling as they were.
void ShowRound(ui::Image& image, TextureId texture) {
    image.texture = texture;
    // The picture's edge blends inside the circle that fits its square; the margin keeps the filtered pixels
    // about it.
    image.outline = ui::Image::Outline::Round;
    image.outlineShare = roundShare;
}

// The texture depends on the icon alone, so one picture is scaled to whatever size is asked for.
ui::Image& AddIcon(Object& parent, std::string_view name, Icon icon, float size, Color color) {
    ui::Image& image = AddPicture(AddWidget(parent, name, Vec2{size}), IconTexture(icon), color);
    // An icon keeps to its box, but for the pixel of its blended edge and the filtered ones about that.
    image.outline = ui::Image::Outline::Box;
    image.outlineShare = iconBox + 4.f / iconPixels;
    return image;
}

Object& AddBadge(Object& parent, std::string_view name, Icon icon, float diameter, Color color) {
    // A light rim about a disc of the colour: it stands apart from a ground of any colour, its own included.
    Object& badge = AddWidget(parent, name, Vec2{diameter});
    AddPicture(badge, BarTexture(Vec2{diameter}), style::roundButtonRing).raycastTarget = false;
    // The rim shows because the disc is smaller: at 40 across the disc is 32 and the icon 25.6.
    const float inner = diameter - 2 * style::edge;
    AddBar(badge, "Disc", Vec2{inner}, color);
    AddCenteredIcon(badge, icon, inner * badgeIconShare).color = style::text;
    return badge;
}

ui::Text& AddCounter(Object& parent, std::string_view name, Icon icon, Color iconColor, std::string_view value) {
    Object& panel = AddPanel(parent, name, style::counter);
    panel.Get<ui::Image>()->raycastTarget = false;
    ui::Image& picture = AddIcon(panel, "Icon", icon, counterHeight - 12, iconColor);
    Place(picture.Self(), {0, 0.5f}, {6, 0});
    ui::Text& number = AddLabel(panel, "Value", value, style::bodyText, style::text, ui::Align::End);
    number.style.bold = true;
    number.style.wrap = false;
    number.style.shrinkTo = counterShrink;
    number.style.ellipsis = true;
    number.Rect().Stretch();
    // Keeps the number clear of the icon, which spans 6 to 66 of the panel's 220. The box is 220 -
    // 104 = 116 wide and its middle moves right by 26, so it runs from 78 to 194.
    number.Rect().size = {-(counterHeight + style::padding), 0};
    number.Rect().position = {counterHeight / 2 - style::padding / 2 + 6, 0};
    return number;
}

ui::Image& AddGauge(Object& parent, std::string_view name, Icon icon, Color color, float length) {
    const Vec2 barSize{length, gaugeHeight};
    // The extra width holds the icon: at length 360 the gauge is 432 wide, with the 56 icon at the
    // left, a gap of 16, then the bar.
    Object& gauge = AddWidget(parent, name, {length + counterHeight, counterHeight});
    Place(AddIcon(gauge, "Icon", icon, counterHeight - 16, color).Self(), {0, 0.5f});
    ui::Image& back = AddBar(gauge, "Back", barSize, color.Shaded(gaugeBack).WithAlpha(0.8f));
    Place(back.Self(), {1, 0.5f});
    // A child of the track with the same size, so it covers the track exactly and uncovers it as
    // the fill drops.
    ui::Image& bar = AddBar(back.Self(), "Fill", barSize, color);
    bar.fill = ui::Image::Fill::Horizontal;
    return bar;
}

ui::Image& AddBar(Object& parent, std::string_view name, Vec2 size, Color color) {
    ui::Image& bar = AddPicture(AddWidget(parent, name, size), BarTexture(size), color);
    bar.raycastTarget = false;
    return bar;
}

TouchStick& AddStick(Object& parent, std::string_view name, float diameter) {
    diameter = std::max(diameter, style::thumb);
    Object& well = AddWidget(parent, name, Vec2{diameter});
    AddRoundPicture(well, StickTexture(diameter));
    TouchStick& stick = well.Add<TouchStick>();
    // At 300 across the reach is 108 and the knob 126 wide, so a full push carries the knob's edge
    // to 171 from the middle, 21 past the well's rim.
    stick.radius = diameter * stickReach;
    const float knob = diameter * knobShare;
    ui::Image& face = AddRoundPicture(AddWidget(well, "Knob", Vec2{knob}), KnobTexture(knob));
    // Touches on the knob must reach the well, which holds the stick.
    face.raycastTarget = false;
    stick.knob = face.Rect();
    return stick;
}

LookArea& AddLookArea(Object& parent, std::string_view name) {
    Object& area = AddWidget(parent, name, {});
    area.Get<ui::RectTransform>()->Stretch();
    // First among its siblings means beneath them; otherwise it would lie over widgets added
    // earlier and take their touches.
    area.SetSiblingIndex(0);
    area.Add<ui::TouchArea>();
    return area.Add<LookArea>();
}

ui::Image& AddCrossHair(Object& parent, std::string_view name, float size) {
    ui::Image& mark = AddRoundPicture(AddWidget(parent, name, Vec2{size}), CrossHairTexture(size));
    // The mark lies over the look area, so a drag that starts on it must pass through.
    mark.raycastTarget = false;
    return mark;
}

}  // namespace kestrun::content::hud

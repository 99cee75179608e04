/// Builders of the interface's widgets in its one style: panels, labels, buttons with words, round action buttons
/// with icons, icon buttons, counters, gauges, the move stick, the look area and the aim mark. Each adds a named child
/// to `parent` in the middle of it; `Place` then pins it where it belongs. No button comes out smaller than a thumb.
#pragma once

#include <string_view>

#include "content/hud/style/icons.h"
#include "content/hud/style/style.h"
#include "content/hud/style/surfaces.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrun {
class LookArea;
class TouchStick;
}  // namespace kestrun

namespace kestrun::content::hud {

/// Pins `widget` to a point of its parent, as fractions of it ({0, 0} the bottom left, {1, 1} the top right), with
/// the widget's own matching point there, then moves it by `offset` reference pixels.
ui::RectTransform& Place(Object& widget, Vec2 anchor, Vec2 offset = {});

/// A dark rounded panel with a faint rim, to hold other widgets.
Object& AddPanel(Object& parent, std::string_view name, Vec2 size);

/// A popup: a dimmed cover over the whole screen that takes every touch beneath it, holding a panel with a title
/// along its top. Gives the panel, to fill; hiding or fading the popup's object (through its group) hides it all.
Object& AddPopup(Object& parent, std::string_view name, Vec2 size, std::string_view title);

ui::Text& AddLabel(Object& parent, std::string_view name, std::string_view text, float size = style::bodyText,
                   Color color = style::text, ui::Align align = ui::Align::Middle);

/// A button with words on it, such as Next or Back.
ui::Button& AddButton(Object& parent, std::string_view name, std::string_view words,
                      ButtonLook look = ButtonLook::Primary, Vec2 size = style::buttonSize);

/// A button with an icon at the left of its face and its words centred in the rest, such as a power to pick.
ui::Button& AddButton(Object& parent, std::string_view name, std::string_view words, Icon icon, Color iconColor,
                      ButtonLook look = ButtonLook::Primary, Vec2 size = style::buttonSize);

/// A round button with an icon (the child "Icon") that presses the control of its name, such as "Jump", while held;
/// `key` stands in for it on a keyboard.
ui::Button& AddActionButton(Object& parent, std::string_view name, Icon icon, std::string_view key = {},
                            float diameter = style::actionButton);

/// A small rounded square with an icon, for the corners of the screen: Pause, Map, Close.
ui::Button& AddIconButton(Object& parent, std::string_view name, Icon icon, std::string_view key = {},
                          ButtonLook look = ButtonLook::Secondary);

ui::Image& AddIcon(Object& parent, std::string_view name, Icon icon, float size, Color color = style::iconColor);
/// Shows one of the round pictures, such as `RoundButtonTexture`, on `image` in place of what it showed.
void ShowRound(ui::Image& image, TextureId texture);

/// A light icon on a disc of `color` with a light rim, such as the tick on a chosen card: it brings its own ground,
/// so that it reads over any picture. Touches pass through it; gives the badge.
Object& AddBadge(Object& parent, std::string_view name, Icon icon, float diameter, Color color);

/// An icon and a number on a small panel, such as the coins; gives the number's label.
ui::Text& AddCounter(Object& parent, std::string_view name, Icon icon, Color iconColor, std::string_view value);

/// A rounded bar in `color`, such as a gauge's track or a progress bar; touches pass through it.
ui::Image& AddBar(Object& parent, std::string_view name, Vec2 size, Color color);

/// A gauge with its icon (the child "Icon"), such as health; gives the bar whose fill the game sets.
ui::Image& AddGauge(Object& parent, std::string_view name, Icon icon, Color color, float length = 360);

/// The move stick: a well that a finger pushes the knob about in, or W A S D.
TouchStick& AddStick(Object& parent, std::string_view name, float diameter = style::stick);

/// Fills its parent beneath everything else in it: drags there, the arrows and the secondary mouse button look.
LookArea& AddLookArea(Object& parent, std::string_view name);

/// The aim mark, which lets touches through to the look area.
ui::Image& AddCrossHair(Object& parent, std::string_view name, float size = style::crossHair);

}  // namespace kestrun::content::hud

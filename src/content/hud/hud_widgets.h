/// The HUD's widgets in one style: round buttons with an icon that press a named control and show their key, the
/// move stick, the look area, panels, pictures and labels. Every size is in reference pixels of a 1080 high screen.
#pragma once

#include <string_view>

#include "content/hud/hud_icons.h"
#include "engine/scene/object.h"

namespace kestrun {
class TouchStick;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace kestrun

namespace kestrun::content::hud {

/// Where a widget sits: its pivot at `position` from the `anchor` point of its parent.
struct Spot {
    Vec2 anchor{0.5f};
    Vec2 position;
    Vec2 size{100, 100};
    Vec2 pivot{0.5f};
};

/// Gives the object a rectangle there.
ui::RectTransform& Place(Object& object, const Spot& spot);
/// An empty widget that holds others, filling its parent.
Object& Group(Object& parent, std::string_view name);
ui::Image& Picture(Object& parent, std::string_view name, FrameIcon icon, const Spot& spot);
/// A rounded backing that keeps its corners whatever its size.
ui::Image& Panel(Object& parent, std::string_view name, const Spot& spot);
ui::Text& Label(Object& parent, std::string_view name, std::string_view text, float size, const Spot& spot);
/// A round button that holds the control of its name while it is held, and that `key` presses.
Object& ActionButton(Object& parent, std::string_view name, std::string_view key, FrameIcon icon, const Spot& spot);
/// The move stick with its knob, on W A S D.
TouchStick& MoveStick(Object& parent, const Spot& spot);
/// Fills its parent beneath everything else in it: drags there, the arrows and the secondary mouse button look.
Object& LookArea(Object& parent);

}  // namespace kestrun::content::hud

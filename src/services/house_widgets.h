/// The few widgets that house ads, the consent form and the ad panels are made of, built in one place so that they
/// share one look.
#pragma once

#include <functional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kestrun::ui {
class Button;
class Text;
}  // namespace kestrun::ui

namespace kestrun::services::widgets {

inline constexpr Color panelColor = Color::Hex(0x1B2838, 0.96f);
inline constexpr Color accentColor = Color::Hex(0xF2A93B);
inline constexpr Color quietColor = Color::Hex(0x3D5A80);
inline constexpr Color inkColor = Color::Hex(0xF4F1EA);
inline constexpr float buttonHeight = 110;  ///< reference pixels; more than a thumb at 1080 high
inline constexpr float textSize = 40;       ///< reference pixels

/// What a button is painted with, and the colour of its words.
struct ButtonPaint {
    TextureId face;
    Color ink;
};

/// The pictures that panels and buttons are painted with. Without it they are flat colour; the game hands its own,
/// so that the consent form and the house ads look like the rest of its interface. A button's flat colour tells its
/// rank: `accentColor` leads on, any other is a second choice.
struct Skin {
    std::function<TextureId(Vec2 size)> panel;
    std::function<ButtonPaint(Vec2 size, Color flat)> button;
};

/// Lasts until the engine starts again.
void UseSkin(Skin skin);

/// A canvas of its own, painted above those of lower order. `keep` lets it outlast scene loads.
Object& Layer(std::string_view name, int order, bool keep);
/// A flat rectangle whose middle lies at `position` from the `anchor` point of its parent.
Object& Box(Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size, Color color);
/// A box to hold words and buttons, in the skin's panel if there is one.
Object& Panel(Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size);
/// A box that covers its parent and takes every touch that reaches it.
Object& Cover(Object& parent, std::string_view name, Color color);
/// A text across the whole of its parent, less a margin.
ui::Text& Label(Object& parent, std::string_view name, std::string_view text, float size = textSize);
ui::Button& Button(Object& parent, std::string_view name, std::string_view caption, Vec2 anchor, Vec2 position,
                   float width = 320, Color color = accentColor);

}  // namespace kestrun::services::widgets

/// What every menu screen is built from, in the interface's one style: a full-screen page with its title at the
/// top, the way on at the bottom right and the way back at the bottom left, and cards that hold a choice.
#pragma once

#include <string_view>
#include <vector>

#include "content/hud/style/widgets.h"

namespace kestrun::game {
class MenuManager;
}

namespace kestrun::content::menus {

using hud::ButtonLook;
using hud::Icon;

// Reference pixels. The pages are laid out for the narrowest screen, 4:3, which is 1440 wide.
inline constexpr float narrowest = 1440;
inline constexpr float usable = narrowest - 2 * hud::style::margin;
inline constexpr Vec2 wayOnSize{420, 124};  // the Next and Back of a page
inline constexpr float titleDrop = 60;      // from the top of the screen to the title's middle

/// A page that fills the screen, hidden until the menu shows it, with its group for fading; its title, if any,
/// stands in the top middle.
ui::CanvasGroup& AddPage(Object& parent, std::string_view name, std::string_view title = {});
/// A popup over the menu, hidden until the menu shows it; gives its panel, whose parent carries the group.
Object& AddMenuPopup(Object& parent, std::string_view name, Vec2 size, std::string_view title);

enum class Way { On, Back };
/// Binds `button` to leave the page `from` for the page `to`, with the menu's sound of that way.
void Leads(ui::Button& button, game::MenuManager& menu, Object& from, Object& to, Way way);

/// The main way on, in the bottom right corner.
ui::Button& AddNext(Object& page, std::string_view words = "Next");
/// The way back, in the bottom left corner.
ui::Button& AddBack(Object& page);
/// A panel with an icon over a heading and a line or two of text; gives the panel.
Object& AddCard(Object& parent, std::string_view name, Vec2 size, Icon icon, Color iconColor, std::string_view heading,
                std::string_view body);
/// A whole card that is a button, named `name`: a picture over a heading; gives the button.
ui::Button& AddPictureCard(Object& parent, std::string_view name, Vec2 size, TextureId picture,
                           std::string_view heading);
/// Puts a tick in the top right of each card, shown on `chosen` alone and then on whichever was tapped last; gives
/// the ticks.
std::vector<Ref<Object>> AddChoiceTicks(const Referent& owner, const std::vector<Ref<ui::Button>>& cards, int chosen);
/// `count` widgets of `width` in a row about the middle of their parent: the x of widget `index`.
constexpr float RowX(int index, int count, float width, float gap = hud::style::spacing) {
    return (index - (count - 1) / 2.f) * (width + gap);
}

}  // namespace kestrun::content::menus

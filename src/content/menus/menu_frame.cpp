/*
 * Builds the menu's pages, popups, buttons and cards under a parent that the caller gives, and
 * returns references into that tree. The builders create an object, size it and place it by an
 * anchor and an offset. Pages and popups come out hidden; Leads binds the click that hides one
 * page and shows another, so both must exist before it is called.
 */
#include "content/menus/menu_frame.h"

#include "game/frontend/menu_manager.h"

namespace kestrun::content::menus {

using namespace hud;

namespace {

constexpr float cardIcon = 120;        // reference px across a card's icon
constexpr float pictureShare = 0.68f;  // of a picture card's height that its picture takes
constexpr float tickSize = 72;
constexpr float titleShadow = 5;  // reference px that a title's shadow falls below it
constexpr float tickInset = 12;

}  // namespace

ui::CanvasGroup& AddPage(Object& parent, std::string_view name, std::string_view title) {
    Object& page = parent.AddChild(name);
    page.Add<ui::RectTransform>().Stretch();
    ui::CanvasGroup& group = page.Add<ui::CanvasGroup>();
    page.Hide();
    if (title.empty()) return group;
    // Over a dark shadow, so that it reads against the bright sky as well as the night.
    for (const auto& [name, color, drop] : {std::tuple{"TitleShadow", palette::soot.WithAlpha(0.55f), titleShadow},
                                            std::tuple{"Title", style::text, 0.f}}) {
        ui::Text& heading = AddLabel(page, name, title, style::titleText, color);
        heading.style.bold = true;
        heading.Rect().size.x = usable;
        // The shadow is first in the list because the title has to lie over it; their offsets come
        // to -65 and -60.
        Place(heading.Self(), {0.5f, 1}, {0, -titleDrop - drop});
    }
    return group;
}

Object& AddMenuPopup(Object& parent, std::string_view name, Vec2 size, std::string_view title) {
    Object& panel = AddPopup(parent, name, size, title);
    // The panel's parent is what is hidden, so opening the popup means showing that parent, not
    // the panel.
    panel.Parent()->Hide();
    return panel;
}

void Leads(ui::Button& button, game::MenuManager& menu, Object& from, Object& to, Way way) {
    // Adds a handler beside those the button already has. It holds the menu and both pages by
    // reference, so all three must still exist at the click.
    button.onClick.Add(menu, [&menu, &from, &to, way] {
        if (way == Way::On) {
            menu.NextButtonAudio();
        } else {
            menu.BackButtonAudio();
        }
        from.Hide();
        to.Show();
    });
}

ui::Button& AddNext(Object& page, std::string_view words) {
    ui::Button& next = AddButton(page, "Next", words, ButtonLook::Primary, wayOnSize);
    Place(next.Self(), {1, 0}, {-style::margin, style::margin});
    return next;
}

ui::Button& AddBack(Object& page) {
    ui::Button& back = AddButton(page, "Back", "Back", ButtonLook::Secondary, wayOnSize);
    back.key = "Escape";
    Place(back.Self(), {0, 0}, Vec2{style::margin});
    return back;
}

Object& AddCard(Object& parent, std::string_view name, Vec2 size, Icon icon, Color iconColor, std::string_view heading,
                std::string_view body) {
    Object& card = AddPanel(parent, name, size);
    Place(AddIcon(card, "Icon", icon, cardIcon, iconColor).Self(), {0.5f, 1}, {0, -style::padding});
    ui::Text& title = AddLabel(card, "Heading", heading, style::headingText);
    title.style.bold = true;
    title.Rect().size.x = size.x - 2 * style::padding;
    // The body is placed from this rect further down, so the heading needs its position first: a
    // heading at -200, 50 high, with a spacing of 20 puts the body at -260.
    Place(title.Self(), {0.5f, 1}, {0, -style::padding - cardIcon - style::spacing / 2});
    ui::Text& words = AddLabel(card, "Body", body, style::bodyText, style::textDim);
    words.Rect().size = {size.x - 2 * style::padding, style::bodyText * 3};
    words.style.vertical = ui::Align::Start;
    // Under the heading's line, with a little air between them.
    Place(words.Self(), {0.5f, 1}, {0, title.Rect().position.y - title.Rect().size.y - style::spacing / 2});
    return card;
}

ui::Button& AddPictureCard(Object& parent, std::string_view name, Vec2 size, TextureId picture,
                           std::string_view heading) {
    Object& card = AddPanel(parent, name, size);
    const Vec2 pictureSize{size.x - 2 * style::edge * 3, size.y * pictureShare};
    Object& view = card.AddChild("Picture");
    view.Add<ui::RectTransform>().size = pictureSize;
    ui::Image& image = view.Add<ui::Image>();
    image.texture = picture;
    // The button sits on the card itself, so the picture must not take the pointer.
    image.raycastTarget = false;
    Place(view, {0.5f, 1}, {0, -style::edge * 3});
    ui::Text& title = AddLabel(card, "Heading", heading, style::buttonText);
    title.style.bold = true;
    title.style.wrap = false;
    title.Rect().size.x = size.x - 2 * style::edge;
    // On a card 400 high the picture's share leaves 128. Taking off one line, reckoned at 1.4
    // times the text size, and halving the rest gives the heading's offset from the bottom.
    Place(title.Self(), {0.5f, 0}, {0, (size.y * (1 - pictureShare) - style::buttonText * 1.4f) / 2});
    return card.Add<ui::Button>();
}

std::vector<Ref<Object>> AddChoiceTicks(const Referent& owner, const std::vector<Ref<ui::Button>>& cards, int chosen) {
    std::vector<Ref<Object>> ticks;
    for (const Ref<ui::Button>& card : cards) {
        Object& tick = AddBadge(card->Self(), "Chosen", Icon::Check, tickSize, palette::success);
        Place(tick, {1, 1}, Vec2{-tickInset});
        // The count so far is this tick's index, since it is pushed afterwards; a `chosen` outside
        // the cards leaves every tick hidden.
        tick.SetActive(static_cast<int>(ticks.size()) == chosen);
        ticks.push_back(tick);
    }
    // A second loop, because the handlers copy `ticks` by value: bound in the first loop, the
    // first card would know only its own tick and leave the others showing.
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->onClick.Add(owner, [ticks, i] {
            for (size_t other = 0; other < ticks.size(); ++other) ticks[other]->SetActive(other == i);
        });
    }
    return ticks;
}

}  // namespace kestrun::content::menus

/*
 * Supplies the building blocks that a store screen is assembled from. A stage in the world is
 * filmed by its own camera into a texture, which an image in the store's body displays. The body
 * also holds a column, into which AddStoreCard puts stat bars, a buy block and an owned mark,
 * registering each with the OwnershipStore that updates them. Button clicks are left for the
 * caller to bind. Visibility is tied together by enable and disable events, both for the stage's
 * camera and in the general helper Follow.
 */
#include "content/menus/store_parts.h"

#include <fmt/format.h>

#include "content/art/kit/parts.h"
#include "content/art/kit/sculpt.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "game/core/enable_events.h"
#include "game/frontend/store_ownership.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

constexpr float plinthRadius = 1.4f;        // m
constexpr float plinthHeight = 0.25f;       // m
constexpr Vec3 viewOffset{0, 1.6f, -4.4f};  // m from the plinth's middle
constexpr Vec3 lookPoint{0, 0.35f, 0};      // m above the plinth's middle: a gun lying on it
constexpr float viewAngle = 40;             // degrees of field of view
constexpr int pictureScale = 1;             // picture pixels per reference pixel
constexpr Color backdrop = palette::navy;
constexpr float barLength = 340;       // reference px
constexpr float rowStep = 84;          // reference px between the bars' rows
constexpr float blockHeight = 250;     // reference px
constexpr float priceHeight = 60;      // reference px
constexpr Vec2 offerButton{250, 100};  // reference px: Buy and the watch button

// Three stacked cylinders whose top face lies at y = 0, so an item at the stage's origin stands on
// it. The base runs from -0.25 to -0.1 and the upper drum from -0.1 to 0. The glowing ring starts
// at -0.1 and is 0.05 wider than the drum, so it shows as a rim.
std::shared_ptr<Mesh> PlinthMesh() {
    kit::Sculpt sculpt;
    sculpt.Paint(palette::charcoal).Cylinder({0, -plinthHeight, 0}, plinthRadius + 0.15f, plinthHeight * 0.6f, 40);
    sculpt.Paint(palette::heroGold, kit::Surface::Glow)
        .Cylinder({0, -plinthHeight * 0.4f, 0}, plinthRadius + 0.05f, 0.04f, 40);
    sculpt.Paint(palette::steelDark).Cylinder({0, -plinthHeight * 0.4f, 0}, plinthRadius, plinthHeight * 0.4f, 40);
    return sculpt.Finish();
}

void AddStatBars(Object& column, game::OwnershipStore& store, const std::array<std::string_view, 3>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
        // Rows hang from the column's top at 0, -84 and -168. A bar begins 42 below its row's top
        // and is 22 high, so the last one ends at 232.
        const float top = -static_cast<float>(i) * rowStep;
        ui::Text& label = AddLabel(column, fmt::format("{}Name", names[i]), names[i], style::smallText, style::textDim,
                                   ui::Align::Start);
        label.Rect().size = {sideWidth, 36};
        Place(label.Self(), {0, 1}, {0, top});
        ui::Image& track = AddBar(column, fmt::format("{}Track", names[i]), {barLength, 22}, palette::panelLight);
        Place(track.Self(), {0, 1}, {0, top - 42});
        ui::Image& fill = AddBar(track.Self(), "Fill", {barLength, 22}, palette::accent);
        // Scaled from its left end.
        fill.Rect().pivot = {0, 0.5f};
        // Anchor and pivot both sit on the left edge, so scaling by x moves only the right end: a
        // scale of 0.5 shows 170 of the 340 px.
        fill.Rect().anchorMin = fill.Rect().anchorMax = {0, 0.5f};
        // Bars start empty, and remain so until a share is written into the x scale.
        fill.Self().SetLocalScale({0, 1, 1});
        // The store finds the bars by position, so they follow the order of the names.
        store.myslider.push_back(fill);
    }
}

Object& AddBuyBlock(Object& column, game::OwnershipStore& store) {
    Object& block = column.AddChild("BuyComponents");
    // Anchored at the column's foot. With 250 here and 232 taken by the bars above, 38 of the
    // column's 520 px stay free between them.
    block.Add<ui::RectTransform>().size = {sideWidth, blockHeight};
    Place(block, {0, 0});
    // The coin, as the balance shows it, before the price.
    ui::Image& coin = AddIcon(block, "PriceCoin", Icon::Coin, priceHeight - 8, palette::coin);
    Place(coin.Self(), {0, 1}, {0, -4});
    ui::Text& price = AddLabel(block, "Price", "", style::headingText, palette::coin, ui::Align::Start);
    price.style.bold = true;
    // The width gives up exactly what the label is shifted right to clear the coin, so its right
    // edge still meets the column's.
    price.Rect().size = {sideWidth - priceHeight - style::spacing / 2, priceHeight};
    Place(price.Self(), {0, 1}, {priceHeight + style::spacing / 2, 0});
    ui::Text& counter = AddLabel(block, "Counter", "", style::smallText, style::textDim, ui::Align::Start);
    counter.Rect().size = {sideWidth, 40};
    Place(counter.Self(), {0, 0});
    store.BuyComponents = block;
    store.PriceCash = price;
    store.watchToUnock_CounterText = counter;
    return block;
}

/// `words` by a tick, where the buy block stands for a locked item.
void AddOwnedMark(Object& column, game::OwnershipStore& store, std::string_view words) {
    Object& mark = column.AddChild("Owned");
    mark.Add<ui::RectTransform>().size = {sideWidth, 100};
    // Centred on the height of the buy block it replaces: (250 - 100) / 2 puts it 75 above the
    // foot.
    Place(mark, {0, 0}, {0, (blockHeight - 100) / 2});
    Place(AddIcon(mark, "Icon", Icon::Check, 72, palette::heroGold).Self(), {0, 0.5f});
    ui::Text& label = AddLabel(mark, "Words", words, style::bodyText, style::text, ui::Align::Start);
    label.Rect().size = {sideWidth - 100, 60};
    Place(label.Self(), {0, 0.5f}, {100, 0});
    mark.Hide();
    store.OwnedMark = mark;
}

}  // namespace

StoreStage AddStoreStage(Object& world, Object& body, std::string_view name, Vec3 where) {
    StoreStage made;
    Object& stage = world.AddChild(name, where);
    kit::AddPart(stage, "Plinth", kit::Shared(PlinthMesh));
    made.plinth = stage.AddChild("Items");
    Object& view = stage.AddChild("View", viewOffset);
    // The view's own offset is local to the stage, but the point to look at is given in world
    // terms, hence the added stage position.
    view.LookAt(where + lookPoint);
    auto& camera = view.Add<Camera>();
    camera.fieldOfView = viewAngle;
    camera.farClip = 60;
    camera.clear = CameraClear::Color;
    camera.clearColor = backdrop;
    // The target has the same proportions as the image that shows it, so the picture is not
    // stretched. Both must follow pictureSize.
    camera.target = RenderTexture::Make(static_cast<int>(pictureSize.x) * pictureScale,
                                        static_cast<int>(pictureSize.y) * pictureScale);
    view.Hide();
    made.view = view;

    Object& holder = body.AddChild(std::string(name) + "Picture");
    holder.Add<ui::RectTransform>();
    auto& picture = holder.Add<ui::Image>();
    picture.Rect().size = pictureSize;
    picture.texture = camera.target->Texture();
    // The camera's picture has its first row at the bottom.
    picture.uvMin = {0, 1};
    picture.uvMax = {1, 0};
    picture.raycastTarget = false;
    Place(holder, {0, 0.5f});
    auto& follow = holder.Add<game::EnableCams>();
    const Ref<Object> shown = view;
    follow.OnEnableEvent.Add(follow, [shown] { shown->Show(); });
    follow.OnDisableEvent.Add(follow, [shown] {
        // Tested because the picture can be disabled while everything is being torn down, when the
        // view may already be gone.
        if (shown) shown->Hide();
    });
    made.picture = picture;
    return made;
}

Object& AddStoreBody(Object& parent) {
    Object& body = parent.AddChild("StoreBody");
    body.Add<ui::RectTransform>().size = bodySize;
    Object& column = body.AddChild("Column");
    column.Add<ui::RectTransform>().size = {sideWidth, bodySize.y};
    // Callers look this child up by its name "Column" to pass it to AddStoreCard, so the name has
    // to stay.
    Place(column, {1, 0.5f});
    return body;
}

StoreCard AddStoreCard(Object& column, game::OwnershipStore& store, const std::array<std::string_view, 3>& stats,
                       std::string_view owned) {
    AddStatBars(column, store, stats);
    // The block comes before the buttons because it is their parent, so hiding it hides them too.
    // At 250 each they take 500 of its 520 px, one at either end, leaving 20 between them.
    Object& block = AddBuyBlock(column, store);
    StoreCard card;
    card.buy = AddButton(block, "Buy", "Buy", ButtonLook::Primary, offerButton);
    Place(card.buy->Self(), {0, 0.5f}, {0, -10});
    card.unlockByAds = AddButton(block, "UnlockByAds", "Watch ad", ButtonLook::Reward, offerButton);
    Place(card.unlockByAds->Self(), {1, 0.5f}, {0, -10});
    AddOwnedMark(column, store, owned);
    return card;
}

// The events carry later changes over to the follower, which must exist when this is called
// because its state is set at once.
void Follow(Object& watched, Ref<Object> follower, bool alike) {
    auto& follow = watched.Add<game::EnableCams>();
    follow.OnEnableEvent.Add(follow, [follower, alike] { follower->SetActive(alike); });
    follow.OnDisableEvent.Add(follow, [follower, alike] {
        if (follower) follower->SetActive(!alike);
    });
    // Brings the follower into line with the present state, as the events report only changes.
    // With `alike` false and `watched` active, the comparison gives false and the follower is
    // hidden.
    follower->SetActive(watched.IsActive() == alike);
}

std::vector<Ref<ui::Button>> AddChoiceRow(Object& parent, std::string_view prefix,
                                          const std::vector<std::string_view>& words, float bottom) {
    std::vector<Ref<ui::Button>> made;
    const int count = static_cast<int>(words.size());
    for (int i = 0; i < count; ++i) {
        ui::Button& button =
            AddButton(parent, fmt::format("{}{}", prefix, i), words[i], ButtonLook::Secondary, choiceSize);
        // Centres the row on the parent's middle. Six buttons run from -2.5 to 2.5 steps, one step
        // being a button's width plus the spacing. Dividing by 2.f keeps the half step that an
        // even count needs.
        const float x = (i - (count - 1) / 2.f) * (choiceSize.x + style::spacing);
        Place(button.Self(), {0.5f, 0}, {x, bottom});
        made.push_back(button);
    }
    return made;
}

}  // namespace kestrun::content::menus

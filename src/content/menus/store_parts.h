/// What the stores' screens are built from, in the interface's one style: a picture of a stage of their own with the
/// item on it, the card of the item shown (its stat bars, and either the block of price, Buy, watch button and
/// counter that a locked item shows or the mark of an owned one), and a row of buttons that choose an item.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/hud/style/widgets.h"

namespace kestrun::game {
class OwnershipStore;
}

namespace kestrun::content::menus {

// Reference pixels. A store's body fits the narrowest screen, 4:3, with room to spare.
inline constexpr Vec2 pictureSize{700, 520};
inline constexpr float sideWidth = 520;  // the column right of the picture
inline constexpr Vec2 bodySize{pictureSize.x + hud::style::spacing + sideWidth, pictureSize.y};
inline constexpr Vec2 choiceSize{200, 112};  // a button that chooses an item: six in a row fit a 4:3 screen

/// A lit plinth at `where`, far from everything else in the world, seen by its own camera into a picture; the
/// camera draws only while the picture is shown.
struct StoreStage {
    Ref<Object> plinth;  ///< items stand on it, at its origin
    Ref<Object> view;    ///< the camera's object
    Ref<ui::Image> picture;
};
StoreStage AddStoreStage(Object& world, Object& body, std::string_view name, Vec3 where);

/// A store's body: the picture's place on the left and the card's column (its child "Column") on the right, in the
/// middle of `parent`.
Object& AddStoreBody(Object& parent);

/// An item as a store sells it.
struct StoreOffer {
    const char* name;            ///< the item's own, such as its model's
    const char* words;           ///< what the player reads of it
    int price;                   ///< coins
    int ads;                     ///< watched to unlock it
    std::array<float, 3> stats;  ///< the bars' shares, in the card's order
};

/// The card's buttons, for the caller to bind.
struct StoreCard {
    Ref<ui::Button> buy, unlockByAds;
};
/// Fills `column`, `sideWidth` wide: the three stat bars under their names at its top, and at its foot the block of
/// price, Buy, UnlockByAds and the counter that the store shows for a locked item, or else `owned` by a tick. Gives
/// the bars, the block and its labels to the store.
StoreCard AddStoreCard(Object& column, game::OwnershipStore& store, const std::array<std::string_view, 3>& stats,
                       std::string_view owned);

/// Shows `follower` while `watched` is shown, or while it is hidden, when `alike` is false.
void Follow(Object& watched, Ref<Object> follower, bool alike);

/// A row of buttons along the foot of `parent`, one for each word; gives them in order.
std::vector<Ref<ui::Button>> AddChoiceRow(Object& parent, std::string_view prefix,
                                          const std::vector<std::string_view>& words, float bottom);

}  // namespace kestrun::content::menus

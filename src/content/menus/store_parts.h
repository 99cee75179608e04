/// What the stores' screens are built from, in the interface's one style: a picture of a stage of their own with the
/// item on it, the stat bars, the block of price, Buy, watch button and counter that a locked item shows, and a row of
/// buttons that choose an item.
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
inline constexpr Vec2 choiceSize{170, 112};  // a button that chooses an item

/// A lit plinth at `where`, far from everything else in the world, seen by its own camera into a picture; the
/// camera draws only while the picture is shown.
struct StoreStage {
    Ref<Object> plinth;  ///< items stand on it, at its origin
    Ref<Object> view;    ///< the camera's object
    Ref<ui::Image> picture;
};
StoreStage AddStoreStage(Object& world, Object& body, std::string_view name, Vec3 where);

/// A store's body: the picture's place on the left and the column on the right, in the middle of `parent`.
Object& AddStoreBody(Object& parent);

/// The three stat bars under their names, at the top of the column; gives them to the store.
void AddStatBars(Object& body, game::OwnershipStore& store, const std::array<std::string_view, 3>& names);

/// Price, Buy, UnlockByAds and the counter, under the bars; gives the group, which the store shows for a locked
/// item. Buy and UnlockByAds are left for the caller to bind.
Object& AddBuyBlock(Object& body, game::OwnershipStore& store);

/// A row of buttons along the foot of `parent`, one for each word; gives them in order.
std::vector<Ref<ui::Button>> AddChoiceRow(Object& parent, std::string_view prefix,
                                          const std::vector<std::string_view>& words, float bottom);

}  // namespace kestrun::content::menus

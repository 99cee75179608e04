/// The minimap: a widget that shows the square of a map picture around its target, north up, with the icons of
/// every shown item placed over it by where they stand.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kestrun::ui {
class Image;
}

namespace kestrun::minimap {

class MinimapItem;

/// On a widget with an image, which shows the map; the icons are made as its children.
class MinimapRenderer : public Component {
public:
    /// What the map is centred on.
    Ref<Object> target;
    float worldSize = 240;  // m of the world across the widget
    TextureId mapTexture;
    /// The world's x and z at the map picture's bottom left corner, and the m it spans each way.
    Vec2 mapCorner{-1000, -1000};
    Vec2 mapSpan{2000, 2000};
    /// Draws an item's large-map size rather than its minimap size, and its icon takes taps.
    bool large = false;
    /// A tap on an item's icon, on a large map.
    Event<MinimapItem&> onItemClicked;

    /// Where a world point lies on the widget, in reference px from its middle, x right and y north.
    Vec2 MapPoint(Vec3 world) const;
    /// The icon drawn for an item, if it is shown now.
    Ref<Object> IconOf(const MinimapItem& item) const;

protected:
    void Created() override;

private:
    void LateTick() override;
    Object& IconAt(size_t index);

    Ref<ui::Image> map;
    std::vector<Ref<Object>> icons;
    std::vector<Ref<MinimapItem>> drawn;  ///< the item of each icon in the latest frame
};

}  // namespace kestrun::minimap

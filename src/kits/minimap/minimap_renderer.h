/// The minimap: a widget that shows the square of a map picture around its target, north up, with a marker for
/// every shown item placed over it by where it stands. Highlighted items glow; renderers may share one list of them.
#pragma once

#include <memory>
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
    /// A marker was made for an item, to be dressed further.
    Event<MinimapItem&, Object&> onMarkerMade;
    /// Drawn under each highlighted item, in its colour.
    TextureId highlightTexture;
    /// The highlighted items, which another renderer may take as its own.
    std::shared_ptr<std::vector<Ref<MinimapItem>>> highlighted = std::make_shared<std::vector<Ref<MinimapItem>>>();

    bool IsHighlighted(const MinimapItem& item) const;
    void AddHighlight(MinimapItem& item);
    void RemoveHighlight(const MinimapItem& item);

    /// Where a world point lies on the widget, in reference px from its middle, x right and y north.
    Vec2 MapPoint(Vec3 world) const;
    /// The icon drawn for an item, if it is shown now.
    Ref<Object> IconOf(const MinimapItem& item) const;

protected:
    void Created() override;

private:
    struct Marker {
        Ref<MinimapItem> item;
        Ref<Object> icon;
        Ref<Object> glow;
    };

    void LateTick() override;
    /// The square of the picture about the target.
    void FramePicture();
    Marker& MarkerOf(MinimapItem& item);
    void Draw(Marker& marker, Vec2 at);

    Ref<ui::Image> map;
    std::vector<Marker> markers;
};

}  // namespace kestrun::minimap

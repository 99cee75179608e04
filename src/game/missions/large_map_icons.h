/// The game's part in the map icons: the full-screen map draws the minimap's highlighted icons at its own, larger
/// sizes while it is open; icons register themselves as highlighted while they are shown; and screen buttons
/// follow the pickups of the missions on offer.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrun {
class Camera;
}
namespace kestrun::minimap {
class MinimapItem;
class MinimapRenderer;
}  // namespace kestrun::minimap

namespace kestrun::game {

/// On the full-screen map's renderer.
class GetMinimapIcons final : public Component {
public:
    /// The HUD's minimap; the hub's when not set.
    Ref<minimap::MinimapRenderer> minimapCameraRender;
    Ref<minimap::MinimapRenderer> tempMiniMap;
    /// The minimap sizes of the highlighted items, kept while the map is open.
    std::vector<Vec2> Size1;
    std::vector<float> HighlightSize;

protected:
    void Enabled() override;
    void Disabled() override;
    /// An icon that comes on while the map is open, such as a mission's start, takes the map's sizes before the
    /// renderer first draws it.
    void LateTick() override;
    int Order() const override { return -1; }

private:
    /// Keeps the item's minimap sizes and gives it the full-screen map's.
    void Enlarge(minimap::MinimapItem& item);

    /// The items whose sizes were kept, each given back its own.
    std::vector<Ref<minimap::MinimapItem>> resized;
};

/// On a minimap item: highlighted on the minimaps while it is shown.
class HighlightIcon final : public Component {
public:
    /// Keeps the heading of the hub's `MinimapDefaulRott`, upright on the map.
    bool IsDefaulRott = false;
    Ref<minimap::MinimapItem> miniMapItem;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

/// Screen buttons over the world points of the pickups of the running missions, story or ambulance; a button shows
/// only while its series runs and its pickup is there.
class MissionPickIcon final : public Component {
public:
    Ref<Camera> cam;
    std::vector<Ref<Object>> icons, iconsButton;
    std::vector<Ref<Object>> AmbuIcons, AmbuIconsButton;
    Ref<Object> buttonParent;

protected:
    void Enabled() override;
    void Disabled() override;
    void Tick() override;

private:
    void PlaceAll() const;
    void PlaceButtons(const std::vector<Ref<Object>>& points, const std::vector<Ref<Object>>& buttons,
                      bool running) const;
};

}  // namespace kestrun::game

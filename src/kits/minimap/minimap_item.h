/// A thing that shows on the minimaps: an icon where its object stands, which may turn with it, and may keep to
/// the map's edge while it is out of range so that the player knows which way it lies.
#pragma once

#include <vector>

#include "engine/core/static.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kestrun::minimap {

class MinimapItem : public Component {
public:
    TextureId icon;  ///< none draws a flat dot of `color`
    Color color;
    /// Reference px across, as drawn; the full-screen map's size is swapped in while that map is open.
    Vec2 size{36, 36};
    Vec2 largeMapSize{56, 56};
    /// Reference px across the glow under it while it is highlighted, and the same on the full-screen map.
    float highlightSize = 56;
    float largeMapHighlightSize = 84;
    /// Turns with its object's heading, as an arrow does, or with `heading`'s when that is set.
    bool turnsWithObject = false;
    Ref<Object> heading;
    /// A police unit's pin, whose point stands a little below its picture's middle.
    bool IsPoliceRadarIcon = false;
    /// Its marker pulses.
    bool addScaleAnimation = false;
    /// Out of range, it waits at the edge nearest it rather than leaving the map.
    bool keepsToEdge = false;
    /// Higher ones are drawn over lower ones.
    int order = 0;

    /// Every item switched on, in the order they came.
    static const std::vector<Ref<MinimapItem>>& Shown() { return shown; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    static inline Static<std::vector<Ref<MinimapItem>>> shown;
};

}  // namespace kestrun::minimap

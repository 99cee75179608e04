/// Pictures in memory: what code paints, what a texture is made from, and what a screenshot reads back.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"

namespace kestrun {

/// Rows run from the top down, four bytes a pixel (red, green, blue, alpha), sRGB with straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h, Color fill = {0, 0, 0, 0});

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
};

}  // namespace kestrun

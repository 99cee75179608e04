/*
 * Stores a picture as bytes and reads or writes single pixels as float colours; outside the
 * picture, reads give transparent black and writes do nothing.
 */
#include "engine/render/image.h"

#include <cmath>

namespace kestrun {
namespace {

// Clamps, then rounds to nearest: 0.5 becomes 127.5 and so 128, and 2 becomes 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

// A zero or negative side allocates no bytes, and the loops then set nothing.
Image::Image(int w, int h, Color fill)
    : width(w), height(h), rgba(static_cast<size_t>(w > 0 && h > 0 ? w * h : 0) * 4) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) Set(x, y, fill);
    }
}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Image::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

}  // namespace kestrun

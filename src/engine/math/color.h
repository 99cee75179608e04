/// Colours, as sRGB values in 0..1 with straight alpha.
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace kestrun {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 255, 128 and 0, so r = 1, g is about 0.5 and b = 0.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above.
    constexpr Color Shaded(float factor) const {
        // Clamping keeps a lightened channel in range: 0.8 at a factor of 1.5 stops at 1. Alpha is
        // left alone.
        return {Clamp01(r * factor), Clamp01(g * factor), Clamp01(b * factor), a};
    }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    // The scalar Lerp clamps t, so a t of 2 gives `to`.
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace kestrun

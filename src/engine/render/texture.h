/// Textures: images that live on the graphics device. The game holds handles; only the renderer touches the device.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/image.h"

namespace kestrun {

/// 0 names nothing. Handles stay valid while the engine runs, also when nothing is drawn.
struct TextureId {
    uint32_t value = 0;

    explicit operator bool() const { return value != 0; }
    bool operator==(const TextureId&) const = default;
};

enum class TextureFilter { Smooth, Pixelated };

struct Textures {
    /// Keeps a copy of the image, so that a texture made before the window opens still draws.
    static TextureId Create(const Image& image, TextureFilter filter = TextureFilter::Smooth);
    /// Painted when first drawn, so that a picture never shown costs nothing: many screens wait hidden.
    static TextureId CreatePainted(std::function<Image()> paint, TextureFilter filter = TextureFilter::Smooth);
    /// The new image may have another size.
    static void Update(TextureId texture, const Image& image);
    static void Release(TextureId texture);
    /// A 1 x 1 white texture, for flat colour.
    static TextureId White();
};

}  // namespace kestrun

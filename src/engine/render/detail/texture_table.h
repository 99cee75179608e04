/// The images behind texture handles, kept on the CPU until the renderer copies them to the device.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/static.h"
#include "engine/render/texture.h"

namespace kestrun::detail {

struct TextureEntry {
    TextureFilter filter = TextureFilter::Smooth;
    uint32_t version = 0;  ///< grows with each change, so the device copy knows when it is stale
    bool live = false;
    mutable Image image;
    /// Set until the picture is first wanted.
    mutable std::function<Image()> paint;

    const Image& Picture() const {
        if (paint) image = std::exchange(paint, nullptr)();
        return image;
    }
};

struct TextureTable {
    std::vector<TextureEntry> entries{1};  ///< the first names nothing
    TextureId white;

    /// Null for an empty, unknown or released handle.
    const TextureEntry* Find(TextureId texture) const {
        if (texture.value >= entries.size() || !entries[texture.value].live) return nullptr;
        return &entries[texture.value];
    }
};

TextureTable& Table();

}  // namespace kestrun::detail

/// A picture that a camera draws into instead of the screen, such as a map; the interface shows it as a texture.
#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace kestrun {

class RenderTexture {
public:
    /// In pixels.
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    static std::shared_ptr<RenderTexture> Make(int width, int height) {
        return std::make_shared<RenderTexture>(width, height);
    }

    Vec2 Size() const { return size; }
    /// What was drawn, for `ScreenBatch`.
    TextureId Texture() const { return texture; }

private:
    Vec2 size;
    TextureId texture;
};

}  // namespace kestrun

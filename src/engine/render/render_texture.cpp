#include "engine/render/render_texture.h"

namespace kestrun {

// Without mipmaps: a camera draws only the full-size picture, and smaller ones would go stale.
RenderTexture::RenderTexture(int width, int height)
    : size(std::max(width, 1), std::max(height, 1)),
      texture(Textures::Create(Image(static_cast<int>(size.x), static_cast<int>(size.y)), TextureFilter::Pixelated)) {}

RenderTexture::~RenderTexture() { Textures::Release(texture); }

}  // namespace kestrun

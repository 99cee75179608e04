#include "engine/render/render_texture.h"

namespace kestrun {

RenderTexture::RenderTexture(int width, int height)
    : size(std::max(width, 1), std::max(height, 1)),
      texture(Textures::Create(Image(static_cast<int>(size.x), static_cast<int>(size.y)))) {}

RenderTexture::~RenderTexture() { Textures::Release(texture); }

}  // namespace kestrun

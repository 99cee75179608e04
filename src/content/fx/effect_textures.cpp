/*
 * Paints the effects' pictures in code, each from a function that gives a pixel's alpha by its
 * place. TextureOf is the way in: it paints and uploads a picture the first time it is asked for
 * and hands out the kept id from then on. Only alpha varies between pixels.
 */
#include "content/fx/effect_textures.h"

#include <array>

#include "engine/core/static.h"
#include "engine/math/random.h"

namespace kestrun::content::fx {
namespace {

constexpr int textureSize = 64;  // pixels across each picture
constexpr int lumps = 7;         // soft balls that make up a puff of smoke
constexpr int rays = 6;          // of a flare

// Indexed by the value of EffectTexture, so a sixth picture needs a longer array as well as a case
// in Picture.
Static<std::array<TextureId, 5>> made;

/// Each pixel's alpha from its place, with x and y in -1..1 from the middle and y up.
template <class Alpha>
Image Paint(Alpha&& alpha) {
    Image image(textureSize, textureSize);
    for (int row = 0; row < textureSize; ++row) {
        for (int column = 0; column < textureSize; ++column) {
            // Half a pixel is added to sample at pixel centres: column 0 lands at -0.984 and
            // column 63 at 0.984.
            const Vec2 at{(column + 0.5f) / textureSize * 2 - 1, 1 - (row + 0.5f) / textureSize * 2};
            image.Set(column, row, Color{}.WithAlpha(Clamp01(alpha(at))));
        }
    }
    return image;
}

/// 0 at `from` and 1 at `to`, easing in between; either way round.
float Edge(float from, float to, float x) {
    // With `from` above `to` both differences turn negative and the ramp runs backwards: Edge(1,
    // 0, 0.25) has t = 0.75 and gives about 0.84. The two must differ, as their difference
    // divides.
    const float t = Clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

float Glow(Vec2 at) {
    const float away = Length(at);
    const float halo = Edge(1, 0, away);
    return halo * halo * 0.75f + Edge(0.4f, 0, away) * 0.5f;
}

float Smoke(Vec2 at) {
    // Reseeded for each pixel, so that all pixels see the same seven balls; a sequence carried on
    // between pixels would give noise.
    RandomSequence random(17);
    float density = 0;
    for (int i = 0; i < lumps; ++i) {
        const Vec2 center = random.InUnitCircle() * 0.35f;
        const float radius = random.Float(0.35f, 0.6f);
        density += Edge(radius, 0, Distance(at, center)) * 0.6f;
    }
    // The second factor reaches 0 at a distance of 1, so no ball is cut off at the picture's
    // border.
    return Edge(0, 0.8f, density) * Edge(1, 0.7f, Length(at));
}

float Flare(Vec2 at) {
    const float away = Length(at);
    const float angle = std::atan2(at.y, at.x);
    // The absolute cosine of three times the angle peaks every 60 degrees, making six rays; the
    // power thins them, to about 0.03 at 10 degrees off a peak.
    const float ray = std::pow(std::abs(std::cos(angle * rays / 2)), 24.f);
    return Edge(1, 0, away) * ray + Edge(0.45f, 0, away);
}

float Strip(Vec2 at) {
    const float across = std::abs(at.y);
    return Edge(1, 0, across) * 0.6f + Edge(0.35f, 0, across) * 0.4f;
}

float Droplet(Vec2 at) { return Edge(0.85f, 0.6f, Length(at)) * (1 - 0.3f * Edge(0.2f, 0.7f, -at.y)); }

Image Picture(EffectTexture texture) {
    switch (texture) {
        case EffectTexture::Glow: return Paint(Glow);
        case EffectTexture::Smoke: return Paint(Smoke);
        case EffectTexture::Flare: return Paint(Flare);
        case EffectTexture::Strip: return Paint(Strip);
        case EffectTexture::Droplet: return Paint(Droplet);
    }
    return Paint(Glow);
}

}  // namespace

TextureId TextureOf(EffectTexture texture) {
    TextureId& id = made[static_cast<size_t>(texture)];
    if (!id) id = Textures::Create(Picture(texture));
    return id;
}

}  // namespace kestrun::content::fx

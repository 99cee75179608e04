/// Particles: sparks, smoke, splashes and dust, simulated in world space and drawn facing the camera.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kestrun {

/// So many particles at once, at that time into each cycle.
struct ParticleBurst {
    float time = 0;  ///< s from the start of the cycle
    int count = 10;
};

/// What the particles look like; shared by the sprites, lines and particles that are drawn facing the camera.
struct EffectLook {
    TextureId texture;      ///< none is a soft round dot
    bool additive = false;  ///< adds light, for fire and sparks; otherwise blended, for smoke and dust
};

/// Emits from its object's position, into a cone about its forward axis. Particles keep moving in the world when the
/// object moves. Colour and size over a particle's life are keys spaced evenly from birth to death.
class ParticleSystem : public Component {
public:
    float duration = 1;  ///< s of one cycle
    bool looping = true;
    bool playOnEnable = true;
    float emissionRate = 10;  ///< particles per s while playing
    std::vector<ParticleBurst> bursts;
    Vec2 lifetime{1, 1.5f};  ///< s, each particle's picked between these
    Vec2 speed{1, 2};        ///< m/s at birth
    Vec2 size{0.3f, 0.5f};   ///< m across at birth
    float spreadAngle = 25;  ///< degrees from the forward axis; 180 sends them every way
    float emitRadius = 0;    ///< m: they are born anywhere within this of the object
    float gravity = 0;       ///< m/s² downwards; negative rises, as smoke does
    float drag = 0;          ///< the share of speed lost per s
    std::vector<Color> colorOverLife{Color{}, Color{}.WithAlpha(0)};
    std::vector<float> sizeOverLife{1, 1};
    int mostParticles = 500;
    EffectLook look;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;       ///< s
        float lifetime = 1;  ///< s
        float size = 1;      ///< m at birth
    };

    void Play();
    /// Stops emitting; the particles that are out live on.
    void Stop();
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    /// Right away, whether playing or not.
    void Emit(int count);

    const std::vector<Particle>& Particles() const { return particles; }
    Color ColorAt(const Particle& particle) const;
    float SizeAt(const Particle& particle) const;

    ParticleSystem();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void Tick() override;

    std::vector<Particle> particles;
    RandomSequence random;
    float cycleTime = 0;  ///< s into the cycle
    float owed = 0;       ///< particles due from the emission rate, carried between frames
    bool playing = false;
};

}  // namespace kestrun

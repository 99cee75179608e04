/*
 * Checks particle emission and ageing by count and value, then draws sprites, lines and particles
 * and reads colours back from the picture. The particle tests advance time and look at the live
 * particles directly. The drawing test puts its shapes 10 m ahead of the camera, apart from each
 * other, and samples one world point on each.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "render_scene.h"

namespace kestrun {
namespace {

class RenderParticlesTest : public EngineTest {};

TEST_F(RenderParticlesTest, EmitsAtItsRateAndInBurstsEachCycle) {
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool looping;
        float seconds;
        size_t alive;
    };
    // A cycle lasts one second. At 1.2 s the burst at its start has come twice and the one at 0.5
    // once: 5 + 3 + 5 = 13. Without looping, emission ends with the first cycle, so 20 a second
    // stays at 20 after 1.5 s.
    const Case cases[] = {
        {"rate", 20, {}, true, 0.5f, 10},
        {"bursts", 0, {{0, 5}, {0.5f, 3}}, true, 0.9f, 8},
        {"bursts of the next cycle", 0, {{0, 5}, {0.5f, 3}}, true, 1.2f, 13},
        {"once", 20, {}, false, 1.5f, 20},
    };
    for (const Case& each : cases) {
        ParticleSystem& system = Spawn<ParticleSystem>([&](ParticleSystem& emitter) {
            emitter.emissionRate = each.rate;
            emitter.bursts = each.bursts;
            emitter.looping = each.looping;
            // Longer than the longest run, so none die and the number alive equals the number
            // emitted.
            emitter.lifetime = {10, 10};
        });
        Advance(each.seconds);
        EXPECT_EQ(system.Particles().size(), each.alive) << each.name;
        system.Self().Destroy();
    }
}

TEST_F(RenderParticlesTest, ParticlesLiveTheirLifetimeInTheWorld) {
    ParticleSystem& system = Spawn<ParticleSystem>([](ParticleSystem& emitter) {
        emitter.emissionRate = 0;
        emitter.lifetime = {1, 1};
        // Equal ends take the chance out of a range, so position and size can be predicted.
        emitter.speed = {2, 2};
        emitter.spreadAngle = 0;
        emitter.colorOverLife = {Color::Hex(0xff0000), Color::Hex(0x0000ff)};
        emitter.sizeOverLife = {1, 3};
        emitter.size = {1, 1};
    });
    // Emitted before the emitter moves. A particle tied to its emitter would be carried along to x
    // = 50.
    system.Emit(1);
    system.Self().SetPosition({50, 0, 0});
    Advance(0.5f);
    ASSERT_EQ(system.Particles().size(), 1u);
    const auto& particle = system.Particles().front();
    // Half a second at 2 m/s is 1 m.
    EXPECT_THAT(particle.position, IsNear({0, 0, 1}, 0.05f)) << "it left along z and stayed behind";
    // Halfway through its life the particle is half blue, and its size is midway between 1 and 3
    // times the starting 1.
    EXPECT_NEAR(system.ColorAt(particle).b, 0.5f, 0.05f);
    EXPECT_NEAR(system.SizeAt(particle), 2, 0.1f);
    // The age is now 1.1 s, past the lifetime of 1.
    Advance(0.6f);
    EXPECT_TRUE(system.Particles().empty());
}

class RenderEffectsTest : public RenderTest {};

TEST_F(RenderEffectsTest, SpritesLinesAndParticlesShow) {
    const Camera& camera = AddCamera({0, 0, 0}, {0, 0, 10});
    Spawn<Sprite>(
        [](Sprite& sprite) {
            sprite.size = {2, 2};
            sprite.color = Color::Hex(0xff2020);
            sprite.look.texture = Textures::White();
        },
        {{-3, 0, 10}, {}});
    Spawn<LineRenderer>([](LineRenderer& line) {
        line.points = {{2, -2, 10}, {2, 2, 10}};
        line.startWidth = line.endWidth = 0.8f;
        line.startColor = line.endColor = Color::Hex(0x2040ff);
        line.look = {Textures::White(), false};
    });
    Spawn<ParticleSystem>(
        [](ParticleSystem& sparks) {
            sparks.emissionRate = 0;
            sparks.bursts = {{0, 30}};
            // With no speed the burst stays around its emitter, where the green sample is taken.
            sparks.speed = {0, 0};
            sparks.size = {1.5f, 1.5f};
            sparks.lifetime = {5, 5};
            sparks.colorOverLife = {Color::Hex(0x20ff20)};
        },
        {{0, -2.5f, 10}, {}});
    const Image picture = Draw();
    Keep(picture, "effects");
    // The sprite reaches from -1 to 1 in y, so this point is near its top edge and a sprite drawn
    // too small would miss it.
    EXPECT_EQ(Hue(Seen(picture, camera, {-3, 0.8f, 10})), 'r');
    EXPECT_EQ(Hue(Seen(picture, camera, {2, 1, 10})), 'b');
    EXPECT_EQ(Hue(Seen(picture, camera, {0, -2.5f, 10})), 'g');
    // The sprite ends at x = -2 and the line starts at 1.6, so this point lies in the gap and
    // shows that neither spreads over it.
    EXPECT_EQ(Hue(Seen(picture, camera, {0, 1.5f, 10})), 'b') << "the sky between them";
}

}  // namespace
}  // namespace kestrun

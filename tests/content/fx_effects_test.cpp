#include <set>

#include "content/fx/effects.h"
#include "content/game.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace kestrun::content::fx {

void PrintTo(const Effect& effect, std::ostream* out) { *out << effect.name; }

namespace {

constexpr float mostParticles = 300;  // alive at once in any one effect, so that several at once stay cheap
constexpr float circleRadius = 2.5f;  // m of the circle that lasting effects are carried round, as a runner would
constexpr float circleSpeed = 180;    // degrees a second round it

/// What an effect shows at a moment: its particles, the points of its lines, its lit sprites and its triangles.
struct Showing {
    int particles = 0;
    int linePoints = 0;
    int litSprites = 0;
    int triangles = 0;

    bool Anything() const { return particles + linePoints + litSprites + triangles > 0; }
};

Showing ShowingOf(Object& root) {
    Showing showing;
    for (const Ref<ParticleSystem>& system : root.GetAllInChildren<ParticleSystem>()) {
        if (system->IsRunning()) showing.particles += static_cast<int>(system->Particles().size());
    }
    for (const Ref<LineRenderer>& line : root.GetAllInChildren<LineRenderer>()) {
        const bool lit = std::max(line->startColor.a, line->endColor.a) > 0.01f;
        if (line->IsRunning() && lit && line->points.size() >= 2)
            showing.linePoints += static_cast<int>(line->points.size());
    }
    for (const Ref<Sprite>& sprite : root.GetAllInChildren<Sprite>()) {
        showing.litSprites += sprite->IsRunning() && sprite->color.a > 0.01f;
    }
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsRunning() && renderer->materials.front()->color.a > 0.01f)
            showing.triangles += renderer->mesh->TriangleCount();
    }
    return showing;
}

/// Carries a lasting effect round its circle, facing the way it goes, as a runner or a sliding car would.
void Carry(Object& root, float time) {
    const float angle = time * circleSpeed;
    root.SetPose({Vec3{Sin(angle), 0, Cos(angle)} * circleRadius, YawRotation(angle + 90)});
}

class FxEffectsTest : public EngineTest, public testing::WithParamInterface<Effect> {
protected:
    FxEffectsTest() { RegisterEffects(); }

    struct Played {
        int mostParticles = 0;  ///< alive at once
        bool showed = false;    ///< anything at any moment
    };

    /// Runs frames for `seconds`, moving the effect if it lasts.
    Played Play(Object& root, float seconds) {
        Played played;
        for (float time = 0; time < seconds; time += 1 / 60.f) {
            if (GetParam().lasting) Carry(root, Time::Now());
            Frames(1);
            const Showing showing = ShowingOf(root);
            played.mostParticles = std::max(played.mostParticles, showing.particles);
            played.showed = played.showed || showing.Anything();
        }
        return played;
    }
};

TEST_P(FxEffectsTest, PlaysCheaplyAndEndsOrLastsAsItShould) {
    const Effect& effect = GetParam();
    Object& root = Instantiate(Templates::Find(effect.name));
    const Played start = Play(root, 0.15f);
    EXPECT_TRUE(start.showed) << "shows at once";
    const Played later = Play(root, 3);
    EXPECT_LE(std::max(start.mostParticles, later.mostParticles), mostParticles);
    if (effect.lasting) {
        EXPECT_TRUE(Play(root, 0.5f).showed) << "still going";
        return;
    }
    Play(root, 3);
    EXPECT_FALSE(ShowingOf(root).Anything()) << "a one-shot is over";
    // A pool shows the same copy again.
    root.Hide();
    Frames(1);
    root.Show();
    EXPECT_TRUE(Play(root, 0.15f).showed) << "plays again when shown again";
}

INSTANTIATE_TEST_SUITE_P(Every, FxEffectsTest, testing::ValuesIn(Effects()),
                         [](const testing::TestParamInfo<Effect>& info) { return std::string(info.param.name); });

class FxEffectsListTest : public EngineTest {};

TEST_F(FxEffectsListTest, NamesAreUniqueAndNoOtherTemplateTakesThem) {
    RegisterGame();
    std::set<std::string_view> names;
    for (const Effect& effect : Effects()) EXPECT_TRUE(names.insert(effect.name).second) << effect.name;
    for (const char* wanted :
         {"RocketHit", "RocketMuzzle", "HydrantJet", "WaterSplash", "EnergyBeam", "EnergyBeamLine", "EnergyBeamStart",
          "EnergyBeamEnd", "SprintLightning", "SprintFlame", "SprintRainbow", "PoliceLights"}) {
        EXPECT_TRUE(names.contains(wanted)) << wanted;
    }
    // The copy that the name gives is built as the effect's own builder builds it.
    const auto parts = [](Object& root) {
        std::vector<std::string> names;
        for (Object* child : root.Children()) child->ForTree([&](Object& part) { names.push_back(part.Name()); });
        return names;
    };
    for (const Effect& effect : Effects()) {
        Object& registered = Instantiate(Templates::Find(effect.name));
        Object& built = Instantiate(effect.build);
        EXPECT_EQ(parts(registered), parts(built)) << effect.name;
        registered.Destroy();
        built.Destroy();
    }
}

}  // namespace
}  // namespace kestrun::content::fx

// The moving parts of effects: trails, tracers, beams and rings.
#include "content/fx/animators.h"
#include "content/fx/beam.h"
#include "content/fx/effects.h"
#include "content/fx/trail.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace kestrun::content::fx {
namespace {

class FxMotionTest : public EngineTest {
protected:
    // Both tests that look up templates by name, "Tracer" and "EnergyBeam", need the effects
    // registered first, so it happens here for each test.
    FxMotionTest() { RegisterEffects(); }
};

TEST_F(FxMotionTest, ATrailFollowsAndForgetsAndStartsAfreshWhenShownAgain) {
    Trail& trail = Spawn<Trail>([](Trail& each) {
        each.Self().Add<LineRenderer>();
        each.lifetime = 0.5f;
        each.spacing = 0.5f;
    });
    const LineRenderer& line = *trail.Self().Get<LineRenderer>();
    // Twenty steps of 0.1 carry the object to x = 2, laying points on the way. The newest point is
    // at the back of the line and the oldest at the front, so the ribbon must reach from x = 2
    // back past 1.5.
    for (int i = 1; i <= 20; ++i) {
        trail.Self().SetPosition({0.1f * i, 0, 0});
        Frames(1);
    }
    ASSERT_GE(line.points.size(), 3u);
    EXPECT_THAT(line.points.back(), IsNear({2, 0, 0}));
    EXPECT_LT(line.points.front().x, 1.5f);
    // The wait is longer than the trail's lifetime of 0.5 s, so what was laid on the move has aged
    // out and at most one point is left.
    Advance(0.6f);
    EXPECT_LE(line.points.size(), 1u) << "a still trail shrinks away";

    // The jump to x = 50 happens while the trail is hidden. A point kept from around x = 2 would
    // fail the check below.
    trail.Self().Hide();
    trail.Self().SetPosition({50, 0, 0});
    trail.Self().Show();
    Frames(1);
    for (const Vec3& point : line.points) EXPECT_GT(point.x, 49) << "no ribbon back to where it was";
}

TEST_F(FxMotionTest, ATracerGoesNoFartherThanItsRangeAndIsGone) {
    // The yaw of 90 degrees turns forward from z to x, so the points must keep y = 1 and z = 0
    // while x grows.
    Object& tracer = Instantiate(Templates::Find("Tracer"), {{0, 1, 0}, YawRotation(90)});
    Streak& streak = *tracer.GetInChildren<Streak>();
    // The range is set before the tracer is hidden and shown again, so that the flight measured
    // below starts with it in place.
    streak.range = 30;
    tracer.Hide();
    tracer.Show();  // as fired: from here, along x
    const LineRenderer& line = *streak.Self().Get<LineRenderer>();
    // The farthest x is gathered over the frames, because the line is empty by the end and could
    // no longer tell it.
    float farthest = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        for (const Vec3& point : line.points) {
            farthest = std::max(farthest, point.x);
            EXPECT_THAT(Vec3(0, point.y, point.z), IsNear({0, 1, 0}, 1e-3f));
        }
    }
    EXPECT_NEAR(farthest, 30, 1e-3f);
    EXPECT_TRUE(line.points.empty());
}

TEST_F(FxMotionTest, ABeamRunsFromWhereItIsAimedToItsEnd) {
    for (const char* name : {"EnergyBeam"}) {
        Object& root = Instantiate(Templates::Find(name));
        Beam& beam = *root.Get<Beam>();
        Frames(1);
        EXPECT_THAT(root.Find("End")->Position(), IsNear({0, 0, beam.reach})) << name << " shines ahead unaimed";
        beam.Aim({1, 2, 3}, {11, 2, 3});
        Frames(1);
        for (const char* part : {"Core", "Glow"}) {
            const LineRenderer& line = *root.Find(part)->Get<LineRenderer>();
            EXPECT_THAT(line.points.front(), IsNear({1, 2, 3})) << name << " " << part;
            EXPECT_THAT(line.points.back(), IsNear({11, 2, 3})) << name << " " << part;
        }
        EXPECT_THAT(root.Find("End")->Position(), IsNear({11, 2, 3}));
        // The beam is aimed along positive x, so the end piece has to face negative x.
        EXPECT_THAT(root.Find("End")->Forward(), IsNear({-1, 0, 0})) << "its sparks fly back along the beam";
    }
}

TEST_F(FxMotionTest, ARingSpreadsToItsRadiusAndFades) {
    Shockwave& wave = Spawn<Shockwave>([](Shockwave& each) {
        each.startRadius = 1;
        each.endRadius = 6;
        each.duration = 0.5f;
        each.color = Color{1, 1, 1, 0.8f};
    });
    const Material& material = *wave.Self().Get<MeshRenderer>()->materials.front();
    float last = 0;
    for (int i = 0; i < 32; ++i) {
        Frames(1);
        // The x scale stands for the ring's radius. It may hold still from one frame to the next
        // but not shrink, and it ends at endRadius, 6.
        EXPECT_GE(wave.Self().LocalScale().x, last);
        last = wave.Self().LocalScale().x;
    }
    EXPECT_NEAR(last, 6, 0.05f);
    EXPECT_EQ(material.color.a, 0) << "gone once spread";
}

}  // namespace
}  // namespace kestrun::content::fx

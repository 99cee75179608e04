// The checkpoint beacon's height and width by the player's distance, its fades, and the marker facing the player.
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas_group.h"
#include "game/missions/beacon.h"
#include "guidance_world.h"

namespace kestrun::game {
namespace {

// The beacon's parts are assigned inside Spawn's callback, and the tests then move the hero and
// run a frame to make the beacon measure its distance again.
class BeaconTest : public GuidanceTest {
protected:
    CheckPointLiner& AddBeacon() {
        return Spawn<CheckPointLiner>([](CheckPointLiner& beacon) {
            Object& root = beacon.Self();
            beacon.line = root.Add<LineRenderer>();
            beacon.pos1 = root.AddChild("Base");
            beacon.pos2 = root.AddChild("Top");
            // A height outside 10 to 100 is dropped and not clamped: at 20 m the beacon stays 20
            // tall instead of going to 10.
            beacon.min = 10;
            beacon.max = 100;
            beacon.canvasalpha = root.Add<ui::CanvasGroup>();
            beacon.image = root.AddChild("Mark").Add<Sprite>();
            beacon.image->color = Color::Hex(0xffcc00);
        });
    }
};

TEST_F(BeaconTest, ItStandsAThirdOfThePlayersDistanceTallWithinItsBandAndThinBelowThirtyMetres) {
    CheckPointLiner& beacon = AddBeacon();
    struct Step {
        float away, height, width;
    } steps[] = {
        {150, 50, 4}, {60, 20, 1}, {20, 20, 1},   // 6.7 m lies below the band: it keeps its height
        {120, 40, 4}, {75, 25, 1}, {600, 25, 1},  // 200 m lies above it
    };
    // The rows share one beacon and depend on their order, since a row outside the band shows the
    // height of the row before it.
    for (const Step& step : steps) {
        hero->SetPosition({step.away, 0, 0});
        Frames(1);
        EXPECT_NEAR(beacon.height, step.height, 1e-3f) << step.away;
        EXPECT_EQ(beacon.line->startWidth, step.width) << step.away;
        EXPECT_EQ(beacon.line->endWidth, step.width) << step.away;
        EXPECT_THAT(beacon.line->points.at(1), IsNear({0, step.height, 0})) << step.away;
    }
}

TEST_F(BeaconTest, AFadeStepsByATenthAndAnotherFadeTakesOver) {
    CheckPointLiner& beacon = AddBeacon();
    hero->SetPosition({60, 0, 0});  // short, so the line's width is the fade's
    Frames(1);
    // Off the grid of tenths on purpose: nine steps leave 0.05, so the tenth would go below zero
    // if it were not clamped.
    beacon.canvasalpha->alpha = 0.95f;
    beacon.StartAnimation();
    // A step comes every 0.05 seconds, so nine are done by 0.45 and the tenth follows at 0.5.
    Advance(0.46f);
    EXPECT_NEAR(beacon.canvasalpha->alpha, 0.05f, 1e-4f) << "nine steps";
    EXPECT_NEAR(beacon.image->color.a, 0.05f, 1e-4f);
    EXPECT_FALSE(Logged("Hide"));
    Advance(0.05f);
    EXPECT_EQ(beacon.canvasalpha->alpha, 0) << "the tenth is clamped";
    EXPECT_TRUE(Logged("Hide"));

    beacon.EndAnimation();
    // Four steps up from zero, which makes 0.4.
    Advance(0.21f);
    beacon.StartAnimation();  // back down from 0.4, not fighting the rise
    // Time for twelve steps where four suffice; a rise still running would cancel them and hold
    // the alpha up.
    Advance(0.6f);
    EXPECT_EQ(beacon.canvasalpha->alpha, 0);
    EXPECT_EQ(beacon.line->startWidth, 0);
}

TEST_F(BeaconTest, TheMarkerTurnsOnlyAboutTheVerticalToFaceThePlayer) {
    CheckPointDirection& marker = Spawn<CheckPointDirection>({}, {{0, 20, 0}, {}});
    hero->SetPosition({-10, 0, 0});
    Frames(1);
    // The marker hangs 20 m up, so a forward axis aimed straight at the hero would dip; the
    // expected one stays level.
    EXPECT_THAT(marker.Self().Forward(), IsNear(axis::left));
}

}  // namespace
}  // namespace kestrun::game

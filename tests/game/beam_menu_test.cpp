/*
 * Holds the menu's beam on a man who has health and a death counter, then reads where its two ends
 * landed and which way they face. A deliberate miss and a switch off and on follow.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/core/health.h"
#include "game/hero/menu_beam.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

class BeamMenuTest : public EngineTest {};

TEST_F(BeamMenuTest, TheStartAndEndFaceEachOtherAndNothingTheBeamRestsOnDies) {
    Object& man = NewObject("Man", {{0, 1, 10}, {}});
    man.SetTag("Pedestrain");
    man.Add<CapsuleCollider>();
    int deaths = 0;
    Health& health = man.Add<Health>();
    health.onDieEvent.Add(health, [&deaths] { ++deaths; });
    MagicBeamScriptMainMenu& beam = Spawn<MagicBeamScriptMainMenu>([](MagicBeamScriptMainMenu& made) {
        made.beamLineRendererPrefab = {[](Object& look) { look.Add<LineRenderer>(); }};
        made.beamStartPrefab = {[](Object&) {}};
        made.beamEndPrefab = {[](Object&) {}};
    });
    ASSERT_TRUE(beam.beam && beam.beamStart && beam.beamEnd);

    // Holding the beam on him for many frames lets a kill that comes with a delay show up in the
    // count too.
    for (int frame = 0; frame < 90; ++frame) {
        beam.ShootBeamInDir({0, 1, 0}, axis::forward * 2.f);
        Frames(1);
    }
    // The man's capsule is 0.5 m in radius; the beam stops a metre short of it.
    EXPECT_THAT(beam.beamEnd->Position(), IsNear({0, 1, 10 - 0.5f - beam.beamEndOffset}, 1e-2f));
    EXPECT_THAT(beam.beamStart->Position(), IsNear({0, 1, 0}));
    EXPECT_THAT(beam.beamStart->Forward(), IsNear(axis::forward));
    EXPECT_THAT(beam.beamEnd->Forward(), IsNear(-axis::forward));
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(health.isGoingDead);

    // From x = 5 the beam passes the man, whose capsule reaches 0.5 m from x = 0. The aim is 2
    // long, so the end lands at z = 200.
    beam.ShootBeamInDir({5, 1, 0}, axis::forward * 2.f);
    EXPECT_THAT(beam.beamEnd->Position(), IsNear({5, 1, 200})) << "a miss goes a hundred times the aim";

    beam.SetEnabled(false);
    for (const Ref<Object>& part : {beam.beam, beam.beamStart, beam.beamEnd}) EXPECT_FALSE(part->IsActive());
    beam.SetEnabled(true);
    EXPECT_TRUE(beam.beam->IsActive());
    EXPECT_TRUE(beam.beamEnd->IsActive());
    // The start is checked after a new shot, unlike the beam and the end, which are expected back
    // on enabling.
    beam.ShootBeamInDir({0, 1, 0}, axis::forward);
    EXPECT_TRUE(beam.beamStart->IsActive()) << "back with the beam";
}

}  // namespace
}  // namespace kestrun::game

/*
 * Blows up two kinds of car in the whole game's setup and follows what is left over time. BlowUp
 * leaves the scene one frame after the blast, and the test then steps the clock to just before and
 * just after each moment when something should vanish.
 */
#include <gtest/gtest.h>

#include "content/game.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "support/engine_test.h"

namespace kestrun::content {
namespace {

class CarWrecksTest : public EngineTest {
protected:
    CarWrecksTest() {
        RegisterGame();
        NewObject("hub").Add<game::GameplayController>();
        NewObject("audio").Add<game::ZAudioManager>();
    }

    /// Blows up a fresh car of the template `kind` and lets the blast play for a frame.
    void BlowUp(const char* kind) {
        Object& car = Instantiate(Templates::Find(kind));
        car.Show();
        Frames(2);
        // Far more damage than a car's health, so one hit destroys it.
        car.Get<game::Health>()->Damage(1e6f);
        Frames(1);
    }
};

TEST_F(CarWrecksTest, ABlownUpCarThrowsOutBitsThatGoSoonAndItsWreckGoesAfterItsKindsTime) {
    struct Case {
        const char* kind;
        float wreckTime;  // s
    };
    for (const Case& c : {Case{"TrafficCar_Sedan", 5}, Case{"Car_Sedan", 10}}) {
        SCOPED_TRACE(c.kind);
        BlowUp(c.kind);
        const Ref<Object> debris = Scenes::Find("WreckDebris");
        ASSERT_TRUE(debris);
        ASSERT_GT(debris->ChildCount(), 0);
        // Held from the start, because the piece is switched off at 2 s while its holder stays
        // until the wreck goes.
        const Ref<Object> piece = debris->Child(0);
        Advance(0.5f);
        EXPECT_TRUE(piece->IsActive());
        EXPECT_GT(piece->Position().y, debris->Position().y + 1) << "thrown up by the blast";
        Advance(1.6f);
        EXPECT_FALSE(piece->IsActive()) << "gone 2 s after the blast";
        // The steps so far add up to 2.1 s, so this stops 0.2 s before the wreck's time and the
        // next step passes it by 0.2 s: 4.8 and 5.2 s for the traffic car.
        Advance(c.wreckTime - 2.3f);
        EXPECT_TRUE(Scenes::Find("Wreck"));
        Advance(0.4f);
        EXPECT_FALSE(Scenes::Find("Wreck"));
        EXPECT_FALSE(Scenes::Find("WreckDebris")) << "the thrown bits' holder goes too";
    }
}

}  // namespace
}  // namespace kestrun::content

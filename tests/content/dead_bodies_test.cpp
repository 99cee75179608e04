/*
 * Plays out deaths of people made from the game's templates and checks what is heard and seen
 * afterwards. The fixture registers the templates and sets up the audio manager, whose one source
 * shows by its clip which cry was played. The tests move time on in steps and look between them,
 * because the order matters: silence before the cry, and the fall before the fire.
 */
#include <gtest/gtest.h>

#include "content/cast/cast.h"
#include "content/game.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "game/core/audio_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/health.h"
#include "game/world/npc_activator.h"
#include "game/world/npc_damage.h"
#include "support/engine_test.h"

namespace kestrun::content {
namespace {

class DeadBodiesTest : public EngineTest {
protected:
    DeadBodiesTest() {
        RegisterGame();
        Object& sounds = Instantiate([](Object& root) { root.Add<AudioSource>(); });
        auto& manager = sounds.Add<game::ZAudioManager>();
        manager.hitAudioSource = sounds.Get<AudioSource>();
        // One clip in each list leaves no choice, so the clip's name tells which list the cry came
        // from.
        manager.menDieClips = {AudioClip::Load("MenDie1")};
        manager.womenDieClips = {AudioClip::Load("WomenDie1")};
        cries = manager.hitAudioSource;
        Frames(1);
    }

    /// The clip the death cries played last, by name; empty while none has.
    std::string Cried() const { return cries->clip ? cries->clip.Name() : std::string(); }

    // The source keeps its last clip, so a test has to clear it before it listens for a new cry.
    Ref<AudioSource> cries;
};

TEST_F(DeadBodiesTest, ABodyCriesOnceAsItGoesAndTheLivingGoQuietly) {
    struct Case {
        std::string person;
        std::string cry;
    };
    for (const Case& each : {Case{"Pedestrian_Man_1Walker", "MenDie1"}, Case{"Pedestrian_Woman_1Walker", "WomenDie1"},
                             Case{"PoliceMan_1", "MenDie1"}, Case{"PoliceOfficer_1", "MenDie1"}}) {
        SCOPED_TRACE(each.person);
        const Template person = Templates::Find(each.person);
        ASSERT_TRUE(person);
        cries->clip = {};
        const Ref<Object> body = Instantiate(person, {});
        body->Show();
        Frames(2);
        // Hidden and shown again while alive, which must not be taken for a body that is cleared
        // away.
        body->Hide();
        body->Show();
        Frames(2);
        EXPECT_EQ(Cried(), "") << "taken away alive, it makes no sound";

        body->Get<game::Health>()->ImmediateDeath();
        Frames(2);
        EXPECT_EQ(Cried(), "") << "it lies a while first";
        // The cry has to come within these 4.5 seconds, but not in the two frames before them.
        Advance(4.5f);
        EXPECT_EQ(Cried(), each.cry) << "its cry as the body goes";

        // A walker goes back to its spawner and may walk again.
        cries->clip = {};
        // The body may be gone by now, so it is used only if the reference still holds. Showing
        // and destroying it makes it vanish a second time, which must stay silent.
        if (body) {
            body->Show();
            Frames(2);
            body->Destroy();
            Frames(2);
        }
        EXPECT_EQ(Cried(), "") << "one cry for one death";
    }
}

TEST_F(DeadBodiesTest, AManKilledInTheFireBreathBurnsOnceHeLiesStill) {
    // Set before the death, so that the man dies with the fire already on.
    NewObject("hub").Add<game::GameplayController>().isMonsterFired = true;
    const Ref<Object> body = Instantiate(Templates::Find("PoliceMan_1"), {});
    body->Show();
    Frames(2);
    const Ref<Animator> animator = body->GetInChildren<Animator>();
    const Ref<game::DisableAnimator> stills = body->Get<game::DisableAnimator>();
    // These are dereferenced below, so a template without them ends the test here.
    ASSERT_TRUE(animator && stills && stills->FireEffect);
    body->Get<game::NpcActivator>()->ActivateNPCBehavior();
    Frames(2);
    body->Get<game::Health>()->ImmediateDeath();
    Advance(0.5f);
    EXPECT_TRUE(animator->IsEnabled()) << "while he falls";
    EXPECT_FALSE(stills->FireEffect->IsActiveInScene());
    // Makes 1.5 seconds since the death. With the look at 0.5 seconds, this requires the animator
    // to stop and the fire to start somewhere in the second between.
    Advance(1);
    EXPECT_FALSE(animator->IsEnabled()) << "on the ground, still";
    EXPECT_TRUE(stills->FireEffect->IsActiveInScene()) << "and burning";
}

}  // namespace
}  // namespace kestrun::content

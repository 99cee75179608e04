/*
 * The menu's scenery is checked here: hero skins, two camera movements, a picture show, and
 * buttons and frames that move. Each test spawns one component with its fields filled, lets time
 * pass, and reads the resulting texture, position or alpha. Waits are mostly built from the
 * components' own durations, with small margins because a frame seldom ends exactly on a turning
 * point.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/image_fader.h"
#include "game/frontend/menu_cameras.h"
#include "game/frontend/menu_details.h"
#include "game/frontend/mode_selecter.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

using SceneryTest = EngineTest;

TEST_F(SceneryTest, TheSkinSwitcherWearsTheSavedSkinKeptInRangeAndCyclesRound) {
    const std::vector<TextureId> skins{TextureId{1}, TextureId{2}, TextureId{3}};
    // An index out of range goes to the nearest end: 7 becomes 2, the last of three skins, and -3
    // becomes 0. No frame runs before the check, so the skin is put on during the spawn.
    for (const auto& [saved, worn] : {std::pair{std::optional<int>(), 0}, {7, 2}, {-3, 0}, {1, 1}}) {
        Restart();
        if (saved) Prefs::SetInt("CharTex", *saved);
        const std::shared_ptr<Material> material = Material::Make();
        CharacterTextureSwitcher& switcher = Spawn<CharacterTextureSwitcher>([&](CharacterTextureSwitcher& switcher) {
            switcher.mat = material;
            switcher.textures = skins;
        });
        EXPECT_EQ(material->texture, skins[worn]) << saved.value_or(-9);
        // Only a start on the last skin can show the wrap, so the other cases stop here. From
        // index 2 the next skin is 0, and that choice is saved at once.
        if (worn != 2) continue;
        switcher.NextTexture();
        EXPECT_EQ(material->texture, skins[0]);
        EXPECT_EQ(Prefs::Int("CharTex"), 0);
    }
}

TEST_F(SceneryTest, OnlyTheFirstCameraPoseOrbits) {
    Object& poses = NewObject("Poses");
    std::vector<Ref<Object>> campos{poses.AddChild("Front", {0, 2, -6}), poses.AddChild("Side", {6, 2, 0})};
    camorbit& orbit = Spawn<camorbit>([&](camorbit& orbit) {
        orbit.target = NewObject("Hero");
        orbit.campos = campos;
    });
    Frames(1);
    EXPECT_TRUE(orbit.rotateon);
    // The camera takes the chosen pose within the call, so its position can be checked with no
    // frame in between. Turning is off at this pose, or the next frames would carry the camera
    // away from it.
    orbit.camchange(1);
    EXPECT_FALSE(orbit.rotateon);
    EXPECT_THAT(orbit.Self().Position(), IsNear({6, 2, 0}));
    orbit.camchange(0);
    EXPECT_TRUE(orbit.rotateon);
}

TEST_F(SceneryTest, TheDriftWandersOnACircleAboutThePivotOnDrawsOfItsOwn) {
    // This is a copy of the shared random sequence, taken before the drift exists. At the end both
    // make one draw, and the results agree only if the drift took nothing from the shared sequence
    // in the meantime.
    RandomSequence game = Random();
    Object& pivot = NewObject("Pivot", {{1, 3, 2}, {}});
    MenuCameraLerping& drift = Spawn<MenuCameraLerping>([&](MenuCameraLerping& drift) { drift.pivot = pivot; });
    // Each target lies at the pivot's height and one radius from it. It is copied before the wait,
    // because the drift overwrites `randomPoint` on arrival and that change is the sign that the
    // leg is over.
    for (int leg = 0; leg < 3; ++leg) {
        const Vec3 point = drift.randomPoint;
        EXPECT_NEAR(point.y, 3, 1e-4f);
        EXPECT_NEAR(Length(point - pivot.Position()), drift.radius, 1e-3f);
        ASSERT_TRUE(AdvanceUntil([&] { return drift.randomPoint != point; }, 3)) << "the next point once there";
    }
    EXPECT_EQ(Random().Int(0, 1 << 30), game.Int(0, 1 << 30)) << "however long the menu is looked at";
}

class FaderTest : public EngineTest {
protected:
    RelaxingImageFader& AddFader(int pictures) {
        return Spawn<RelaxingImageFader>([&](RelaxingImageFader& fader) {
            for (int i = 0; i < pictures; ++i) fader.images.push_back(fader.Self().AddChild("Slide").Add<ui::Image>());
            fader.progressFill = fader.Self().AddChild("Fill").Add<ui::Image>();
        });
    }
};

TEST_F(FaderTest, PicturesTakeTurnsAndTheBarStartsAgain) {
    RelaxingImageFader& fader = AddFader(2);
    const auto alphas = [&] { return std::pair{fader.images[0]->Alpha(), fader.images[1]->Alpha()}; };
    EXPECT_EQ(alphas(), std::pair(1.f, 0.f));
    // One turn is the display time plus the fade. The extra 0.1 s puts the check just after the
    // fade, and the next wait of exactly one turn keeps that margin.
    Advance(fader.displayDuration + fader.fadeDuration + 0.1f);
    EXPECT_EQ(alphas(), std::pair(0.f, 1.f));
    EXPECT_EQ(fader.currentImageIndex, 1);
    Advance(fader.displayDuration + fader.fadeDuration);
    EXPECT_EQ(alphas(), std::pair(1.f, 0.f)) << "round to the first";
    // The two readings show a restart and not merely a slow bar: it stands above 0.7 here and
    // below 0.3 after another 1.5 s, which a bar that only fills could not do.
    EXPECT_GT(fader.progressFill->fillAmount, 0.7f);
    Advance(1.5f);
    EXPECT_LT(fader.progressFill->fillAmount, 0.3f) << "filled, and started again";

    // Hiding stops the sequence but leaves the alphas as they were, so the picture on show is not
    // blanked.
    fader.Self().Hide();
    EXPECT_EQ(alphas(), std::pair(1.f, 0.f));
    EXPECT_FALSE(fader.sequence.IsPlaying());
}

TEST_F(FaderTest, OnePictureAtATimeOfMany) {
    RelaxingImageFader& fader = AddFader(5);
    for (int step = 1; step <= 7; ++step) {
        // The 0.05 s is added once and carries through the later steps, so each sample falls just
        // after a fade. Seven steps over five pictures pass the end of the list: step 5 shows
        // picture 0 and step 7 picture 2.
        Advance(fader.displayDuration + fader.fadeDuration + (step == 1 ? 0.05f : 0));
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(fader.images[i]->Alpha(), i == step % 5 ? 1 : 0, 0.05f) << step << " " << i;
    }
}

TEST_F(FaderTest, APictureAloneFadesOutAndBackIn) {
    RelaxingImageFader& fader = AddFader(1);
    // With one picture the next one is the same picture, so it cannot fade in and out at once. It
    // is almost gone after the usual turn and needs a second fade to return.
    Advance(fader.displayDuration + fader.fadeDuration);
    EXPECT_LT(fader.images[0]->Alpha(), 0.05f);
    Advance(fader.fadeDuration);
    EXPECT_GT(fader.images[0]->Alpha(), 0.95f);
}

TEST_F(SceneryTest, TheModeButtonsBounceInAndGoBackWhenTheScreenCloses) {
    ModeSelecter& modes = Spawn<ModeSelecter>([](ModeSelecter& modes) {
        modes.careerButton = modes.Self().AddChild("Career").Add<ui::RectTransform>();
        // The starting position is set in the callback, before the move begins, because it is the
        // place that going back must restore exactly and with no time passing.
        modes.careerButton->position = {-1500, 10};
        modes.bigCharacterSelection = NewObject("Hero");
        modes.bigCharacterSelection->Hide();
    });
    Advance(ModeSelecter::arriveSeconds + 0.1f);
    EXPECT_NEAR(modes.careerButton->position.x, ModeSelecter::careerAt, 1e-3f);
    modes.LetsGoBack();
    EXPECT_EQ(modes.careerButton->position, Vec2(-1500, 10));
    EXPECT_TRUE(modes.bigCharacterSelection->IsActive());
}

TEST_F(SceneryTest, AHighlightSwingsToAndFro) {
    HighLighter& frame = Spawn<HighLighter>([](HighLighter& frame) { frame.Self().Add<ui::RectTransform>(); });
    const Ref<ui::RectTransform> rect = frame.Self().Get<ui::RectTransform>();
    // One swing time carries the frame out to `swing` and the next brings it back to 0. The
    // tolerance of 2 allows for a frame that ends a little before or after the turn.
    Advance(HighLighter::swingTime);
    EXPECT_NEAR(rect->position.x, HighLighter::swing, 2);
    Advance(HighLighter::swingTime);
    EXPECT_NEAR(rect->position.x, 0, 2);
}

}  // namespace
}  // namespace kestrun::game

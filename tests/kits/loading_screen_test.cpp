// Loading scenes by name behind the overlay.
#include "kits/loading/loading_screen.h"

#include "engine/core/fault.h"
#include "engine/render/screen_batch.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "support/engine_test.h"

namespace kestrun::loading {
namespace {

// Sets up two scenes and the overlay's template, and starts each test in Street with one frame
// run. Both scenes hold a child named Marker, so finding one shows that some scene is there, not
// which.
class LoadingScreenTest : public EngineTest {
protected:
    LoadingScreenTest() {
        Screen::SetSize({1920, 1080});
        for (const char* scene : {"Street", "Yard"}) {
            Scenes::Add(scene, [](Object& root) { root.AddChild("Marker"); });
        }
        Templates::Add(screenTemplate, [](Object& root) {
            root.Add<ui::Canvas>().order = 100;
            root.Add<ui::RectTransform>();
            auto& screen = root.Add<LoadingScreen>();
            screen.group = root.Add<ui::CanvasGroup>();
            Object& bar = root.AddChild("Bar");
            bar.Add<ui::RectTransform>().Stretch();
            screen.progressFill = bar.Add<ui::Image>();
            screen.progressFill->fill = ui::Image::Fill::Horizontal;
        });
        Scenes::Load("Street");
        Frames(1);
    }

    /// The shown overlays.
    static std::vector<Ref<LoadingScreen>> Screens() {
        // A finished overlay drops out of this list although the next load uses it again: the
        // search passes over hidden objects.
        std::vector<Ref<LoadingScreen>> found;
        for (const Ref<Object>& object :
             Scenes::FindAll([](const Object& object) { return bool(object.Get<LoadingScreen>()); })) {
            found.push_back(object->Get<LoadingScreen>());
        }
        return found;
    }
};

TEST_F(LoadingScreenTest, CoversTheLoadAtFullSpeedAndGoesOnceTheSceneRuns) {
    // Starts from a stopped clock, so the scale of 1 below can only come from the load itself.
    Time::SetScale(0);
    LoadingScreen::LoadScene("Yard");
    ASSERT_EQ(Screens().size(), 1u);
    LoadingScreen& screen = *Screens().front();
    EXPECT_TRUE(LoadingScreen::IsLoading());
    EXPECT_EQ(Time::Scale(), 1);
    Frames(1);
    EXPECT_TRUE(Scenes::IsLoaded("Yard"));
    EXPECT_FALSE(Scenes::IsLoaded("Street"));
    // It lasts across the load, over the new scene, and takes the touches.
    EXPECT_TRUE(screen.Self().IsActiveInScene());
    // The middle of the 1920 by 1080 screen. The bar is stretched over the whole overlay, so it is
    // the graphic hit there.
    EXPECT_EQ(ui::Interface::Get().HitAt({960, 540}).graphic, screen.progressFill.Get());
    float fill = screen.progressFill->fillAmount;
    // The bar may stand still between frames but must not run back, so each frame is compared with
    // the one before.
    while (LoadingScreen::IsLoading()) {
        Frames(1);
        EXPECT_GE(screen.progressFill->fillAmount, fill);
        fill = screen.progressFill->fillAmount;
    }
    EXPECT_EQ(fill, 1);
    // One frame of 1/60 s from the fixture, then the shortest showing and the fade; 0.1 s allows
    // for about six frames more.
    EXPECT_NEAR(Time::RealNow(), 1 / 60.f + screen.shortestShown + screen.fadeTime, 0.1f);
    EXPECT_FALSE(screen.Self().IsActiveInScene());
    EXPECT_TRUE(Scenes::Find("Marker"));
}

TEST_F(LoadingScreenTest, ReloadsTheSceneItIsInWithTheSameOverlay) {
    LoadingScreen::LoadScene("Yard");
    ASSERT_EQ(Screens().size(), 1u);
    const Ref<LoadingScreen> first = Screens().front();
    ASSERT_TRUE(AdvanceUntil([] { return !LoadingScreen::IsLoading(); }, 3));
    EXPECT_TRUE(Screens().empty()) << "hidden once done";
    // Yard is loaded over itself, so its name can't tell the old scene from the new. This
    // reference can: it turns false once the old marker is gone.
    const Ref<Object> marker = Scenes::Find("Marker");
    LoadingScreen::LoadScene("Yard");
    EXPECT_EQ(Screens(), std::vector<Ref<LoadingScreen>>{first});
    Frames(2);
    EXPECT_FALSE(marker) << "the scene was loaded afresh";
    EXPECT_TRUE(LoadingScreen::IsLoading());
    ASSERT_TRUE(AdvanceUntil([] { return !LoadingScreen::IsLoading(); }, 3));
    EXPECT_TRUE(Scenes::Find("Marker"));
}

TEST_F(LoadingScreenTest, AnUnknownSceneIsAFaultAndChangesNothing) {
    LoadingScreen::LoadScene("Nowhere");
    EXPECT_EQ(Faults::Take().size(), 1u);
    EXPECT_FALSE(LoadingScreen::IsLoading());
    // Gives a load that was started by mistake the time to replace Street before the check.
    Frames(2);
    EXPECT_TRUE(Scenes::IsLoaded("Street"));
}

}  // namespace
}  // namespace kestrun::loading

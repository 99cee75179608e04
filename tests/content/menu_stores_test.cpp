/*
 * Drives the menu's hero, power and weapon stores through their own methods and checks which
 * objects, cameras and poses are active afterwards. Choosing a hero on the hero page carries over
 * to the powers page, whose previews borrow the view and the hero and must give both back when
 * they end or the page is hidden. The last two tests measure how the guns lie on their stage and
 * which way the wheel's prizes read.
 */
#include "content/game.h"
#include "content/menus/wheel.h"
#include "content/scenes/main_menu.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/base_game_manager.h"
#include "game/frontend/hero_store.h"
#include "game/frontend/menu_cameras.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/sprint_store.h"
#include "game/hero/menu_beam.h"
#include "support/engine_test.h"

namespace kestrun::content {
namespace {

class MenuStores : public EngineTest {
protected:
    MenuStores() { RegisterGame(); }

    // Opens the hero's screen as well, since the stores stand inside it, and runs a frame with it
    // showing before a test calls them.
    game::MenuManager& LoadMenu() {
        Scenes::Load(scenes::mainMenuScene);
        Frames(2);
        game::MenuManager& menu = *Scenes::FindComponent<game::MenuManager>();
        menu.characterSelectionGroup->Self().Show();
        Frames(1);
        return menu;
    }

    // A name that is not found counts as not shown, so a false answer alone does not tell a hidden
    // object from an absent one.
    static bool Shown(std::string_view name) {
        const Ref<Object> found = Scenes::Find(name);
        return found && found->IsActiveInScene();
    }
};

TEST_F(MenuStores, TheSecondHeroTakesTheFirstsPlaceWithHisCardAndLeavesWithTheMenusHero) {
    game::MenuManager& menu = LoadMenu();
    auto& store = *menu.characterSelectionGroup->Self().Find("HeroPage")->Get<game::PlayerSelection>();
    // With two heroes, each call moves on to the other: this one shows the second, and the call at
    // the end of the test returns to the first.
    store.SelectPlayerIndex();
    EXPECT_TRUE(menu.Kestrun_02->IsActiveInScene());
    EXPECT_FALSE(menu.Kestrun_01->IsActiveInScene());
    EXPECT_TRUE(Shown("KestraIntro"));
    EXPECT_FALSE(Shown("KestrunIntro"));
    EXPECT_EQ(store.WeaponPrice, 5000) << "her price came with her";
    // Looking at a locked hero changes the model, card and price but not the hero in play, so the
    // name is still the first one's.
    EXPECT_EQ(game::BaseGameManager::Instance().playerName, "Kestrun_0") << "she is locked";

    menu.playeroff();
    EXPECT_FALSE(menu.Kestrun_02->IsActiveInScene()) << "away from the weapons";
    // The menu must bring back the hero last looked at, not the first one by default.
    menu.playeron();
    EXPECT_TRUE(menu.Kestrun_02->IsActiveInScene());
    EXPECT_FALSE(menu.Kestrun_01->IsActiveInScene());

    store.SelectPlayerIndex();
    EXPECT_TRUE(Shown("KestrunIntro"));
    EXPECT_FALSE(Shown("KestraIntro"));
    EXPECT_EQ(store.WeaponPrice, 0);
}

TEST_F(MenuStores, ThePreviewsPlayOnTheChosenHero) {
    // Marks the second hero as owned before the menu loads. Without it, selecting her would leave
    // Kestrun_0 as the hero in play, as in the test above.
    Prefs::SetInt("Kestrun_1", 1);
    game::MenuManager& menu = LoadMenu();
    Object& group = menu.characterSelectionGroup->Self();
    group.Find("HeroPage")->Get<game::PlayerSelection>()->SelectPlayerIndex();
    ASSERT_EQ(game::BaseGameManager::Instance().playerName, "Kestrun_1");
    group.Find("HeroPage")->Hide();
    Object& page = *group.Find("PowersPage");
    page.Show();
    Frames(1);
    auto& store = *page.Get<game::SuperPowersStore>();

    store.StartSprintEffect(1);
    EXPECT_TRUE(Shown("Runner1"));
    EXPECT_FALSE(Shown("Runner0"));
    EXPECT_TRUE(store.sprintParticles_1[1]->IsActiveInScene()) << "her flame";
    EXPECT_TRUE(store.Cam->IsActiveInScene());
    EXPECT_FALSE(store.CamView->IsActiveInScene());
    store.BackFromSprintEffect();
    EXPECT_FALSE(Shown("SprintPlayer"));
    EXPECT_TRUE(store.CamView->IsActiveInScene());

    store.PlaySuperPowerSelection(0);
    // The beam starts only after laserDelay, so the clock goes just past it.
    Advance(game::SuperPowersStore::laserDelay + 0.05f);
    // The entries of power0 go by hero: 1 is the second hero's beam, and the first hero's must
    // stay off.
    EXPECT_TRUE(store.power0[1]->IsActiveInScene());
    EXPECT_FALSE(store.power0[0]->IsActiveInScene());
    Frames(2);
    // From her hands down onto the paving beside the plinth, where the page's aiming spot lies.
    const auto& beam = *store.power0[1]->Get<game::MagicBeamScriptMainMenu>();
    EXPECT_THAT(beam.beamStart->Position(), IsNear(store.power0[1]->Position()));
    const Vec3 end = beam.beamEnd->Position();
    EXPECT_LT(end.y, 0.3f);
    // The height is dropped to measure how far the end lies from the upright line through the
    // origin.
    EXPECT_GT(Length(Vec3{end.x, 0, end.z}), 1.5f) << "off the plinth";
    EXPECT_TRUE(beam.beam->IsActiveInScene());
    const Animator& pose = *menu.Kestrun_02->GetInChildren<Animator>();
    EXPECT_EQ(pose.LayerWeight(pose.LayerIndex("Laser")), 1) << "her arms held out";
    // Lets the first preview run out before the next power is asked for.
    Advance(game::SuperPowersStore::previewTime);
    store.PlaySuperPowerSelection(2);
    EXPECT_TRUE(Shown("Power2Hero1"));
    EXPECT_FALSE(Shown("Power2Hero0"));
    // For this power Power2Hero1 performs in place of the menu's own model, which is hidden
    // meanwhile.
    EXPECT_FALSE(menu.Kestrun_02->IsActiveInScene());
}

TEST_F(MenuStores, TheViewDriftsAboutTheHeroButHoldsStillForAPowersPreview) {
    game::MenuManager& menu = LoadMenu();
    Object& page = *menu.characterSelectionGroup->Self().Find("PowersPage");
    page.Show();
    Frames(1);
    auto& store = *page.Get<game::SuperPowersStore>();
    const Object& view = *store.CamView;
    const Camera& lens = *view.Get<Camera>();
    const Vec3 hero = menu.Kestrun_01->Position() + Vec3{0, 1, 0};
    // Turns the hero's place on screen into shares of the frame and asks that it lie near the
    // middle. In a frame 1920 by 1080 starting at 0, that is x between 672 and 1248 and y between
    // 270 and 810. A depth of zero or less means the point is not in front of the camera.
    const auto framed = [&] {
        const Vec3 seen = lens.WorldToScreen(hero);
        const ScreenRect frame = lens.PixelRect();
        const Vec2 across = (Vec2{seen.x, seen.y} - frame.min) / frame.size;
        return seen.z > 0 && std::abs(across.x - 0.5f) < 0.15f && std::abs(across.y - 0.5f) < 0.25f;
    };
    const Vec3 home = view.Position();
    float farthest = 0;
    for (int second = 0; second < 20; ++second) {
        Advance(1);
        // The greatest distance is kept because the view may have swung back near home by the last
        // second.
        farthest = std::max(farthest, Length(view.Position() - home));
        EXPECT_TRUE(framed()) << second << " s";
    }
    EXPECT_GT(farthest, 0.1f) << "the view drifts";

    store.PlaySuperPowerSelection(1);
    const Pose close = store.cam2Pos->WorldPose();
    // Stops 0.2 s before the preview ends; the 0.4 s further down then lands 0.2 s after the end.
    Advance(game::SuperPowersStore::previewTime - 0.2f);
    EXPECT_THAT(view.Position(), IsNear(close.position)) << "held on the preview's pose";
    // A dot product above 0.9999 allows less than one degree between the two directions.
    EXPECT_GT(Dot(view.Forward(), close.rotation * axis::forward), 0.9999f);
    Advance(0.4f);
    const Vec3 back = view.Position();
    EXPECT_GT(Length(back - close.position), 0.5f) << "back at the menu's own pose";
    Advance(3);
    EXPECT_GT(Length(view.Position() - back), 0.02f) << "drifting again";
    EXPECT_TRUE(framed());
}

TEST_F(MenuStores, LeavingThePowersPageEndsItsPreview) {
    game::MenuManager& menu = LoadMenu();
    Object& page = *menu.characterSelectionGroup->Self().Find("PowersPage");
    auto& store = *page.Get<game::SuperPowersStore>();
    // Here -1 means the sprint preview, and the others are numbers of powers. The same menu serves
    // all three rounds, so each must leave the page fit for the next.
    for (const int power : {-1, 0, 2}) {
        page.Show();
        Frames(1);
        if (power < 0) {
            store.StartSprintEffect(1);
        } else {
            store.PlaySuperPowerSelection(power);
        }
        // No frame runs between hiding the page and the checks, so hiding it must itself restore
        // the hero and the cameras.
        page.Hide();
        EXPECT_TRUE(menu.Kestrun_01->IsActiveInScene()) << power << ": the hero back on the plinth";
        EXPECT_TRUE(store.CamView->IsActiveInScene()) << power;
        EXPECT_FALSE(store.Cam->IsActiveInScene()) << power;
        EXPECT_TRUE(store.menuCameraLerping->IsEnabled()) << power << ": drifting again";
        EXPECT_FALSE(store.BackRunBtn->IsActive()) << power;
        // The laser's beam was due laserDelay after its preview began. Waiting past that moment
        // shows that hiding the page also called off what was still pending.
        Advance(game::SuperPowersStore::laserDelay + 0.1f);
        EXPECT_FALSE(store.power0[0]->IsActiveInScene()) << power << ": no beam comes late";
    }
}

TEST_F(MenuStores, EachGunLiesOnTheStoresPlinth) {
    LoadMenu();
    const Ref<Object> stage = Scenes::Find("WeaponStage");
    ASSERT_TRUE(stage);
    const Ref<Object> turntable = stage->Find("Turntable");
    ASSERT_TRUE(turntable);
    ASSERT_GT(turntable->ChildCount(), 0);
    for (Object* gun : turntable->Children()) {
        // Starting from the largest float means that a gun without any mesh fails the upper limit
        // below instead of passing unmeasured.
        float underside = std::numeric_limits<float>::max();
        for (const Ref<MeshRenderer>& part : gun->GetAllInChildren<MeshRenderer>()) {
            // The lowest point of all the gun's parts counts, in world space, so turned or nested
            // parts are measured as they lie.
            underside = std::min(underside, part->WorldBounds().min.y);
        }
        const float above = underside - stage->Position().y;
        EXPECT_GE(above, 0) << gun->Name() << " sinks into it";
        EXPECT_LT(above, 0.1f) << gun->Name() << " floats over it";
    }
}

TEST_F(MenuStores, EachPrizeOnTheWheelReadsFromItsMiddleOutwards) {
    Object& made = Instantiate([](Object& root) { menus::AddWheel(root); });
    const Ref<Object> wheel = made.Find("Wheel");
    ASSERT_TRUE(wheel);
    // One segment for each prize; this also keeps the loop from passing on an empty wheel.
    ASSERT_EQ(wheel->ChildCount(), static_cast<int>(std::size(menus::wheelPrizes)));
    for (Object* segment : wheel->Children()) {
        const Ref<Object> words = segment->Find("Prize");
        ASSERT_TRUE(words);
        // Text runs along its own right-hand axis, so this is the direction in which the words are
        // read.
        const Vec3 reading = words->Rotation() * axis::right;
        const Vec2 outwards = glm::normalize(words->Get<ui::RectTransform>()->position);
        // The dot product of two unit vectors above 0.99 allows about 8 degrees. A prize straight
        // above the middle has outwards (0, 1), so its words must be turned to read upwards.
        EXPECT_GT(glm::dot(Vec2{reading.x, reading.y}, outwards), 0.99f) << segment->Name();
    }
}

}  // namespace
}  // namespace kestrun::content

/*
 * These tests cover the icons that the small minimap and the full-screen map share, and the
 * buttons laid over mission pickups. An icon enters the highlighted list when shown and leaves it
 * when hidden. Opening the large map enlarges the listed icons in place, so the sizes changed are
 * the very ones the small map uses, and closing must restore them. The pickup buttons are placed
 * each frame from a camera's view, and the manager's mission flags choose which set shows.
 */
#include "game/missions/large_map_icons.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "kits/minimap/minimap_item.h"
#include "kits/minimap/minimap_renderer.h"
#include "mission_fixture.h"

namespace kestrun::game {
namespace {

/// The city with the HUD's minimap and the full-screen map's renderer, switched off until the map opens.
class LargeMapIconsTest : public MissionTest {
protected:
    // The hub gets the small renderer before any icon is made, since icons register as they are
    // spawned. The large one is hidden within its own setup, so the map starts closed and a test
    // opens it with Show.
    void SetUp() override {
        GameplayController& hub = LoadCity();
        small = &Spawn<minimap::MinimapRenderer>([](minimap::MinimapRenderer& made) {
            made.Self().Add<ui::RectTransform>().size = {200, 200};
        });
        hub.MinimapCameraRender = *small;
        hub.MinimapDefaulRott = hub.Self().AddChild("North");
        large = &Spawn<minimap::MinimapRenderer>([](minimap::MinimapRenderer& made) {
            made.Self().Add<ui::RectTransform>().size = {800, 800};
            made.Self().Add<GetMinimapIcons>();
            made.Self().Hide();
        });
    }

    // The large sizes are twice the normal ones, so the two states are easy to tell apart: a size
    // of 20 becomes 40 on the open map, and a glow of 40 becomes 80.
    minimap::MinimapItem& Icon(Vec2 size, float glow, bool upright = false) {
        return Spawn<minimap::MinimapItem>([=](minimap::MinimapItem& item) {
            item.size = size;
            item.largeMapSize = size * 2.f;
            item.highlightSize = glow;
            item.largeMapHighlightSize = glow * 2;
            item.Self().Add<HighlightIcon>().IsDefaulRott = upright;
        });
    }

    minimap::MinimapRenderer* small = nullptr;
    minimap::MinimapRenderer* large = nullptr;
};

TEST_F(LargeMapIconsTest, ShownIconsAreHighlightedOnceAndGoWhenHidden) {
    minimap::MinimapItem& mark = Icon({20, 20}, 40, true);
    EXPECT_TRUE(small->IsHighlighted(mark));
    // Hiding and showing registers the icon a second time, which is what could put it in the list
    // twice.
    mark.Self().Hide();
    mark.Self().Show();
    EXPECT_EQ(small->highlighted->size(), 1u) << "registered twice, listed once";
    EXPECT_EQ(mark.heading, GameplayController::Instance->MinimapDefaulRott) << "upright, with the map's north";
    mark.Self().Hide();
    EXPECT_FALSE(small->IsHighlighted(mark));
}

TEST_F(LargeMapIconsTest, TheOpenMapDrawsHighlightedIconsLargeAndClosingGivesEachItsOwnSizeBack) {
    minimap::MinimapItem& first = Icon({20, 20}, 40);
    minimap::MinimapItem& second = Icon({30, 30}, 50);
    large->Self().Show();
    EXPECT_EQ(large->highlighted, small->highlighted) << "one list for both maps";
    EXPECT_FLOAT_EQ(first.size.x, 40);
    EXPECT_FLOAT_EQ(second.highlightSize, 100);
    // One goes from the list while the map is open; the other still gets its own sizes back.
    first.Self().Hide();
    large->Self().Hide();
    // The first icon had left the list before the map closed, and it has its own size back all the
    // same.
    EXPECT_FLOAT_EQ(first.size.x, 20);
    EXPECT_FLOAT_EQ(second.size.x, 30);
    EXPECT_FLOAT_EQ(second.highlightSize, 50);
}

TEST_F(LargeMapIconsTest, AnIconThatComesOnWhileTheMapIsOpenIsDrawnLargeFromItsFirstFrame) {
    // The icon can only be looked up as drawn if the renderer runs, so this test gives the map a
    // target and lets frames pass, which the test above does not need.
    large->target = Instantiate([](Object&) {});
    large->Self().Show();
    Frames(1);
    // Such as the hero's arrow, or a mission's start coming on offer, after the map opened.
    minimap::MinimapItem& late = Icon({20, 20}, 40);
    Frames(1);
    const Ref<Object> drawn = large->IconOf(late);
    ASSERT_TRUE(drawn);
    EXPECT_FLOAT_EQ(drawn->Get<ui::RectTransform>()->size.x, 40);
    EXPECT_FLOAT_EQ(late.highlightSize, 80);
    large->Self().Hide();
    EXPECT_FLOAT_EQ(late.size.x, 20);
    EXPECT_FLOAT_EQ(late.highlightSize, 40);
    // Opened again, it is enlarged once, not from the sizes the last opening gave it.
    large->Self().Show();
    // If opening had taken the enlarged size as the icon's own, closing would leave 40 here
    // instead of 20.
    large->Self().Hide();
    EXPECT_FLOAT_EQ(late.size.x, 20);
}

TEST_F(LargeMapIconsTest, PickupButtonsFollowThePickupsOfTheRunningSeriesOnly) {
    Object& view = Instantiate([](Object& root) { root.Add<Camera>(); }, {{0, 10, -20}, {}});
    Object& parent = GameplayController::Instance->Self().AddChild("Buttons");
    parent.Add<ui::RectTransform>().size = {1920, 1080};
    // Makes a pickup in the world and its button on the HUD, and returns them in that order.
    const auto pickup = [&](const char* name, Vec3 at) {
        Object& button = parent.AddChild(name);
        button.Add<ui::RectTransform>().size = {100, 100};
        return std::pair<Ref<Object>, Ref<Object>>{Instantiate([](Object&) {}, {at, {}}), button};
    };
    const auto [story, storyButton] = pickup("Story", {5, 0, 10});
    const auto [gone, goneButton] = pickup("Gone", {0, 0, 10});
    const auto [patient, patientButton] = pickup("Patient", {-5, 0, 10});
    gone->Hide();
    auto& picks = Spawn<MissionPickIcon>([&](MissionPickIcon& made) {
        made.cam = view.Get<Camera>();
        // Pickups and buttons are matched by position in their lists, so icons[i] must belong to
        // iconsButton[i]; the same goes for the ambulance pair.
        made.icons = {story, gone};
        made.iconsButton = {storyButton, goneButton};
        made.AmbuIcons = {patient};
        made.AmbuIconsButton = {patientButton};
        made.buttonParent = parent;
        // Spawned hidden, so that nothing is placed until the mission flag is set and Show is
        // called.
        made.Self().Hide();
    });
    manager->isMainStreamMissions = true;
    picks.Self().Show();
    Frames(1);
    EXPECT_TRUE(parent.IsActive());
    EXPECT_TRUE(storyButton->IsActive());
    EXPECT_FALSE(goneButton->IsActive()) << "its pickup is not there";
    EXPECT_FALSE(patientButton->IsActive()) << "no ambulance mission runs";
    const Vec2 first = storyButton->Get<ui::RectTransform>()->position;
    story->SetPosition({-5, 0, 10});
    Frames(1);
    // The pickup went from x = 5 to x = -5, so its button must move left; the margin of 10 rules
    // out a mere rounding difference.
    EXPECT_LT(storyButton->Get<ui::RectTransform>()->position.x, first.x - 10)
        << "it follows its pickup across the screen";

    // The story mission ends and the ambulance series runs: the other set shows, over its own pickup.
    manager->isMainStreamMissions = false;
    manager->isAmbulanceMissions = true;
    Frames(1);
    EXPECT_FALSE(storyButton->IsActive());
    EXPECT_TRUE(patientButton->IsActive());
    // The story pickup was moved to (-5, 0, 10), where the patient has stood from the start. The
    // story button is hidden by now but still holds its last place, so the two can be compared.
    EXPECT_EQ(patientButton->Get<ui::RectTransform>()->position, storyButton->Get<ui::RectTransform>()->position)
        << "both pickups stand at one spot now";
    picks.Self().Hide();
    EXPECT_FALSE(parent.IsActive());
}

}  // namespace
}  // namespace kestrun::game

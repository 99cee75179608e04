// Screen indicators: where they stand for targets in and out of view, their looks, and who makes and removes them.
#include "engine/time/tween.h"
#include "game/missions/indicator_edge.h"
#include "game/missions/indicator_spawners.h"
#include "guidance_world.h"

namespace kestrun::game {
namespace {

// The point lies where the line from the middle of the screen through the projected target meets a
// frame set in by the border. For (-40, -460) the offset from the middle is (-1000, -1000), and
// the frame's half height of 499.5 is reached before its half width of 919.5, which gives (960 -
// 499.5, 540 - 499.5) = (460.5, 40.5). A projection still inside the screen, such as (1500, 540),
// is pushed out to the frame as well.
TEST(IndicatorEdgeTest, ATargetOutOfViewPointsFromTheMiddleToTheBorder) {
    const Vec2 screen{1920, 1080};
    // 540 × 0.075 = 40.5 px in from the edge.
    struct Case {
        const char* what;
        Vec2 projected;
        Vec2 expected;
    } cases[] = {
        {"far right", {5000, 540}, {1879.5f, 540}},
        {"a little right", {1500, 540}, {1879.5f, 540}},
        {"high above", {960, 9000}, {960, 1039.5f}},
        {"down and left at 45 degrees meets the bottom", {-40, -460}, {460.5f, 40.5f}},
    };
    for (const Case& test : cases) {
        const Vec2 point = EdgePoint(test.projected, screen, BorderPixels(screen, 0.075f));
        EXPECT_NEAR(point.x, test.expected.x, 0.01f) << test.what;
        EXPECT_NEAR(point.y, test.expected.y, 0.01f) << test.what;
    }
}

TEST(IndicatorEdgeTest, AtTheBorderItSlidesToTheNearestPlaceClearOfTheButtons) {
    const Vec2 screen{1920, 1080}, size{60, 60};
    // The action buttons fill the bottom right corner up to 700 px.
    const ScreenRect buttons[] = {{{1600, 0}, {320, 700}}};
    // The mark's half size is 30, so its middle must reach y = 730 to clear the buttons, 430 px
    // up. Round the bottom corner it would travel 259.5 px down and 309.5 px left to x = 1570, 569
    // px in all.
    const Vec2 moved = ClearAlongEdge({1879.5f, 300}, size, screen, 40.5f, buttons);
    EXPECT_FLOAT_EQ(moved.x, 1879.5f) << "up the right side is nearer than round the corner";
    EXPECT_GE(moved.y, 730);
    // The few pixels above 730 leave room for a search that moves in steps.
    EXPECT_LE(moved.y, 736);
    EXPECT_EQ(ClearAlongEdge({1000, 40.5f}, size, screen, 40.5f, buttons), Vec2(1000, 40.5f)) << "already clear";
    // A single rectangle over the whole screen leaves no clear place, and the point must then come
    // back unchanged.
    const ScreenRect everything[] = {{{0, 0}, screen}};
    EXPECT_EQ(ClearAlongEdge({1000, 40.5f}, size, screen, 40.5f, everything), Vec2(1000, 40.5f)) << "nowhere to go";
}

class IndicatorTest : public GuidanceTest {
protected:
    // Relies on InitScreenIndicator adding the new indicator at the end of indicatorHolder, so
    // back() is the one just made.
    ScreenIndicator& Indicate(Object& target) {
        hub->InitScreenIndicator(target);
        return *hub->indicatorHolder.back()->Get<ScreenIndicator>();
    }
    static Vec2 Middle(const IndicatorBase& indicator) { return indicator.indicator->ScreenCenter(); }
};

TEST_F(IndicatorTest, InViewItStandsOnItsTargetWithItsDistanceAndOutOfViewAtTheBorderClearOfTheButtons) {
    // 12.7 m along the ground is cut to 12, not rounded to 13. With the 5 m of height the distance
    // would be about 13.6 m and the label would read 13m.
    Object& target = NewObject("Target", {{0, 5, 12.7f}, {}});
    ScreenIndicator& indicator = Indicate(target);
    EXPECT_EQ(indicator.Self().Parent().Get(), controls.Get());
    EXPECT_EQ(indicator.cam.Get(), hub->Camera_Player.Get());
    Frames(1);
    EXPECT_TRUE(indicator._isElementOnScreen);
    const Vec3 projected = hub->Camera_Player->WorldToScreen(target.Position());
    EXPECT_NEAR(Distance(Middle(indicator), Vec2(projected)), 0, 0.5f);
    EXPECT_EQ(indicator.IndicatorImage->color, indicator.onScreenColor);
    EXPECT_EQ(indicator.distanceText->text, "12m") << "on the ground: the target's height does not count";
    EXPECT_TRUE(indicator.distanceText->Self().IsActive());
    EXPECT_TRUE(indicator.distanceBacking->IsActive()) << "behind the words";
    Advance(0.2f);
    EXPECT_GT(EulerAngles(indicator.rotationHelper->Self().LocalRotation()).z, 1) << "turning as it came into view";

    // A button at the middle of the right side, where the indicator would stand.
    Object& button = hud->AddChild("Fire");
    ui::RectTransform& rect = button.Add<ui::RectTransform>();
    rect.Anchor({1, 0.5f});
    rect.size = {240, 300};
    rect.position = {-120, 0};
    button.Add<ui::Image>();
    button.Add<ui::Button>();

    // Behind and to the right: the player must turn right.
    target.SetPosition({10, 0, -5});
    Frames(1);
    EXPECT_FALSE(indicator._isElementOnScreen);
    EXPECT_EQ(indicator.IndicatorImage->color, indicator.offScreenColor);
    EXPECT_THAT(indicator.Self().LocalScale(), IsNear(Vec3{0.5f}));
    EXPECT_FALSE(indicator.distanceText->Self().IsActive());
    EXPECT_FALSE(indicator.distanceBacking->IsActive());
    EXPECT_NEAR(Middle(indicator).x, screen.x - 40.5f, 0.5f);
    const ScreenRect mark = indicator.indicator->ScreenBounds(), fire = rect.ScreenBounds();
    // Only the vertical extents are compared, because both stand at the right edge and overlap
    // sideways. Moving up or down is equally good here.
    EXPECT_TRUE(mark.min.y >= fire.min.y + fire.size.y || mark.min.y + mark.size.y <= fire.min.y)
        << "clear of the button, at " << Middle(indicator).y;

    // A look is applied once, as the view changes, and not again.
    indicator.IndicatorImage->color = Color::Hex(0x0000ff);
    Frames(1);
    EXPECT_EQ(indicator.IndicatorImage->color, Color::Hex(0x0000ff));

    // A Ref is taken before the target goes, as `indicator` is a plain reference and may not be
    // touched once its object is destroyed.
    const Ref<Object> made = indicator.Self();
    target.Destroy();
    Frames(2);
    EXPECT_FALSE(made) << "it goes with its target";
}

TEST_F(IndicatorTest, AMarkLargerThanTheBorderStaysWholeOnTheScreenInViewAndOut) {
    Object& target = NewObject("Target", {{0, 5, 12.7f}, {}});
    ScreenIndicator& indicator = Indicate(target);
    // Wider than twice the border of 40.5 px, even at the half scale it takes out of view.
    indicator.indicator->size = {200, 200};
    // At half scale the mark is 100 px wide, so with its middle 40.5 px from the edge 9.5 px would
    // stick out. The hundredth of a pixel allows for float rounding.
    const auto whole = [&] {
        const ScreenRect mark = indicator.indicator->ScreenBounds();
        return mark.min.x >= -0.01f && mark.min.y >= -0.01f && mark.min.x + mark.size.x <= screen.x + 0.01f &&
               mark.min.y + mark.size.y <= screen.y + 0.01f;
    };
    struct Case {
        const char* where;
        Vec3 at;
        bool inView;
    } cases[] = {{"in view at the right edge", {}, true}, {"behind to the right", {10, 0, -5}, false}};
    for (const Case& each : cases) {
        // The in-view row leaves its place empty because it depends on the camera's projection. It
        // is searched for in steps of 5 cm to the right, ending when one more step would land
        // within a pixel of the edge.
        Vec3 at = each.at;
        if (each.inView) {
            // Just inside the right edge of the view, 12.7 m ahead.
            for (at = {0, 5, 12.7f}; hub->Camera_Player->WorldToScreen(at + Vec3{0.05f, 0, 0}).x < screen.x - 1;)
                at.x += 0.05f;
        }
        target.SetPosition(at);
        Frames(2);
        EXPECT_EQ(indicator._isElementOnScreen, each.inView) << each.where;
        EXPECT_TRUE(whole()) << each.where << ": at " << Middle(indicator).x << ", " << Middle(indicator).y;
    }
}

TEST_F(IndicatorTest, AtTheBorderItKeepsAGapFromPinnedPanelsWordsAndButtonsButNotFromAStretchedCover) {
    Object& target = NewObject("Target", {{10, 0, -5}, {}});
    ScreenIndicator& indicator = Indicate(target);
    // Under everything, as a dimmed backdrop would be: were it counted, no place would be clear.
    Object& cover = hud->AddChild("Cover");
    cover.Add<ui::RectTransform>().Stretch();
    cover.Add<ui::Image>().color = Color::Hex(0x000000, 0.5f);
    cover.SetSiblingIndex(0);
    Frames(1);
    ASSERT_FALSE(indicator._isElementOnScreen);
    // The place taken while nothing is in the way. Each widget is laid over it, and the indicator
    // must return to it once that widget no longer counts.
    const Vec2 free = Middle(indicator);
    enum class Kind { Button, Panel, Words };
    for (const Kind kind : {Kind::Button, Kind::Panel, Kind::Words}) {
        // Over the indicator's place on the border: a button, a panel such as the clock, or the health's number.
        Object& widget = hud->AddChild(kind == Kind::Button ? "Fire" : kind == Kind::Panel ? "Clock" : "Health");
        ui::RectTransform& rect = widget.Add<ui::RectTransform>();
        rect.Anchor({0, 0});
        rect.size = {240, 300};
        rect.position = free - rect.size / 2.f;
        ui::Graphic& shown =
            kind == Kind::Words ? static_cast<ui::Graphic&>(widget.Add<ui::Text>()) : widget.Add<ui::Image>();
        if (kind == Kind::Words) widget.Get<ui::Text>()->text = "100";
        if (kind == Kind::Button) widget.Add<ui::Button>();
        Frames(1);
        const ScreenRect mark = indicator.indicator->ScreenBounds(), blocker = rect.ScreenBounds();
        // The largest of the four signed distances between the facing sides. It is positive only
        // if the rectangles are apart on at least one axis: a mark 10 px above the blocker gives
        // 10 even when the two overlap sideways.
        const float gap =
            std::max({blocker.min.y - (mark.min.y + mark.size.y), mark.min.y - (blocker.min.y + blocker.size.y),
                      blocker.min.x - (mark.min.x + mark.size.x), mark.min.x - (blocker.min.x + blocker.size.x)});
        // Not touching is not enough: the gap has to exceed a tenth of the mark's width, so a mark
        // 30 px wide needs more than 3 px.
        EXPECT_GT(gap, mark.size.x / 10) << widget.Name() << " is covered or touched, at " << Middle(indicator).x
                                         << ", " << Middle(indicator).y;
        // A button switched off with its picture, a panel faded out or words emptied stand in the way no more.
        if (kind == Kind::Button) {
            // The kinds stop counting in different ways, so each is switched off by its own means
            // while its object stays active.
            widget.Get<ui::Button>()->SetEnabled(false);
            shown.SetEnabled(false);
        } else if (kind == Kind::Panel) {
            shown.color.a = 0;
        } else {
            widget.Get<ui::Text>()->text.clear();
        }
        Frames(1);
        EXPECT_NEAR(Distance(Middle(indicator), free), 0, 0.5f) << widget.Name();
        // Put away before the next kind comes, so each one is tested alone on the border.
        widget.Hide();
    }
}

TEST_F(IndicatorTest, AtTheBorderItStaysOutOfTheBandsThatBannerAdsTake) {
    Object& target = NewObject("Target", {{0, 400, 12.7f}, {}});
    ScreenIndicator& indicator = Indicate(target);
    Frames(1);
    ASSERT_FALSE(indicator._isElementOnScreen);
    ASSERT_GT(Middle(indicator).y, screen.y * 0.9f) << "a target high above is marked at the top";
    // The variable's address serves as the key under which the bands are claimed and later given
    // back; its value is not used.
    const int banners = 0;
    Screen::TakeEdges(&banners, {.bottom = 0.1f, .top = 0.15f});
    Frames(1);
    const ScreenRect mark = indicator.indicator->ScreenBounds();
    // A top band of 0.15 leaves the lower 0.85 of the height, and the mark's upper side, not just
    // its middle, has to fit under it.
    EXPECT_LE(mark.min.y + mark.size.y, screen.y * 0.85f) << "under the top banner";
    EXPECT_GE(mark.min.y, screen.y * 0.1f);
    // Screen is reached statically and not through the fixture, so the bands are handed back here
    // and not left for the tests that follow.
    Screen::TakeEdges(&banners, {});
}

TEST_F(IndicatorTest, TheNearerTargetsIndicatorIsPaintedOverTheFartherOnes) {
    // Down the view one behind the other, as gates along a road, with a button made between them.
    Object& far = NewObject("Far", {{0, 5, 60}, {}});
    ScreenIndicator& farMark = Indicate(far);
    // This child separates the marks in the sibling order, so sorting them has to work when they
    // are not neighbours.
    controls->AddChild("Fire").Add<ui::RectTransform>();
    Object& near = NewObject("Near", {{0, 5, 20}, {}});
    ScreenIndicator& nearMark = Indicate(near);
    Object& middle = NewObject("Middle", {{0, 5, 40}, {}});
    ScreenIndicator& middleMark = Indicate(middle);
    // Listed from farthest to nearest. A higher sibling index is painted later and so on top,
    // which means the list must rise.
    const auto order = [&] {
        return std::vector{farMark.Self().SiblingIndex(), middleMark.Self().SiblingIndex(),
                           nearMark.Self().SiblingIndex()};
    };
    const auto increasing = [](const std::vector<int>& indices) { return std::ranges::is_sorted(indices); };
    Frames(3);
    EXPECT_TRUE(increasing(order())) << "the nearest is painted last";
    // The far one drives past the others.
    far.SetPosition({0, 5, 10});
    // At 10 m the former farthest is now the nearest, so the order from bottom to top becomes 40,
    // 20 and 10 m.
    Frames(3);
    EXPECT_GT(farMark.Self().SiblingIndex(), nearMark.Self().SiblingIndex());
    EXPECT_GT(nearMark.Self().SiblingIndex(), middleMark.Self().SiblingIndex());
}

TEST_F(IndicatorTest, ItFollowsTheCameraAndTheBodyOfThePlayersMode) {
    ScreenIndicator& indicator = Indicate(NewObject("Target", {{0, 0, 20}, {}}));
    // The first row sets both flags and expects the car's camera with the hero, so riding in a car
    // takes precedence over flying.
    struct Case {
        bool car, heroFlight;
        Ref<Camera> camera;
        Ref<Object> body;
    } cases[] = {
        {true, true, hub->Camera_Car, hero},
        {false, true, hub->FlyCamera, flyer},
        {false, false, hub->Camera_Player, hero},
    };
    for (const Case& test : cases) {
        hub->isPlayerInCar = test.car;
        hub->isPlayerFlyingAbility = test.heroFlight;
        // The flags are only stored until this call hands the camera and the body to the
        // indicators. No frame runs before the checks, so the call itself must do it.
        hub->CurrentActiveCamera();
        EXPECT_EQ(indicator.cam.Get(), test.camera.Get()) << test.car << test.heroFlight;
        EXPECT_EQ(indicator.player.Get(), test.body.Get()) << test.car << test.heroFlight;
    }
    EXPECT_TRUE(Logged("Camear Change"));
}

TEST_F(IndicatorTest, TheGenericIndicatorsGoAllAtOnceAndTheSpawnersKeepTheirOwn) {
    Object& parking = NewObject("Parking", {{0, 0, 30}, {}});
    hub->InitScreenIndicator(parking);
    Object& lift = NewObject("Lift", {{5, 0, 30}, {}});
    lift.Add<EnableScreenIncaters>();
    Object& taxi = NewObject("TaxiStop", {{-5, 0, 30}, {}});
    TaxiScreenIndicater& spawner = taxi.Add<TaxiScreenIndicater>();
    // The parking's and the lift's indicators are in the hub's shared list, while the taxi's is
    // held by its spawner alone.
    ASSERT_EQ(hub->indicatorHolder.size(), 2u);
    ASSERT_TRUE(spawner.obj);
    EXPECT_TRUE(spawner.obj->Get<TaxiIndicator>());

    // A copy, because the hub's list is about to be emptied and the test must still see whether
    // the objects themselves are gone.
    const std::vector<Ref<Object>> generic = hub->indicatorHolder;
    // Leaves a dead entry in the list, which the clearing set off by hiding the lift must get
    // past.
    generic[0]->Destroy();
    Frames(1);
    lift.Hide();
    Frames(1);
    EXPECT_TRUE(hub->indicatorHolder.empty());
    EXPECT_FALSE(generic[1]) << "the hub's and the lift's alike";
    EXPECT_TRUE(spawner.obj);

    // Hiding its stop removes the taxi's indicator, which the clearing of the shared list had left
    // alone.
    taxi.Hide();
    Frames(1);
    EXPECT_FALSE(spawner.obj);
}

TEST_F(IndicatorTest, TheHelicopterShowsItsDistanceOnlyWhenItComesIntoViewNear) {
    // A new route for each distance, since the label is settled as the indicator comes into view
    // and moving one already seen would not test that.
    for (const float distance : {100.f, 200.f}) {
        Object& route = NewObject("Route", {{0, 0, distance}, {}});
        HelicopterScreenIndicater& spawner = route.Add<HelicopterScreenIndicater>();
        auto& indicator = *spawner.obj->Get<HelicopterIndicator>();
        Frames(1);
        // The range lies between the two distances: 100 m shows the words and 200 m the inner
        // icon, never both.
        const bool near = distance < HelicopterIndicator::labelRange;
        EXPECT_EQ(indicator.distanceText->Self().IsActive(), near) << distance;
        EXPECT_EQ(indicator.InnerIcon->IsActive(), !near) << distance;
        EXPECT_THAT(indicator.Self().LocalScale(), IsNear(Vec3{1}));
        route.Hide();
    }
}

TEST_F(IndicatorTest, AnEnemyIndicatorWearsItsCustomIconAndChangesOnlyItsColour) {
    Object& gang = NewObject("Gang", {{0, 0, -40}, {}});
    // Hidden while the spawner is added, so the icon can be set before Show makes the indicator.
    // On an active object, as with the taxi stop, the indicator is made at once and would miss the
    // icon.
    gang.Hide();
    EnemyScreenIndicater& spawner = gang.Add<EnemyScreenIndicater>();
    spawner.CustomIcon = TextureId{7};
    gang.Show();
    auto& indicator = *spawner.obj->Get<EnemyIndicater>();
    EXPECT_EQ(indicator.MainImage->texture, TextureId{7});
    EXPECT_EQ(indicator.MainImage->Rect().size, Vec2{50});
    Frames(1);
    EXPECT_EQ(indicator.IndicatorImage->color, indicator.offScreenColor);
    // The gang is 40 m behind, out of view, where a generic indicator would shrink to half; this
    // kind keeps its full size.
    EXPECT_THAT(indicator.Self().LocalScale(), IsNear(Vec3{1}));
}

}  // namespace
}  // namespace kestrun::game

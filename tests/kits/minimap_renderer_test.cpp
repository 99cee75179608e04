#include "kits/minimap/minimap_renderer.h"

#include <numbers>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "kits/minimap/minimap_item.h"
#include "support/engine_test.h"

namespace kestrun::minimap {
namespace {

class MinimapTest : public EngineTest {
protected:
    /// A map 200 px across that shows 100 m about a target at (50, 0, 50) of a 1000 m square picture.
    MinimapTest() {
        target = &Instantiate([](Object&) {}, {{50, 0, 50}, {}});
        map = &Spawn<MinimapRenderer>([this](MinimapRenderer& made) {
            made.Self().Add<ui::RectTransform>().size = {200, 200};
            made.target = *target;
            made.worldSize = 100;
            made.mapCorner = {-500, -500};
            made.mapSpan = {1000, 1000};
            made.mapTexture = TextureId{7};
        });
    }

    MinimapItem& Item(Vec3 at, bool edge = false, float yaw = 0) {
        return Spawn<MinimapItem>([edge](MinimapItem& item) { item.keepsToEdge = edge; }, {at, YawRotation(yaw)});
    }

    Object* target = nullptr;
    MinimapRenderer* map = nullptr;
};

TEST_F(MinimapTest, ItShowsTheSquareAboutItsTargetNorthUpFromItsFirstFrame) {
    // Before any frame has run: the frame it is switched on in draws it already.
    const ui::Image& picture = *map->Self().Get<ui::Image>();
    EXPECT_EQ(picture.texture, map->mapTexture);
    // x from 0 to 100 m and z from 0 to 100 m; the picture's rows run from the north down.
    EXPECT_NEAR(picture.uvMin.x, 0.5f, 1e-4f);
    EXPECT_NEAR(picture.uvMax.x, 0.6f, 1e-4f);
    EXPECT_NEAR(picture.uvMin.y, 0.4f, 1e-4f);
    EXPECT_NEAR(picture.uvMax.y, 0.5f, 1e-4f);
}

TEST_F(MinimapTest, ItemsStandWhereTheyAreAndFarOnesLeaveOrWaitAtTheEdge) {
    MinimapItem& north = Item({50, 0, 80}, false, 90);
    MinimapItem& east = Item({70, 0, 50});
    MinimapItem& farAway = Item({400, 0, 50});
    MinimapItem& farEdge = Item({50, 0, -400}, true);
    Frames(1);
    const auto at = [this](const MinimapItem& item) { return map->IconOf(item)->Get<ui::RectTransform>()->position; };
    ASSERT_TRUE(map->IconOf(north));
    EXPECT_NEAR(at(north).y, 60, 1e-3f) << "30 m north at 2 px a metre";
    EXPECT_NEAR(at(east).x, 40, 1e-3f);
    EXPECT_FALSE(map->IconOf(farAway));
    ASSERT_TRUE(map->IconOf(farEdge));
    EXPECT_NEAR(at(farEdge).x, 0, 1e-3f);
    EXPECT_NEAR(at(farEdge).y, -(100 - farEdge.size.y / 2), 1e-3f) << "at the southern edge";

    north.turnsWithObject = true;
    target->SetPosition({50, 0, 60});
    Frames(1);
    EXPECT_NEAR(at(north).y, 40, 1e-3f) << "the map follows its target";
    // Facing east, its arrow turns a quarter clockwise.
    EXPECT_THAT(map->IconOf(north)->Rotation() * axis::up, IsNear(axis::right, 1e-3f));

    north.Self().Hide();
    Frames(1);
    EXPECT_FALSE(map->IconOf(north));
}

TEST_F(MinimapTest, HighlightedItemsGlowOnceAndMarkersKeepToTheirItems) {
    map->highlightTexture = TextureId{1};
    int made = 0;
    map->onMarkerMade.Add(*map, [&made](MinimapItem&, Object&) { ++made; });
    MinimapItem& lit = Item({60, 0, 50});
    MinimapItem& plain = Item({40, 0, 50});
    plain.IsPoliceRadarIcon = true;
    map->AddHighlight(lit);
    map->AddHighlight(lit);
    EXPECT_EQ(map->highlighted->size(), 1u) << "listed once";
    Frames(2);
    EXPECT_EQ(made, 2) << "one marker for each item, made once";
    const auto glowOf = [this](const MinimapItem& item) {
        const Object& icon = *map->IconOf(item);
        return &icon.Parent()->Child(icon.SiblingIndex() - 1);
    };
    EXPECT_TRUE(glowOf(lit)->IsActive());
    EXPECT_FLOAT_EQ(glowOf(lit)->Get<ui::RectTransform>()->size.x, lit.highlightSize);
    EXPECT_FALSE(glowOf(plain)->IsActive());
    EXPECT_FLOAT_EQ(map->IconOf(plain)->Get<ui::RectTransform>()->pivot.y, 0.4f) << "a police pin stands on its point";

    // A second renderer that takes the list sees the same highlight; removing it there removes it here.
    auto& other = Spawn<MinimapRenderer>([this](MinimapRenderer& made) {
        made.Self().Add<ui::RectTransform>().size = {200, 200};
        made.target = *target;
        made.highlighted = map->highlighted;
    });
    EXPECT_TRUE(other.IsHighlighted(lit));
    other.RemoveHighlight(lit);
    EXPECT_FALSE(map->IsHighlighted(lit));

    const int children = map->Self().ChildCount();
    lit.Self().Destroy();
    Frames(2);
    EXPECT_EQ(map->Self().ChildCount(), children - 2) << "the gone item's marker went with it";
}

TEST_F(MinimapTest, OnALargeMapIconsAtOnePlaceMakeWayForEachOtherAndForTheArrows) {
    // Two pins 1 m apart, a third on one of them, and far from them a fourth on the arrow, all 36 px across at 2 px a
    // metre.
    MinimapItem& stand = Item({60, 0, 50});
    MinimapItem& start = Item({61, 0, 50});
    MinimapItem& crowd = Item({61, 0, 50});
    // Kept upright by another's heading, they are pins, not arrows.
    for (MinimapItem* pin : {&stand, &start, &crowd}) {
        pin->turnsWithObject = true;
        pin->heading = *target;
    }
    MinimapItem& arrow = Item({30, 0, 50});
    arrow.turnsWithObject = true;
    arrow.order = 10;
    arrow.Self().SetRotation(YawRotation(45));
    MinimapItem& underArrow = Item({30, 0, 50});
    const auto at = [this](const MinimapItem& item) { return map->IconOf(item)->Get<ui::RectTransform>()->position; };
    const auto apart = [](Vec2 a, Vec2 b, Vec2 size) {
        return std::abs(a.x - b.x) >= size.x / 2 || std::abs(a.y - b.y) >= size.y / 2;
    };
    for (const bool large : {false, true}) {
        map->large = large;
        Frames(1);
        EXPECT_EQ(apart(at(stand), at(start), stand.size), large) << large;
        if (large) {
            EXPECT_TRUE(apart(at(crowd), at(start), stand.size) && apart(at(crowd), at(stand), stand.size))
                << "a third at the same place finds its own";
        }
        // Turned half a right angle, the arrow's corners reach further, and nothing may cover any of it.
        EXPECT_EQ(apart(at(arrow), at(underArrow), arrow.size * std::numbers::sqrt2_v<float> + underArrow.size), large)
            << large;
        EXPECT_NEAR(at(arrow).x, -40, 1e-3f) << "the arrow stays on what it follows";
        EXPECT_NEAR(Distance(at(stand), {20, 0}) + Distance(at(start), {22, 0}), large ? stand.size.x / 2 : 0, 2)
            << "moved no further than it must";
    }
}

TEST_F(MinimapTest, OnALargeMapIconsKeepClearOfTheGlowAboutAnArrow) {
    map->highlightTexture = TextureId{1};
    map->large = true;
    MinimapItem& arrow = Item({50, 0, 50});
    arrow.turnsWithObject = true;
    arrow.highlightSize = 80;
    map->AddHighlight(arrow);
    // 10 m off, 20 px at 2 px a metre: under the arrow's glow but clear of its corners.
    MinimapItem& pin = Item({60, 0, 50});
    Frames(1);
    const Vec2 offset = map->IconOf(pin)->Get<ui::RectTransform>()->position;
    EXPECT_TRUE(std::abs(offset.x) >= (80 + pin.size.x) / 2 || std::abs(offset.y) >= (80 + pin.size.y) / 2)
        << offset.x << ", " << offset.y;
}

}  // namespace
}  // namespace kestrun::minimap

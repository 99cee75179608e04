#include <gtest/gtest.h>

#include "content/city/island.h"
#include "content/city/sea.h"
#include "engine/physics/colliders.h"
#include "engine/physics/queries.h"
#include "support/engine_test.h"

namespace kestrun::city {
namespace {

bool Covered(const std::vector<Area>& areas, Vec2 at) {
    return std::any_of(areas.begin(), areas.end(), [&](const Area& area) { return area.Contains(at); });
}

TEST(WaterVolumes, HoldEveryStretchOfSwimmableWaterAndKeepOffTheLand) {
    const std::vector<Area> areas = WaterAreas();
    // A swimmer needs a little more than a metre of water; wherever it has that, it must be inside a volume. The
    // samples miss the boxes' edges, which lie on whole metres.
    const float half = StreetPlan::worldHalfSize - 1.5f;
    for (float z = -half; z < half; z += 7) {
        for (float x = -half; x < half; x += 7) {
            if (island::Height({x, z}) < StreetPlan::waterLevel - 1) {
                EXPECT_TRUE(Covered(areas, {x, z})) << x << ", " << z;
            }
        }
    }
    for (const Place& place : CityPlan().places) {
        // Those on dry land; a quay stands over the water.
        if (island::Height(Ground(place.spot.position)) > StreetPlan::waterLevel + 0.5f) {
            EXPECT_FALSE(Covered(areas, Ground(place.spot.position))) << place.name;
        }
    }
}

TEST(WaterVolumes, NeverOverlapSoThatSwimmingFromOneToTheNextGoesOnUnbroken) {
    const std::vector<Area> areas = WaterAreas();
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) {
            const Area& a = areas[i];
            const Area& b = areas[j];
            const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

class SolidWater : public EngineTest {};

TEST_F(SolidWater, ABallSweptDownAnywhereOverTheWaterMeetsItsSurface) {
    // A sprinting hero runs on the volumes, made solid for it: a sweep that missed a top would drop him into one.
    Object& sea = NewObject("sea", {{0, StreetPlan::waterLevel - 1, 0}, {}});
    for (const Area& area : WaterAreas()) {
        auto& volume = sea.Add<BoxCollider>();
        volume.SetSize({area.Size().x, 2, area.Size().y});
        volume.SetCenter({area.Center().x, 0, area.Center().y});
    }
    Frames(1);
    const float half = StreetPlan::worldHalfSize - 1.5f;
    for (float z = -half; z < half; z += 3.7f) {
        for (float x = -half; x < half; x += 3.7f) {
            if (island::Height({x, z}) >= StreetPlan::waterLevel - 1) continue;
            const std::optional<RaycastHit> hit =
                SphereCast({x, StreetPlan::waterLevel + 0.65f, z}, 0.35f, axis::down, 1);
            ASSERT_TRUE(hit) << x << ", " << z;
            EXPECT_NEAR(hit->point.y, StreetPlan::waterLevel, 0.01f) << x << ", " << z;
        }
    }
}

}  // namespace
}  // namespace kestrun::city

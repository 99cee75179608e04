/// The island city as plain data: streets, blocks, buildings, lanes and the places where things stand. Everything
/// the city's scene builds is derived from this one plan, which comes out the same at every start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/city/lane_graph.h"
#include "engine/math/bounds.h"

namespace kestrun::city {

/// A rectangle on the ground: `x` is world x, `y` is world z.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point, float margin = 0) const {
        return point.x > min.x - margin && point.x < max.x + margin && point.y > min.y - margin &&
               point.y < max.y + margin;
    }
    Area Inset(float by) const { return {min + by, max - by}; }
};

inline Vec2 Ground(Vec3 point) { return {point.x, point.z}; }
inline Vec3 Lift(Vec2 point, float y = 0) { return {point.x, y, point.y}; }
/// The level direction from one point to another, and the yaw that looks along a level direction.
inline Vec2 Along(Vec3 from, Vec3 to) { return Normalized(Ground(to) - Ground(from)); }
inline float YawAlong(Vec2 direction) { return YawOf(Vec3{direction.x, 0, direction.y}); }
/// The right of a level direction, in left-handed space.
inline Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

enum class District { Downtown, Housing, Park, Docks, Quay, Plaza, Walkway };
enum class Style { Office, Glass, Apartment, House, Warehouse, Container, Hospital, PoliceStation, Bank };

/// A storey band of a building: its walls stand `inset` m in from the footprint and rise to `top` m.
struct Tier {
    float inset = 0;
    float top = 10;
};

struct Building {
    std::string name;  ///< empty but for the buildings that are places
    Area footprint;
    std::vector<Tier> tiers;  ///< from the ground up, each narrower and higher than the last
    float roof = 0;           ///< m that a pitched roof rises above the top tier; 0 for a flat one
    Style style = Style::House;
    Vec2 front{0, -1};  ///< the level direction from the building to the street its door faces
    uint32_t seed = 0;  ///< picks colours and details

    float Height() const { return tiers.back().top; }
    /// Inside the walls, grown by `margin` m on every side but the roof.
    bool Contains(Vec3 point, float margin = 0) const;
    /// The middle of the front wall's foot.
    Vec2 Door() const;
};

/// The raised ground between streets. A ring `pavementWidth` wide along its edge is pavement.
struct Block {
    Area area;
    District district = District::Housing;
    bool onBridge = false;  ///< a pavement carried over the river
};

struct Road {
    int from = 0;  ///< junctions
    int to = 0;
    bool bridge = false;
};

struct Spot {
    Vec3 position;
    float yaw = 0;  ///< degrees
};

/// A named point: the object of that name stands here, facing along `yaw`.
struct Place {
    std::string name;
    Spot spot;
};

/// A thing that stands in the street, by the name of the template that builds it.
struct Prop {
    std::string kind;
    Spot spot;
};

struct StreetPlan {
    static constexpr float laneWidth = 4;         // m; a street has one lane each way
    static constexpr float pavementWidth = 3.5f;  // m
    static constexpr float kerbHeight = 0.15f;    // m of pavement above the road
    static constexpr float waterLevel = -2;       // m; the sea and the river
    static constexpr float seaDepth = -10;        // m; the sea floor off the shore
    static constexpr float worldHalfSize = 900;   // m from the middle to the world's invisible walls
    static constexpr float worldHeight = 600;     // m up to the top of the walls
    static constexpr float carSpeedLimit = 14;    // m/s in the streets
    static constexpr float turnSpeedLimit = 7;    // m/s through a turn
    static constexpr float CorridorHalfWidth() { return laneWidth + pavementWidth; }

    std::vector<Vec3> junctions;
    std::vector<Road> roads;
    std::vector<Block> blocks;
    std::vector<Building> buildings;
    Area plazaSquare;  ///< the open square in the plaza's block, walled by buildings but on its south side
    std::vector<CarLane> carLanes;
    WalkNetwork pavements;
    std::vector<Place> places;
    std::vector<Spot> playerSpawns;  ///< the first is on the plaza
    std::vector<Spot> policeSpawns;
    std::vector<Prop> vehicles;  ///< where the player's vehicles stand, by kind
    std::vector<Prop> props;
    std::vector<Vec3> checkpoints;
    Bounds world;  ///< nobody gets out of this box

    /// The height of the land or sea floor, without kerbs, bridges or buildings.
    float TerrainHeight(Vec2 at) const;
    /// Where something set down there would stand: road, pavement, bridge deck, terrain or sea floor.
    float SurfaceHeight(Vec2 at) const;
    bool IsWater(Vec2 at) const { return SurfaceHeight(at) < waterLevel; }
    /// The building whose walls hold the point, or null.
    const Building* BuildingAt(Vec3 point, float margin = 0) const;
    /// Throws for a name that is not a place.
    const Place& PlaceNamed(std::string_view name) const;
};

/// Works the whole plan out afresh; it comes out the same every time.
StreetPlan LayOutCity();
/// Laid out on first use and kept.
const StreetPlan& CityPlan();

}  // namespace kestrun::city

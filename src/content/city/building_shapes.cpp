#include <array>

#include "content/city/geometry.h"
#include "engine/math/random.h"

namespace kestrun::city {
namespace {

constexpr float corniceHeight = 0.6f;  // m
constexpr float corniceReach = 0.35f;  // m out from the wall
constexpr float shopTop = 3.4f;        // m; the top of a shop window, above the pavement
constexpr float signHeight = 0.9f;     // m

using Swatch = std::array<Color, 6>;
constexpr Swatch officeWalls{Color::Hex(0xeee6d6), Color::Hex(0xd9c7a7), Color::Hex(0xc9ccd1),
                             Color::Hex(0xc98b6b), Color::Hex(0xa9c1d6), Color::Hex(0xe4d2b8)};
constexpr Swatch glassWalls{Color::Hex(0x6f9fc3), Color::Hex(0x5f8faf), Color::Hex(0x7fb0b8),
                            Color::Hex(0x4f7f9f), Color::Hex(0x8fb4cf), Color::Hex(0x6a8fb0)};
constexpr Swatch homeWalls{Color::Hex(0xc2563b), Color::Hex(0xd98c5f), Color::Hex(0xf4ecd8),
                           Color::Hex(0xe0b46c), Color::Hex(0x9cb5a0), Color::Hex(0xe8a3a0)};
constexpr Swatch houseWalls{Color::Hex(0xf5f6f4), Color::Hex(0xf4ecd8), Color::Hex(0xf2d7a0),
                            Color::Hex(0xbfd7e8), Color::Hex(0xf0c0b0), Color::Hex(0xd8e8c8)};
constexpr Swatch roofs{Color::Hex(0xa8452f), Color::Hex(0x6b4a3a), Color::Hex(0x3f5b73),
                       Color::Hex(0x8a3b2e), Color::Hex(0x5a6470), Color::Hex(0xb4553a)};
constexpr Swatch signs{Color::Hex(0xe2403a), Color::Hex(0x2d6fd6), Color::Hex(0xf4b73d),
                       Color::Hex(0x23a39a), Color::Hex(0x7b5cd6), Color::Hex(0xf28a2e)};
constexpr Swatch sheds{Color::Hex(0x8aa0a8), Color::Hex(0xb0a080), Color::Hex(0x7f8f6f),
                       Color::Hex(0x9c6b5a), Color::Hex(0xa8b4bc), Color::Hex(0x6f8796)};
constexpr Swatch containers{Color::Hex(0xc4452f), Color::Hex(0x2d6fd6), Color::Hex(0xf28a2e),
                            Color::Hex(0x23a39a), Color::Hex(0x5f6b3a), Color::Hex(0xe2c23a)};

struct Look {
    look::Part walls;
    Color wall;
    Color roof;
};

Look LookOf(const Building& building, RandomSequence& random) {
    switch (building.style) {
        case Style::Office: return {look::officeWalls, random.Pick(officeWalls), look::roofGrey};
        case Style::Glass: return {look::glassWalls, random.Pick(glassWalls), look::steelDark};
        case Style::Apartment: return {look::homeWalls, random.Pick(homeWalls), look::roofGrey};
        case Style::House: return {look::homeWalls, random.Pick(houseWalls), random.Pick(roofs)};
        case Style::Warehouse: return {look::surfaces, random.Pick(sheds), look::roofGrey};
        case Style::Container: return {look::surfaces, random.Pick(containers), random.Pick(containers)};
        case Style::Hospital: return {look::officeWalls, Color::Hex(0xf5f6f4), look::roofGrey};
        case Style::PoliceStation: return {look::officeWalls, Color::Hex(0xdfe6ee), look::roofGrey};
        case Style::Bank: return {look::officeWalls, Color::Hex(0xe8dcc0), look::roofGrey};
    }
    return {look::surfaces, look::trim, look::roofGrey};
}

/// A pitched roof along the longer side of an area: two slopes and two gables.
void AddPitchedRoof(Geometry& geometry, const Area& area, float eaves, float rise, Color roof, Color gable) {
    const bool alongX = area.Size().x >= area.Size().y;
    const Area over = area.Inset(-0.4f);  // the eaves overhang the walls
    // Work in the roof's own terms, then turn: u along the ridge, v across it.
    const auto at = [&](float u, float v, float y) {
        return alongX ? Vec3{Lerp(over.min.x, over.max.x, u), y, Lerp(over.min.y, over.max.y, v)}
                      : Vec3{Lerp(over.min.x, over.max.x, v), y, Lerp(over.min.y, over.max.y, u)};
    };
    const float top = eaves + rise;
    if (alongX) {
        geometry.Face(at(0, 0.5f, top), at(1, 0.5f, top), at(1, 0, eaves), at(0, 0, eaves), roof, look::surfaces,
                      everywhere);
        geometry.Face(at(1, 0.5f, top), at(0, 0.5f, top), at(0, 1, eaves), at(1, 1, eaves), roof, look::surfaces,
                      everywhere);
        geometry.Triangle(at(0, 0, eaves), at(0, 1, eaves), at(0, 0.5f, top), gable, look::surfaces, everywhere);
        geometry.Triangle(at(1, 1, eaves), at(1, 0, eaves), at(1, 0.5f, top), gable, look::surfaces, everywhere);
    } else {
        geometry.Face(at(1, 0.5f, top), at(0, 0.5f, top), at(0, 0, eaves), at(1, 0, eaves), roof, look::surfaces,
                      everywhere);
        geometry.Face(at(0, 0.5f, top), at(1, 0.5f, top), at(1, 1, eaves), at(0, 1, eaves), roof, look::surfaces,
                      everywhere);
        geometry.Triangle(at(0, 1, eaves), at(0, 0, eaves), at(0, 0.5f, top), gable, look::surfaces, everywhere);
        geometry.Triangle(at(1, 0, eaves), at(1, 1, eaves), at(1, 0.5f, top), gable, look::surfaces, everywhere);
    }
}

/// The street side of the ground floor: a shop window with an awning and a sign over it, or a door.
void AddFront(Geometry& geometry, const Building& building, RandomSequence& random, bool shop) {
    const Vec2 front = building.front, right = RightOf(-front);
    const float width = std::abs(Dot(right, building.footprint.Size()));
    const Vec2 door = building.Door() + front * 0.06f;
    const float base = StreetPlan::kerbHeight;
    const auto panel = [&](float across, float bottom, float top, float out, Color color, unsigned detail) {
        const Vec2 left = door - right * across + front * out, rightEnd = door + right * across + front * out;
        geometry.Face(Lift(left, bottom), Lift(left, top), Lift(rightEnd, top), Lift(rightEnd, bottom), color,
                      look::surfaces, detail);
    };
    if (!shop) {
        panel(0.8f, base, base + 2.3f, 0, Color::Hex(0x7c5230), nearOnly);
        return;
    }
    const float half = width * 0.4f;
    panel(half, base + 0.3f, base + shopTop - 0.4f, 0, look::glass, nearOnly);
    // The awning leans out over the pavement.
    const Color awning = random.Pick(signs);
    const Vec2 l = door - right * half, r = door + right * half;
    geometry.Face(Lift(l + front * 1.6f, base + shopTop - 0.5f), Lift(l, base + shopTop), Lift(r, base + shopTop),
                  Lift(r + front * 1.6f, base + shopTop - 0.5f), awning, look::surfaces, nearOnly);
    const Area sign{glm::min(l, r) + glm::min(front * 0.3f, Vec2(0)), glm::max(l, r) + glm::max(front * 0.3f, Vec2(0))};
    geometry.Block(
        Area{sign.Center() - (sign.Size() / 2.f) * Vec2(0.6f), sign.Center() + (sign.Size() / 2.f) * Vec2(0.6f)}.Inset(
            -0.05f),
        base + shopTop + 0.1f, base + shopTop + 0.1f + signHeight, random.Pick(signs), look::surfaces, nearOnly);
}

void AddRoofTop(Geometry& geometry, const Building& building, const Area& top, float y, RandomSequence& random) {
    // A parapet round the edge, and a plant room towards one corner, leaving the middle free to land on.
    geometry.Walls(top.Inset(-corniceReach), y - corniceHeight, y + 0.5f, look::trim, look::surfaces, nearOnly);
    geometry.Top(top.Inset(-corniceReach), y + 0.5f, look::trim, look::surfaces, nearOnly);
    geometry.Top(top, y, look::roofGrey, look::surfaces, everywhere);
    const Vec2 size = top.Size() * random.Float(0.22f, 0.32f);
    if (std::min(size.x, size.y) > 3) {
        const Vec2 corner =
            top.min + top.Size() * Vec2{random.Chance(0.5f) ? 0.15f : 0.85f, random.Chance(0.5f) ? 0.15f : 0.85f};
        geometry.Block({corner - size / 2.f, corner + size / 2.f}, y, y + 3, Color::Hex(0xb8bcc2), look::surfaces,
                       nearOnly);
    }
    if (building.Height() > 60) {
        const Vec2 mast = top.min + top.Size() * 0.25f;
        geometry.Block({mast - 0.25f, mast + 0.25f}, y, y + 9, look::steelDark, look::surfaces, nearOnly);
    }
}

void AddLandmarkSigns(Geometry& geometry, const Building& building) {
    const Vec2 door = building.Door() + building.front * 0.3f, right = RightOf(-building.front);
    const float y = building.tiers[0].top - 3;
    switch (building.style) {
        case Style::Hospital: {
            // A red cross over the door.
            geometry.Block({door - 1.6f * glm::abs(right) - 0.2f, door + 1.6f * glm::abs(right) + 0.2f}, y - 0.5f,
                           y + 0.5f, Color::Hex(0xe2403a), look::surfaces, nearOnly);
            geometry.Block({door - 0.6f, door + 0.6f}, y - 1.6f, y + 1.6f, Color::Hex(0xe2403a), look::surfaces,
                           nearOnly);
            break;
        }
        case Style::PoliceStation:
            geometry.Block({door - glm::abs(right) * 8.f - 0.25f, door + glm::abs(right) * 8.f + 0.25f}, y - 0.6f,
                           y + 0.6f, Color::Hex(0x2f6bff), look::surfaces, nearOnly);
            break;
        case Style::Bank:
            // Columns along the front, under a heavy band.
            for (float across = -10; across <= 10; across += 4) {
                const Vec2 at = door + right * across + building.front * 1.2f;
                geometry.Block({at - 0.5f, at + 0.5f}, StreetPlan::kerbHeight, building.Height() - 3, look::trim,
                               look::surfaces, farToo);
            }
            geometry.Block({door - glm::abs(right) * 11.f - glm::abs(building.front) * 0.2f,
                            door + glm::abs(right) * 11.f + glm::abs(building.front) * 2.f},
                           building.Height() - 3, building.Height() - 1.5f, look::trim, look::surfaces, farToo);
            break;
        default: break;
    }
}

void AddBuilding(Geometry& geometry, const Building& building) {
    RandomSequence random(building.seed);
    const Look style = LookOf(building, random);
    float bottom = StreetPlan::kerbHeight;
    for (size_t i = 0; i < building.tiers.size(); ++i) {
        const Tier& tier = building.tiers[i];
        const Area walls = building.footprint.Inset(tier.inset);
        geometry.Walls(walls, bottom - 0.3f, tier.top, style.wall, style.walls, everywhere);
        const bool last = i + 1 == building.tiers.size();
        if (building.roof > 0) {
            AddPitchedRoof(geometry, walls, tier.top, building.roof, style.roof, style.wall);
        } else if (building.style == Style::Container) {
            geometry.Top(walls, tier.top, style.wall.Shaded(0.9f), look::surfaces, everywhere);
        } else if (last) {
            AddRoofTop(geometry, building, walls, tier.top, random);
        } else {
            // A cornice where the tower steps back.
            geometry.Block(walls.Inset(-corniceReach), tier.top - corniceHeight, tier.top, look::trim, look::surfaces,
                           nearOnly);
            geometry.Top(walls, tier.top, look::roofGrey, look::surfaces, everywhere);
        }
        bottom = tier.top;
    }
    switch (building.style) {
        case Style::Office:
        case Style::Glass: AddFront(geometry, building, random, true); break;
        case Style::Apartment:
        case Style::House: AddFront(geometry, building, random, false); break;
        case Style::Hospital:
        case Style::PoliceStation:
        case Style::Bank:
            AddFront(geometry, building, random, false);
            AddLandmarkSigns(geometry, building);
            break;
        default: break;
    }
}

}  // namespace

void AddBuildings(const StreetPlan& plan, ChunkGrid& grid) {
    for (const Building& building : plan.buildings) AddBuilding(grid.At(building.footprint.Center()), building);
}

}  // namespace kestrun::city

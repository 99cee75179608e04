#include <array>

#include "content/art/palette.h"
#include "content/city/geometry.h"
#include "engine/math/random.h"

namespace kestrun::city {
namespace {

constexpr float corniceHeight = 0.6f;  // m
constexpr float corniceReach = 0.35f;  // m out from the wall
constexpr float parapetHeight = 0.5f;  // m above the roof
constexpr float parapetWidth = 0.45f;  // m
constexpr float shopTop = 3.5f;        // m; the top of a shop front, above the pavement
constexpr float fasciaHeight = 0.75f;  // m of the sign band over a shop front
constexpr float courseHeight = 4.3f;   // m; the moulding between the shops and the storeys above
constexpr float awningReach = 1.6f;    // m out over the pavement

namespace palette = content::palette;
using Swatch = std::array<Color, 6>;
/// Downtown is mostly warm brick and stone, as an old city centre that grew upwards.
constexpr Swatch officeWalls{palette::brick,
                             palette::brick.Shaded(0.8f),
                             Lerp(palette::brick, palette::orange, 0.3f),
                             Lerp(palette::sand, palette::wood, 0.35f),
                             Lerp(palette::coral, palette::brick, 0.5f),
                             Lerp(palette::cream, palette::khaki, 0.5f)};
constexpr Swatch glassWalls{palette::steel,
                            palette::steelDark,
                            Lerp(palette::teal, palette::steelDark, 0.5f),
                            palette::navy.Shaded(1.3f),
                            palette::chrome.Shaded(0.85f),
                            Lerp(palette::sky, palette::navy, 0.5f)};
constexpr Swatch homeWalls{palette::brick,
                           palette::rust.Shaded(1.15f),
                           Lerp(palette::coral, palette::cream, 0.35f),
                           Lerp(palette::sand, palette::orange, 0.2f),
                           palette::khaki,
                           Lerp(palette::brick, palette::soil, 0.4f)};
constexpr Swatch houseWalls{palette::cream,
                            palette::white,
                            Lerp(palette::sand, palette::cream, 0.3f),
                            Lerp(palette::sky, palette::white, 0.55f),
                            Lerp(palette::coral, palette::white, 0.5f),
                            Lerp(palette::lime, palette::cream, 0.6f)};
constexpr Swatch roofs{palette::brick.Shaded(0.85f),
                       palette::woodDark,
                       Lerp(palette::navy, palette::steelDark, 0.5f),
                       palette::rust,
                       palette::steelDark,
                       Lerp(palette::brick, palette::orange, 0.2f)};
constexpr Swatch signs{palette::heroRed, palette::heroBlue, palette::heroGold,
                       palette::teal,    palette::violet,   palette::orange};
/// The frames of shop fronts, round their big panes.
constexpr Swatch shopFrames{palette::charcoal, palette::woodDark,          palette::heroRed.Shaded(0.7f),
                            palette::navy,     palette::teal.Shaded(0.6f), palette::cream};
constexpr Swatch sheds{Lerp(palette::steel, palette::teal, 0.2f),
                       palette::khaki,
                       Lerp(palette::olive, palette::steel, 0.4f),
                       palette::rust.Shaded(1.1f),
                       palette::steel,
                       Lerp(palette::sky, palette::steelDark, 0.6f)};
constexpr Swatch containers{palette::brick, palette::heroBlue, palette::orange,
                            palette::teal,  palette::olive,    palette::taxiYellow.Shaded(0.9f)};
constexpr Color roofTar = Lerp(palette::steelDark, palette::concrete, 0.35f);
constexpr Color plant = palette::concrete.Shaded(1.1f);
constexpr Color tankWood = palette::wood.Shaded(0.85f);

struct Look {
    look::Part walls;
    Color wall;
    Color roof;
};

Look LookOf(const Building& building, RandomSequence& random) {
    switch (building.style) {
        case Style::Office:
            return {random.Chance(0.5f) ? look::officeWalls : look::narrowWindowWalls, random.Pick(officeWalls),
                    look::roofGrey};
        case Style::Glass: return {look::glassWalls, random.Pick(glassWalls), look::steelDark};
        case Style::Apartment: return {look::homeWalls, random.Pick(homeWalls), look::roofGrey};
        case Style::House: return {look::homeWalls, random.Pick(houseWalls), random.Pick(roofs)};
        case Style::Warehouse: return {look::surfaces, random.Pick(sheds), look::roofGrey};
        case Style::Container: return {look::surfaces, random.Pick(containers), random.Pick(containers)};
        case Style::Hospital: return {look::officeWalls, palette::white, look::roofGrey};
        case Style::PoliceStation: return {look::officeWalls, Lerp(palette::white, palette::sky, 0.2f), look::roofGrey};
        case Style::Bank: return {look::officeWalls, Lerp(palette::cream, palette::sand, 0.4f), look::roofGrey};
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

/// The front's run: the door's point, the level direction along the wall to the right seen from the street, and the
/// half width of the front.
struct Front {
    Vec2 door, right, front;
    float half;

    /// A level-topped face across the front, `out` m before the wall, from `-across` to `across` m about the door.
    void Panel(Geometry& geometry, float across, float bottom, float top, float out, Color color, look::Part part,
               unsigned detail) const {
        const Vec2 left = door - right * across + front * out, rightEnd = door + right * across + front * out;
        geometry.Face(Lift(left, bottom), Lift(left, top), Lift(rightEnd, top), Lift(rightEnd, bottom), color, part,
                      detail);
    }
    /// A box standing out of the front, `from` to `to` m before the wall.
    void Slab(Geometry& geometry, float across, float bottom, float top, float from, float to, Color color,
              unsigned detail) const {
        const Vec2 a = door - right * across + front * from, b = door + right * across + front * to;
        geometry.Block({glm::min(a, b), glm::max(a, b)}, bottom, top, color, look::surfaces, detail);
    }
};

/// The run of a building's wall that faces along `side`.
Front FrontOn(const Building& building, Vec2 side) {
    const Vec2 right = RightOf(-side), half = building.footprint.Size() / 2.f;
    const Vec2 foot = building.footprint.Center() + side * (std::abs(side.x) * half.x + std::abs(side.y) * half.y);
    return {foot, right, side, std::abs(Dot(right, building.footprint.Size())) / 2};
}

/// Shop fronts of big panes under a sign band along a wall, each with a sign and now and then an awning.
void AddShops(Geometry& geometry, const Front& front, RandomSequence& random) {
    const float base = StreetPlan::kerbHeight;
    // Wide fronts hold two shops, each with its own colours.
    const int shops = front.half > 14 ? 2 : 1;
    const float each = front.half * 2 / static_cast<float>(shops);
    for (int i = 0; i < shops; ++i) {
        const float middle = -front.half + each * (static_cast<float>(i) + 0.5f);
        const Front unit{front.door + front.right * middle, front.right, front.front, each / 2};
        const float half = each / 2 - 0.6f;
        const Color frame = random.Pick(shopFrames), sign = random.Pick(signs);
        unit.Panel(geometry, half, base, base + shopTop, 0.08f, frame, look::shopFronts, nearOnly);
        unit.Slab(geometry, half + 0.2f, base + shopTop, base + shopTop + fasciaHeight, 0, 0.3f, frame.Shaded(0.8f),
                  nearOnly);
        unit.Slab(geometry, half * random.Float(0.4f, 0.7f), base + shopTop + 0.08f,
                  base + shopTop + fasciaHeight - 0.08f, 0.3f, 0.4f, sign, nearOnly);
        if (random.Chance(0.5f)) {
            // The awning leans out over the pavement, with a valance hanging from its edge.
            const Color awning = random.Pick(signs);
            const Vec2 l = unit.door - unit.right * half, r = unit.door + unit.right * half,
                       out = unit.front * awningReach;
            const float top = base + shopTop - 0.05f, low = top - 0.6f;
            geometry.Face(Lift(l + out, low), Lift(l, top), Lift(r, top), Lift(r + out, low), awning, look::surfaces,
                          nearOnly);
            unit.Panel(geometry, half, low - 0.3f, low, awningReach, awning.Shaded(0.85f), look::surfaces, nearOnly);
        }
    }
}

/// The ground floor of a downtown block: shops on every side that faces a street, under a moulding that runs round
/// the whole building.
void AddShopFloor(Geometry& geometry, const StreetPlan& plan, const Building& building, RandomSequence& random) {
    for (Vec2 side : {building.front, RightOf(building.front), -RightOf(building.front), -building.front}) {
        const Front front = FrontOn(building, side);
        // A street lies beyond the pavement in front of this wall.
        const Vec2 beyond = front.door + side * (StreetPlan::pavementWidth + 1.5f);
        if (side != building.front && plan.SurfaceHeight(beyond) > StreetPlan::kerbHeight / 2) continue;
        AddShops(geometry, front, random);
    }
    const float base = StreetPlan::kerbHeight;
    const Area walls = building.footprint.Inset(building.tiers[0].inset);
    geometry.Block(walls.Inset(-0.2f), base + courseHeight, base + courseHeight + 0.35f, look::trim, look::surfaces,
                   nearOnly);
}

/// A home's front door.
void AddDoor(Geometry& geometry, const Building& building) {
    const float base = StreetPlan::kerbHeight;
    FrontOn(building, building.front)
        .Panel(geometry, 0.8f, base, base + 2.3f, 0.06f, palette::woodDark, look::surfaces, nearOnly);
}

/// Faces turned towards the middle of an area, as on the inside of a parapet.
void InnerWalls(Geometry& geometry, const Area& area, float bottom, float top, Color color) {
    const Vec2 corners[4]{area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 left = corners[i], right = corners[(i + 1) % 4];
        geometry.Face(Lift(left, bottom), Lift(left, top), Lift(right, top), Lift(right, bottom), color, look::surfaces,
                      nearOnly);
    }
}

/// A timber water tank on a steel stand, as old brick blocks carry.
void AddWaterTank(Geometry& geometry, Vec2 at, float y) {
    constexpr int sides = 8;
    constexpr float radius = 1.6f, stand = 1.8f, height = 3.2f, cap = 1.1f;  // m
    geometry.Block({at - radius * 0.8f, at + radius * 0.8f}, y, y + stand, palette::iron, look::surfaces, nearAndSolid);
    const float bottom = y + stand, top = bottom + height;
    const auto rim = [&](int i) { return at + Ground(Heading(360.f * static_cast<float>(i) / sides)) * radius; };
    for (int i = 0; i < sides; ++i) {
        const Vec2 a = rim(i + 1), b = rim(i);
        geometry.Face(Lift(a, bottom), Lift(a, top), Lift(b, top), Lift(b, bottom), tankWood, look::surfaces,
                      nearAndSolid);
        geometry.Triangle(Lift(a, top), Lift(at, top + cap), Lift(b, top), palette::woodDark, look::surfaces,
                          nearAndSolid);
    }
}

void AddRoofTop(Geometry& geometry, const Building& building, const Area& top, float y, RandomSequence& random) {
    // A parapet round the edge, and plant towards the corners, leaving the middle free to land on.
    const Area outer = top.Inset(-corniceReach), inner = top.Inset(parapetWidth);
    geometry.Walls(outer, y - corniceHeight, y + parapetHeight, look::trim, look::surfaces, nearOnly);
    InnerWalls(geometry, inner, y, y + parapetHeight, look::trim.Shaded(0.85f));
    geometry.Top({outer.min, {outer.max.x, inner.min.y}}, y + parapetHeight, look::trim, look::surfaces, nearOnly);
    geometry.Top({{outer.min.x, inner.max.y}, outer.max}, y + parapetHeight, look::trim, look::surfaces, nearOnly);
    geometry.Top({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, y + parapetHeight, look::trim,
                 look::surfaces, nearOnly);
    geometry.Top({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, y + parapetHeight, look::trim,
                 look::surfaces, nearOnly);
    geometry.Top(top, y, roofTar, look::surfaces, everywhere);
    const auto corner = [&](float inward) {
        return top.min +
               top.Size() * Vec2{random.Chance(0.5f) ? inward : 1 - inward, random.Chance(0.5f) ? inward : 1 - inward};
    };
    const Vec2 size = top.Size() * random.Float(0.2f, 0.3f);
    if (std::min(size.x, size.y) > 3) {
        const Vec2 at = corner(0.18f);
        geometry.Block({at - size / 2.f, at + size / 2.f}, y, y + random.Float(2.6f, 4), plant, look::surfaces,
                       nearAndSolid);
    }
    // Air handlers: small boxes in a row along one side.
    const int units = random.Int(1, 4);
    const Vec2 row = corner(0.3f);
    for (int i = 0; i < units; ++i) {
        const Vec2 at = row + Vec2{static_cast<float>(i) * 2.4f * (row.x > top.Center().x ? -1.f : 1.f), 0};
        if (!top.Inset(1).Contains(at)) break;
        geometry.Block({at - Vec2{0.9f, 0.7f}, at + Vec2{0.9f, 0.7f}}, y, y + 1.2f, palette::steel, look::surfaces,
                       nearAndSolid);
    }
    if (building.style == Style::Office && building.Height() < 45 && std::min(top.Size().x, top.Size().y) > 12 &&
        random.Chance(0.5f)) {
        AddWaterTank(geometry, corner(0.25f), y);
    }
    if (building.Height() > 60) {
        const Vec2 mast = top.min + top.Size() * 0.25f;
        geometry.Block({mast - 0.25f, mast + 0.25f}, y, y + 9, look::steelDark, look::surfaces, nearAndSolid);
    }
}

void AddLandmarkSigns(Geometry& geometry, const Building& building) {
    const Vec2 door = building.Door() + building.front * 0.3f, right = RightOf(-building.front);
    const float y = building.tiers[0].top - 3;
    switch (building.style) {
        case Style::Hospital: {
            // A red cross over the door.
            geometry.Block({door - 1.6f * glm::abs(right) - 0.2f, door + 1.6f * glm::abs(right) + 0.2f}, y - 0.5f,
                           y + 0.5f, palette::heroRed, look::surfaces, nearOnly);
            geometry.Block({door - 0.6f, door + 0.6f}, y - 1.6f, y + 1.6f, palette::heroRed, look::surfaces, nearOnly);
            break;
        }
        case Style::PoliceStation:
            geometry.Block({door - glm::abs(right) * 8.f - 0.25f, door + glm::abs(right) * 8.f + 0.25f}, y - 0.6f,
                           y + 0.6f, palette::policeBlue, look::surfaces, nearOnly);
            break;
        case Style::Bank:
            // Columns along the front, under a heavy band.
            for (float across = -10; across <= 10; across += 4) {
                const Vec2 at = door + right * across + building.front * 1.2f;
                geometry.Block({at - 0.5f, at + 0.5f}, StreetPlan::kerbHeight, building.Height() - 3, look::trim,
                               look::surfaces, everywhere);
            }
            geometry.Block({door - glm::abs(right) * 11.f - glm::abs(building.front) * 0.2f,
                            door + glm::abs(right) * 11.f + glm::abs(building.front) * 2.f},
                           building.Height() - 3, building.Height() - 1.5f, look::trim, look::surfaces, everywhere);
            break;
        default: break;
    }
}

void AddBuilding(Geometry& geometry, const StreetPlan& plan, const Building& building) {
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
        case Style::Glass: AddShopFloor(geometry, plan, building, random); break;
        case Style::Apartment:
        case Style::House: AddDoor(geometry, building); break;
        case Style::Hospital:
        case Style::PoliceStation:
        case Style::Bank:
            AddDoor(geometry, building);
            AddLandmarkSigns(geometry, building);
            break;
        default: break;
    }
}

}  // namespace

void AddBuildings(const StreetPlan& plan, ChunkGrid& grid) {
    for (const Building& building : plan.buildings) AddBuilding(grid.At(building.footprint.Center()), plan, building);
}

}  // namespace kestrun::city

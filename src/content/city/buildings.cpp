#include <array>

#include "content/city/plan_steps.h"
#include "engine/math/random.h"

namespace kestrun::city {
namespace {

constexpr uint64_t layoutSeed = 0x6b657374;  // the city's own, so that it never changes with play
constexpr Vec2 downtownMiddle{0, 55};        // m; the plaza, around which the towers rise highest
constexpr float tallest = 80;                // m
constexpr float tallestWithin = 90;          // m from the plaza
constexpr float downtownReach = 430;         // m from the plaza at which towers have come down to low blocks
constexpr float lowestDowntown = 18;         // m; five storeys, so that every downtown street is walled
constexpr float plazaLotDepth = 22;          // m of the buildings that wall the plaza's square on three sides

/// How a district divides its blocks: a row of lots along each side, m deep and wide, set back from the pavement.
struct LotRule {
    District district;
    float depth, minWidth, maxWidth;
    float setback;      ///< m of front yard
    float gap;          ///< m between neighbours
    float emptyChance;  ///< of a lot left as a yard
};
constexpr std::array<LotRule, 3> lotRules{{
    {District::Downtown, 30, 16, 30, 0, 0.8f, 0},
    {District::Housing, 20, 12, 18, 3, 3, 0.12f},
    {District::Docks, 30, 28, 44, 3, 6, 0.2f},
}};

/// The public buildings stand alone in their blocks with a yard in front for their vehicles.
struct Landmark {
    const char* name;
    Style style;
    Vec2 blockPoint;  ///< m; any point of the block
    Vec2 size;        ///< m
    Vec2 front;
    std::array<Tier, 3> tiers;
};
constexpr std::array<Landmark, 2> landmarks{{
    {"Hospital", Style::Hospital, {-220, 275}, {56, 34}, {0, -1}, {{{0, 12}, {4, 24}, {14, 27}}}},
    {"PoliceStation", Style::PoliceStation, {220, -55}, {46, 28}, {0, 1}, {{{0, 9}, {6, 14}, {12, 16}}}},
}};
constexpr Vec2 bankNear{-75, 55};  // m; the bank faces the plaza from the west
constexpr float bankHeight = 17;   // m

struct Lot {
    Area area;
    Vec2 front;
};

/// `length` m cut into pieces of about the given widths.
std::vector<float> Cut(float length, float minWidth, float maxWidth, RandomSequence& random) {
    std::vector<float> widths;
    float left = length;
    while (left > maxWidth) {
        const float width = std::min(random.Float(minWidth, maxWidth), left - minWidth);
        widths.push_back(width);
        left -= width;
    }
    if (left > 0) widths.push_back(left);
    return widths;
}

/// Lots round the edge of an area: a square at each corner, and rows between them along each side.
std::vector<Lot> Perimeter(const Area& area, const LotRule& rule, RandomSequence& random) {
    const float depth = std::min(rule.depth, std::min(area.Size().x, area.Size().y) / 2);
    std::vector<Lot> lots;
    const Vec2 lo = area.min, hi = area.max;
    // Corners, each facing one of its two streets.
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 min{corner.x ? hi.x - depth : lo.x, corner.y ? hi.y - depth : lo.y};
        const Vec2 front = random.Chance(0.5f) ? Vec2{corner.x * 2 - 1, 0} : Vec2{0, corner.y * 2 - 1};
        lots.push_back({{min, min + depth}, front});
    }
    const auto row = [&](float from, float to, const auto& make) {
        float at = from;
        for (float width : Cut(to - from, rule.minWidth, rule.maxWidth, random)) {
            lots.push_back(make(at, at + width));
            at += width;
        }
    };
    row(lo.x + depth, hi.x - depth, [&](float a, float b) { return Lot{{{a, lo.y}, {b, lo.y + depth}}, {0, -1}}; });
    row(lo.x + depth, hi.x - depth, [&](float a, float b) { return Lot{{{a, hi.y - depth}, {b, hi.y}}, {0, 1}}; });
    row(lo.y + depth, hi.y - depth, [&](float a, float b) { return Lot{{{lo.x, a}, {lo.x + depth, b}}, {-1, 0}}; });
    row(lo.y + depth, hi.y - depth, [&](float a, float b) { return Lot{{{hi.x - depth, a}, {hi.x, b}}, {1, 0}}; });
    return lots;
}

/// The lot less its front yard and half the gap to each neighbour.
Area Footprint(const Lot& lot, const LotRule& rule) {
    Area area = lot.area.Inset(rule.gap / 2);
    if (lot.front.x < 0) area.min.x += rule.setback;
    if (lot.front.x > 0) area.max.x -= rule.setback;
    if (lot.front.y < 0) area.min.y += rule.setback;
    if (lot.front.y > 0) area.max.y -= rule.setback;
    return area;
}

/// Towers step back as they rise, where they are broad enough to.
std::vector<Tier> TowerTiers(float height, const Area& footprint, RandomSequence& random) {
    const float narrowest = std::min(footprint.Size().x, footprint.Size().y);
    if (height < 30 || narrowest < 16 || random.Chance(0.15f)) return {{0, height}};
    const float step = random.Float(2, 3.5f);
    if (height < 50 || narrowest < 26) return {{0, height * random.Float(0.6f, 0.8f)}, {step, height}};
    return {
        {0, height * random.Float(0.45f, 0.6f)}, {step, height * random.Float(0.75f, 0.88f)}, {step * 2.2f, height}};
}

Building Raise(const Lot& lot, const LotRule& rule, RandomSequence& random) {
    Building building;
    building.footprint = Footprint(lot, rule);
    building.front = lot.front;
    building.seed = static_cast<uint32_t>(random.Int(0, 1 << 30));
    const float fromMiddle = Distance(building.footprint.Center(), downtownMiddle);
    switch (rule.district) {
        case District::Downtown: {
            const float reach = 1 - InverseLerp(tallestWithin, downtownReach, fromMiddle);
            // Now and then an old low block between the towers, so that the skyline steps.
            const float share = random.Chance(0.15f) ? random.Float(0.25f, 0.4f) : random.Float(0.6f, 1.1f);
            const float height = Clamp(tallest * reach * share, lowestDowntown, tallest);
            building.style = height > 36 && random.Chance(0.3f) ? Style::Glass : Style::Office;
            building.tiers = TowerTiers(height, building.footprint, random);
            break;
        }
        case District::Docks:
            building.style = Style::Warehouse;
            building.tiers = {{0, random.Float(8, 12)}};
            building.roof = 1.6f;
            break;
        default:
            if (fromMiddle < 300 && random.Chance(0.7f)) {
                building.style = Style::Apartment;
                building.tiers = {{0, 3.1f * static_cast<float>(random.Int(3, 6))}};
            } else {
                building.style = Style::House;
                building.tiers = {{0, random.Chance(0.5f) ? 6.2f : 3.4f}};
                building.roof = random.Float(2.2f, 3.4f);
            }
    }
    return building;
}

/// Lots whose corners all stand on level land, clear of the shore and the river banks.
bool OnLevelLand(const StreetPlan& plan, const Area& area) {
    for (Vec2 corner : {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
        if (plan.TerrainHeight(corner) < 0) return false;
    }
    return true;
}

void RaiseLandmark(StreetPlan& plan, const Landmark& landmark, const Block& block) {
    Building building;
    building.name = landmark.name;
    building.style = landmark.style;
    building.front = landmark.front;
    // Towards the back of the block, which leaves a yard before the door.
    const Vec2 room = block.area.Size() - landmark.size - 2 * StreetPlan::pavementWidth;
    const Vec2 middle = block.area.Center() - landmark.front * (Dot(glm::abs(landmark.front), room) / 2 - 4);
    building.footprint = {middle - landmark.size / 2.f, middle + landmark.size / 2.f};
    building.tiers.assign(landmark.tiers.begin(), landmark.tiers.end());
    plan.buildings.push_back(building);
}

/// Stacks of shipping containers in rows across the quay, with lanes left open to the piers.
void StackContainers(StreetPlan& plan, const Block& quay, RandomSequence& random) {
    constexpr Vec2 container{12.2f, 2.5f};  // m
    constexpr float layer = 2.6f;           // m a container stands high
    const Area yard = quay.area.Inset(StreetPlan::pavementWidth + 4);
    for (float z = yard.min.y; z + container.y * 2 < yard.max.y; z += 16) {
        if (std::fmod(z - yard.min.y, 48.f) > 32) continue;  // every third row is a lane
        for (float x = yard.min.x; x + container.x <= yard.max.x; x += container.x + 3) {
            for (int row = 0; row < 2; ++row) {
                if (random.Chance(0.2f)) continue;
                Building stack;
                stack.style = Style::Container;
                const Vec2 min{x, z + row * (container.y + 0.3f)};
                stack.footprint = {min, min + container};
                stack.tiers = {{0, layer * static_cast<float>(random.Int(1, 4))}};
                stack.front = {0, row ? 1.f : -1.f};
                stack.seed = static_cast<uint32_t>(random.Int(0, 1 << 30));
                plan.buildings.push_back(stack);
            }
        }
    }
}

/// Three sides of the plaza's block are built up, their fronts on the square; the south side stays open to the street.
void WallPlaza(StreetPlan& plan, const Block& block, RandomSequence& random) {
    const LotRule& rule = lotRules[0];
    const Area ground = block.area.Inset(StreetPlan::pavementWidth);
    const float depth = plazaLotDepth;
    plan.plazaSquare = {{ground.min.x + depth, ground.min.y}, {ground.max.x - depth, ground.max.y - depth}};
    std::vector<Lot> lots;
    const auto row = [&](float from, float to, const auto& make) {
        float at = from;
        for (float width : Cut(to - from, rule.minWidth, rule.maxWidth, random)) {
            lots.push_back(make(at, at + width));
            at += width;
        }
    };
    const float square = plan.plazaSquare.max.y;
    row(ground.min.y, square, [&](float a, float b) {
        return Lot{{{ground.min.x, a}, {ground.min.x + depth, b}}, {1, 0}};
    });
    row(ground.min.y, square, [&](float a, float b) {
        return Lot{{{ground.max.x - depth, a}, {ground.max.x, b}}, {-1, 0}};
    });
    row(ground.min.x, ground.max.x, [&](float a, float b) { return Lot{{{a, square}, {b, ground.max.y}}, {0, -1}}; });
    for (const Lot& lot : lots) plan.buildings.push_back(Raise(lot, rule, random));
}

void MakeBank(StreetPlan& plan) {
    Building* nearest = nullptr;
    for (Building& building : plan.buildings) {
        if (building.front != Vec2{1, 0}) continue;
        if (!nearest ||
            Distance(building.footprint.Center(), bankNear) < Distance(nearest->footprint.Center(), bankNear)) {
            nearest = &building;
        }
    }
    nearest->name = "Bank";
    nearest->style = Style::Bank;
    nearest->tiers = {{0, bankHeight}};
}

}  // namespace

void RaiseBuildings(StreetPlan& plan) {
    RandomSequence random(layoutSeed);
    for (const Block& block : plan.blocks) {
        const auto landmark = std::find_if(landmarks.begin(), landmarks.end(),
                                           [&](const Landmark& mark) { return block.area.Contains(mark.blockPoint); });
        if (landmark != landmarks.end()) {
            RaiseLandmark(plan, *landmark, block);
            continue;
        }
        if (block.district == District::Plaza) {
            WallPlaza(plan, block, random);
            continue;
        }
        if (block.district == District::Quay) {
            StackContainers(plan, block, random);
            continue;
        }
        const auto rule = std::find_if(lotRules.begin(), lotRules.end(),
                                       [&](const LotRule& candidate) { return candidate.district == block.district; });
        if (rule == lotRules.end()) continue;
        for (const Lot& lot : Perimeter(block.area.Inset(StreetPlan::pavementWidth), *rule, random)) {
            if (random.Chance(rule->emptyChance)) continue;
            Building building = Raise(lot, *rule, random);
            if (OnLevelLand(plan, building.footprint)) plan.buildings.push_back(std::move(building));
        }
    }
    MakeBank(plan);
}

}  // namespace kestrun::city

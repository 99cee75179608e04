// The torso, neck, and what hangs from the waist: skirts and coat tails.
#include "content/cast/body_parts.h"

namespace kestrun::content::cast {
namespace {

constexpr float beltLow = 0.985f, beltHigh = 1.015f;  // m above the ground
constexpr float neckline = 1.455f;                    // m; the top ends here and the neck shows
constexpr int torsoSides = 12;

// A cross-section at height `y`: half extents to the side and to the front, with `z` moving its
// middle forward.
struct Row {
    float y, halfWidth, halfDepth, z;
};

// An average man's torso from the crotch up, in m.
constexpr Row rows[] = {
    {0.855f, 0.095f, 0.075f, 0},     {0.90f, 0.155f, 0.105f, 0},      {0.96f, 0.165f, 0.108f, 0},
    {1.02f, 0.155f, 0.102f, 0.003f}, {1.08f, 0.147f, 0.098f, 0.008f}, {1.15f, 0.153f, 0.102f, 0.01f},
    {1.22f, 0.166f, 0.11f, 0.012f},  {1.29f, 0.178f, 0.118f, 0.015f}, {1.36f, 0.184f, 0.115f, 0.01f},
    {1.41f, 0.176f, 0.10f, -0.002f}, {1.45f, 0.13f, 0.08f, -0.01f},   {1.475f, 0.065f, 0.055f, -0.01f},
};

// The fades lie round the joints of the spine (1.08 m) and the chest (1.24 m), so that bending
// there doesn't crease the body. A ring at 1.06 m gets (1.06 - 1.0) / 0.12 = 0.5, half hips and
// half spine.
BoneWeights TorsoWeights(float y) {
    if (y < 1.0f) return On(Bone::Hips);
    if (y < 1.12f) return Blend(Bone::Hips, Bone::Spine, (y - 1.0f) / 0.12f);
    if (y < 1.2f) return On(Bone::Spine);
    if (y < 1.3f) return Blend(Bone::Spine, Bone::Chest, (y - 1.2f) / 0.1f);
    return On(Bone::Chest);
}

/// How far below the hips a garment's hem sways with the thighs: none at the waist, much at the hem.
BoneWeights Hanging(float share, float angle) {
    // The weights add up to 1 for any angle. At the front the sine is 0 and the thighs halve the
    // share: 0.65 gives 0.35 to the hips and 0.325 to each thigh. The fourth slot has no weight,
    // so its bone index doesn't matter.
    BoneWeights weights;
    const float right = (1 + Sin(angle)) / 2;
    weights.bones = {uint8_t(Bone::Hips), uint8_t(Bone::RightUpperLeg), uint8_t(Bone::LeftUpperLeg), 0};
    weights.weights = {1 - share, share * right, share * (1 - right), 0};
    return weights;
}

// Five rings widen evenly from waist to hem. They carry no weights themselves, as `weigh` derives
// the thighs' share from the ring's number: 0 at the top, 0.325 at the middle ring and 0.65 at the
// hem.
void AddSkirt(Shaper& shaper, float top, float hem, Vec2 waist, Vec2 flare, Region region) {
    std::vector<Ring> rings;
    constexpr int steps = 4;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        rings.push_back({{0, Lerp(top, hem, t), -0.005f * t}, Lerp(waist, flare, t), region, {}});
    }
    TubeStyle style{.sides = 14, .square = 2.2f, .closeStart = false, .closeEnd = false};
    style.weigh = [](int ring, float angle) { return Hanging(0.65f * float(ring) / steps, angle); };
    shaper.Tube(rings, style);
}

}  // namespace

// Shapes the average rows for one figure. The factors multiply: with a bulk of 1.2 the chest gets
// 1.22 times as wide, and for a woman that is then taken times 0.88.
std::vector<Knot> TorsoKnots(const Figure& figure) {
    std::vector<Knot> knots;
    const float broad = figure.bulk - 1;
    for (const Row& row : rows) {
        float width = row.halfWidth, depth = row.halfDepth, z = row.z;
        // No row lies at exactly 1.0 or 1.2 m, so each belongs to just one of the three zones. A
        // new row at either height would belong to none and miss their scaling.
        const bool chest = row.y > 1.2f, waist = row.y > 1.0f && row.y < 1.2f, hips = row.y < 1.0f;
        if (chest) width *= 1 + broad * 1.1f, depth *= 1 + broad * 0.7f;
        if (waist) width *= 1 + broad * 0.35f, depth *= 1 + broad * 0.3f;
        // Growing the depth and moving the middle forward together puts the belly in front: the
        // front comes out by 1.7 times `belly`, the back by only 0.3 times. This reaches the rows
        // at 1.08, 1.15 and 1.22 m.
        if (row.y > 1.05f && row.y < 1.25f) depth += figure.belly, z += figure.belly * 0.7f;
        if (figure.female) {
            if (hips) width *= 1.08f;
            if (waist) width *= 0.85f, depth *= 0.92f;
            if (chest) width *= 0.88f;
            if (row.y > 1.25f && row.y < 1.38f) depth += 0.022f, z += 0.02f;
        }
        knots.push_back({row.y, {0, row.y, z}, {width, depth}});
    }
    return knots;
}

float TopThickness(const Outfit& outfit) {
    switch (outfit.top) {
        case Top::Jacket:
        case Top::Coat: return 0.016f;
        case Top::Suit: return 0.002f;
        default: return 0.007f;
    }
}

void AddTorso(Shaper& shaper, const Figure& figure, const Outfit& outfit) {
    const std::vector<Knot> knots = TorsoKnots(figure);
    const float legwear = outfit.legs == Legwear::Tights ? 0.002f : 0.008f;
    std::vector<Band> bands{{0, neckline, Region::Trousers, legwear}};
    const bool layered = outfit.top == Top::Jacket || outfit.top == Top::Coat;
    // With a belt the shirt starts at the belt's upper edge; without one it hangs down over the
    // hips to 0.95 m.
    const float tuck = outfit.belt ? beltHigh : 0.95f;
    // Under a jacket or coat the shirt takes 0.006 rather than the top's own 0.016, which belongs
    // to the outer layer.
    bands.push_back({tuck, neckline, Region::Shirt, layered ? 0.006f : TopThickness(outfit)});
    // Thicker than the legwear, so that the belt stands out from it, yet at 0.012 or less still
    // thinner than a jacket.
    if (outfit.belt) bands.push_back({beltLow, beltHigh, Region::Belt, legwear + 0.004f});
    if (layered) bands.push_back({0.93f, neckline, Region::Jacket, TopThickness(outfit)});
    const std::vector<Ring> rings = Loft(knots, bands, TorsoWeights);
    TubeStyle style{.sides = torsoSides, .square = 2.4f};
    // A jacket hangs open over the shirt down its front.
    if (layered) {
        // Only the region changes, not the shape: the strip within 16 degrees of the front, above
        // 1.02 m, is painted as shirt. The lambda holds `rings` by reference, so they must live
        // until `Tube` has run.
        style.paint = [&rings](int ring, float angle) {
            const bool jacket = rings[ring].region == Region::Jacket;
            return jacket && std::abs(angle) < 16 && rings[ring].center.y > 1.02f ? Region::Shirt : rings[ring].region;
        };
    }
    shaper.Tube(rings, style);

    // The lowest ring sits below the neckline and moves with the chest, which keeps the neck's
    // open end inside the torso.
    const std::vector<Ring> neck{
        {{0, 1.43f, -0.012f}, {0.05f, 0.052f}, Region::Skin, On(Bone::Chest)},
        {{0, 1.49f, -0.008f}, {0.047f, 0.049f}, Region::Skin, On(Bone::Neck)},
        {{0, 1.555f, 0}, {0.049f, 0.05f}, Region::Skin, Blend(Bone::Neck, Bone::Head, 0.5f)},
        {{0, 1.6f, 0.005f}, {0.045f, 0.045f}, Region::Skin, On(Bone::Head)},
    };
    shaper.Tube(neck, {.sides = 8, .closeStart = false, .closeEnd = false});

    // Taken from the shaped knots, so skirts and coat tails fit this figure's hips. The coat's
    // margin of 0.02 against the skirt's 0.012, and its wider hem, keep it outside a skirt worn
    // beneath.
    const Knot hips = KnotAt(knots, 0.96f);
    if (outfit.legs == Legwear::Skirt) {
        AddSkirt(shaper, 1.0f, 0.6f, hips.radius + Vec2(0.012f), {0.2f, 0.165f}, Region::Trousers);
    }
    if (outfit.top == Top::Coat) {
        AddSkirt(shaper, 0.95f, 0.62f, hips.radius + Vec2(0.02f), {0.21f, 0.17f}, Region::Jacket);
    }
}

}  // namespace kestrun::content::cast

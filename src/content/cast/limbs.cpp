// Arms with hands, legs with shoes: tapered tubes along the bones, blended across each joint.
#include "content/cast/body_parts.h"

namespace kestrun::content::cast {
namespace {

constexpr int limbSides = 8;

float Smooth(float t) {
    // Callers pass values outside 0 to 1 and rely on this clamp, since the cubic turns back beyond
    // that range. Its slope is 0 at both ends, so blends start and stop without a crease.
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Weights along a chain of three joints: `first` at 0, `second` at 1, `third` at 2, blended `reach` either side.
BoneWeights Chain(float at, Bone before, Bone first, Bone second, Bone third, float reach = 0.15f) {
    // The bone before the limb gets at most half the weight: at -0.15 and below the two share
    // equally, at 0 `first` has about 0.82, and from 0.1 on it has everything. The tests run in
    // rising order and each relies on the ones above having failed.
    if (at < 0.1f) return Blend(before, first, 0.5f + 0.5f * Smooth((at + 0.15f) / 0.25f));
    if (at < 1 - reach) return On(first);
    // With the default `reach` the bend spreads from 0.85 to 1.15: `second` has about 0.07 at 0.9
    // and exactly half at the joint.
    if (at < 1 + reach) return Blend(first, second, Smooth((at - 1 + reach) / (2 * reach)));
    if (at < 2 - reach) return On(second);
    // `third` rises to half at 2 and stays there beyond it, because Smooth clamps. The hand or
    // foot built there carries its own weights.
    return Blend(second, third, 0.5f * Smooth((at - 2 + reach) / reach));
}

/// The joints of a limb in the bind pose.
std::array<Vec3, 3> Joints(Bone first, Bone second, Bone third) {
    return {BindPosition(first), BindPosition(second), BindPosition(third)};
}

Vec3 AlongChain(const std::array<Vec3, 3>& joints, float at) {
    // `at` counts bones, so 1.5 is halfway down the second one. Values below 0 or above 2 carry on
    // in a straight line; the limbs use this to start a little before their first joint.
    if (at <= 1) return joints[0] + (joints[1] - joints[0]) * at;
    return joints[1] + (joints[2] - joints[1]) * (at - 1);
}

void AddHand(Shaper& shaper, float side, Region region) {
    const Bone hand = side > 0 ? Bone::RightHand : Bone::LeftHand;
    const Vec3 wrist = BindPosition(hand);
    const Vec3 down = Normalized(BoneOf(hand).offset);  // the hand goes on as the forearm points
    const Vec3 in{-side, 0, 0};
    // `inward` is measured towards the body, so one set of numbers builds both hands as mirror
    // images. No figure size enters, so hands are alike for all builds.
    const auto at = [&](float along, float inward, float ahead) {
        return wrist + down * along + in * inward + Vec3{0, 0, ahead};
    };
    // The palm faces the thigh; the fingers curl in a little towards it.
    const std::vector<Ring> palm{
        {at(0.0f, 0, 0), {0.021f, 0.033f}, region, On(hand)},
        {at(0.04f, 0, 0.002f), {0.025f, 0.043f}, region, On(hand)},
        {at(0.09f, 0.003f, 0.004f), {0.022f, 0.044f}, region, On(hand)},
        {at(0.13f, 0.01f, 0.003f), {0.018f, 0.04f}, region, On(hand)},
        {at(0.165f, 0.02f, 0), {0.013f, 0.032f}, region, On(hand)},
    };
    // The wrist end stays open, as does the arm's end in AddArm, since the two tubes meet there.
    shaper.Tube(palm, {.sides = limbSides, .square = 2.6f, .closeStart = false});
    const std::vector<Ring> thumb{
        {at(0.03f, 0.008f, 0.03f), {0.013f, 0.013f}, region, On(hand)},
        {at(0.07f, 0.02f, 0.045f), {0.011f, 0.011f}, region, On(hand)},
        {at(0.1f, 0.028f, 0.045f), {0.009f, 0.009f}, region, On(hand)},
    };
    shaper.Tube(thumb, {.sides = 6});
}

void AddArm(Shaper& shaper, const Figure& figure, const Outfit& outfit, float side) {
    const bool right = side > 0;
    const Bone shoulder = right ? Bone::RightShoulder : Bone::LeftShoulder;
    const Bone upper = right ? Bone::RightUpperArm : Bone::LeftUpperArm;
    const Bone lower = right ? Bone::RightLowerArm : Bone::LeftLowerArm;
    const Bone hand = right ? Bone::RightHand : Bone::LeftHand;
    const std::array<Vec3, 3> joints = Joints(upper, lower, hand);
    // Bulk counts for 0.9 of itself: 1.3 gives 1.27, while a woman with 1.1 gets 1 + 0.09 - 0.13 =
    // 0.96. Past the elbow `knot` keeps only half of the difference, so 1.27 becomes 1.135 on the
    // forearm.
    const float strong = 1 + (figure.bulk - 1) * 0.9f - (figure.female ? 0.13f : 0);
    const auto knot = [&](float at, float across, float deep, Vec3 shift = {}) {
        return Knot{at, AlongChain(joints, at) + shift,
                    Vec2{across, deep} * (at < 1.1f ? strong : 1 + (strong - 1) / 2)};
    };
    const std::vector<Knot> knots{
        knot(-0.17f, 0.034f, 0.038f, {-side * 0.01f, 0, 0}),
        knot(0.0f, 0.058f, 0.062f),
        knot(0.3f, 0.053f, 0.055f),
        knot(0.75f, 0.045f, 0.047f),
        knot(1.0f, 0.04f, 0.042f),
        knot(1.2f, 0.043f, 0.046f),
        knot(1.6f, 0.036f, 0.034f),
        knot(2.0f, 0.026f, 0.023f),
    };
    // Bands run in the same units as the knots. A start of -1 lies before the first knot and an
    // end of 2.1 past the last, so a suit covers the whole arm, while a T-shirt ends halfway down
    // the upper arm.
    std::vector<Band> bands;
    switch (outfit.top) {
        case Top::TShirt: bands.push_back({-1, 0.5f, Region::Shirt, 0.009f}); break;
        case Top::LongSleeves: bands.push_back({-1, 1.95f, Region::Shirt, 0.007f}); break;
        case Top::Jacket:
        case Top::Coat: bands.push_back({-1, 1.93f, Region::Sleeves, 0.013f}); break;
        case Top::Suit: bands.push_back({-1, 2.1f, Region::Sleeves, 0.002f}); break;
        case Top::Tank: break;
    }
    if (outfit.gloves) bands.push_back({1.72f, 2.1f, Region::Gloves, 0.008f});
    const auto weigh = [&](float at) { return Chain(at, shoulder, upper, lower, hand); };
    shaper.Tube(Loft(knots, bands, weigh), {.sides = limbSides, .closeEnd = false});
    AddHand(shaper, side, outfit.gloves ? Region::Gloves : Region::Skin);
}

void AddShoe(Shaper& shaper, float side) {
    const Bone foot = side > 0 ? Bone::RightFoot : Bone::LeftFoot;
    const Bone toes = side > 0 ? Bone::RightToes : Bone::LeftToes;
    const float x = BindPosition(foot).x + side * 0.006f;
    const auto ring = [&](float z, float y, Vec2 radius, Region region) {
        // The shoe bends with the toes between z = 0.09 and 0.14 m; the rings at 0.115 m are
        // shared equally. The upper and the sole both get their weights here, so they bend
        // together and do not part.
        const float toward = Smooth((z - 0.09f) / 0.05f);
        return Ring{{x, y, z}, radius, region, Blend(foot, toes, toward)};
    };
    const std::vector<Ring> upper{
        ring(-0.075f, 0.06f, {0.034f, 0.04f}, Region::Shoes),  ring(-0.05f, 0.065f, {0.043f, 0.05f}, Region::Shoes),
        ring(0.0f, 0.068f, {0.046f, 0.055f}, Region::Shoes),   ring(0.06f, 0.055f, {0.048f, 0.042f}, Region::Shoes),
        ring(0.115f, 0.043f, {0.048f, 0.03f}, Region::Shoes),  ring(0.15f, 0.038f, {0.045f, 0.024f}, Region::Shoes),
        ring(0.178f, 0.035f, {0.034f, 0.018f}, Region::Shoes),
    };
    shaper.Tube(upper, {.front = axis::up, .sides = limbSides, .square = 2.4f});
    // With up as the tube's front, the second radius is the half height: the sole reaches from the
    // ground to 0.022 m. The upper's undersides lie at 0.013 to 0.02 m, so the two overlap without
    // a gap.
    const std::vector<Ring> sole{
        ring(-0.07f, 0.011f, {0.04f, 0.011f}, Region::Soles),
        ring(0.0f, 0.011f, {0.047f, 0.011f}, Region::Soles),
        ring(0.115f, 0.011f, {0.05f, 0.011f}, Region::Soles),
        ring(0.175f, 0.011f, {0.04f, 0.011f}, Region::Soles),
    };
    shaper.Tube(sole, {.front = axis::up, .sides = limbSides, .square = 3.5f});
}

void AddLeg(Shaper& shaper, const Figure& figure, const Outfit& outfit, float side) {
    const bool right = side > 0;
    const Bone upper = right ? Bone::RightUpperLeg : Bone::LeftUpperLeg;
    const Bone lower = right ? Bone::RightLowerLeg : Bone::LeftLowerLeg;
    const Bone foot = right ? Bone::RightFoot : Bone::LeftFoot;
    const std::array<Vec3, 3> joints = Joints(upper, lower, foot);
    const float thick = 1 + (figure.bulk - 1) * 0.6f;
    // Only the knots down to 0.45 use this width; the knee and the shin keep `thick`. Bulk counts
    // less here than on the arms: 1.3 gives 1.18.
    const float thigh = thick * (figure.female ? 1.04f : 1);
    const auto knot = [&](float at, float across, float deep, float back = 0, float scale = 1) {
        return Knot{at, AlongChain(joints, at) + Vec3{0, 0, -back}, Vec2{across, deep} * scale};
    };
    const std::vector<Knot> knots{
        knot(-0.14f, 0.07f, 0.075f, 0, thigh), knot(0.05f, 0.088f, 0.092f, 0, thigh),
        knot(0.45f, 0.074f, 0.078f, 0, thigh), knot(0.9f, 0.056f, 0.06f, 0, thick),
        knot(1.0f, 0.054f, 0.058f, 0, thick),  knot(1.25f, 0.057f, 0.065f, 0.012f, thick),
        knot(1.7f, 0.041f, 0.044f, 0, thick),  knot(2.0f, 0.036f, 0.04f, 0, thick),
    };
    std::vector<Band> bands;
    switch (outfit.legs) {
        case Legwear::Trousers: bands.push_back({-1, 1.9f, Region::Trousers, 0.011f}); break;
        case Legwear::Shorts: bands.push_back({-1, 0.6f, Region::Trousers, 0.014f}); break;
        case Legwear::Tights: bands.push_back({-1, 2.1f, Region::Trousers, 0.002f}); break;
        case Legwear::Skirt: break;
    }
    // Bare shins get socks from 1.78 down. Boots add a shaft from 1.42 in the shoes' region, on
    // top of the shoe that AddShoe builds for any footwear.
    if (outfit.legs == Legwear::Shorts || outfit.legs == Legwear::Skirt) {
        bands.push_back({1.78f, 2.1f, Region::Socks, 0.004f});
    }
    if (outfit.feet == Footwear::Boots) bands.push_back({1.42f, 2.1f, Region::Shoes, 0.014f});
    const auto weigh = [&](float at) { return Chain(at, Bone::Hips, upper, lower, foot); };
    shaper.Tube(Loft(knots, bands, weigh), {.sides = limbSides, .closeEnd = false});
    AddShoe(shaper, side);
}

}  // namespace

void AddLimbs(Shaper& shaper, const Figure& figure, const Outfit& outfit) {
    // The sign of `side` picks the left or right bones and mirrors the sideways offsets, so one
    // set of numbers serves both sides.
    for (const float side : {-1.f, 1.f}) {
        AddArm(shaper, figure, outfit, side);
        AddLeg(shaper, figure, outfit, side);
    }
}

}  // namespace kestrun::content::cast

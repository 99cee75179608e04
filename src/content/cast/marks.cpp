// What is worn on the front: a hero's emblem, a police badge, a tie and a belt's buckle; and the hero's cape.
#include <fmt/format.h>

#include "content/art/kit/parts.h"
#include "content/art/kit/sculpt.h"
#include "content/cast/body_parts.h"

namespace kestrun::content::cast {
namespace {

constexpr float plateDepth = 0.006f;  // m

/// Where the front of the clothed torso is at height `y`, `x` m to the side, facing out.
Mat4 OnChest(const Figure& figure, const Outfit& outfit, float x, float y, float tilt = 0) {
    const Knot at = KnotAt(TorsoKnots(figure), y);
    const Vec2 radius = at.radius + Vec2(TopThickness(outfit));
    const float across = std::min(std::abs(x) / radius.x, 0.95f);
    const float z = at.center.z + radius.y * std::pow(1 - std::pow(across, 2.4f), 1 / 2.4f);
    const float turn = Degrees(std::asin(across)) * 0.6f * (x < 0 ? -1 : 1);
    return kit::Place({x, y, z + plateDepth / 2}, {-tilt, turn, 0});
}

std::vector<Vec2> Scaled(std::vector<Vec2> outline, float scale) {
    for (Vec2& p : outline) p *= scale;
    return outline;
}

std::vector<Vec2> StarOutline(float outer, float inner) {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float angle = 90 + 36.f * float(i);
        const float r = i % 2 ? inner : outer;
        star.push_back({Cos(angle) * r, Sin(angle) * r});
    }
    return star;
}

// A stooping bird of prey seen from the front: swept wings and a tail, within a unit square.
const std::vector<Vec2> wings{{0, -0.55f}, {0.16f, -0.2f},  {0.95f, 0.35f}, {0.7f, 0.45f},   {0.12f, 0.12f},
                              {0, 0.5f},   {-0.12f, 0.12f}, {-0.7f, 0.45f}, {-0.95f, 0.35f}, {-0.16f, -0.2f}};

}  // namespace

void AddMarks(Shaper& shaper, const Figure& figure, const Outfit& outfit) {
    const BoneWeights chest = On(Bone::Chest);
    const float emblemHeight = figure.female ? 1.355f : 1.32f;
    switch (outfit.emblem) {
        case Emblem::None: break;
        case Emblem::Wings: {
            const Mat4 at = OnChest(figure, outfit, 0, emblemHeight, 8);
            shaper.Plate(kit::RoundedRectangle({0.17f, 0.11f}, 0.035f), at, plateDepth, Region::Emblem, chest);
            shaper.Plate(Scaled(wings, 0.075f), at * kit::Place({0, 0, plateDepth}), plateDepth, Region::EmblemMark,
                         chest);
            break;
        }
        case Emblem::Star: {
            const Mat4 at = OnChest(figure, outfit, 0, emblemHeight + 0.03f, 4);
            shaper.Plate(kit::Circle(0.058f, 12), at, plateDepth, Region::Emblem, chest);
            shaper.Plate(StarOutline(0.05f, 0.021f), at * kit::Place({0, 0, plateDepth}), plateDepth,
                         Region::EmblemMark, chest);
            break;
        }
    }
    if (outfit.badge) {
        shaper.Plate(StarOutline(0.025f, 0.013f), OnChest(figure, outfit, -0.085f, 1.35f), plateDepth, Region::Badge,
                     chest);
    }
    if (outfit.tie) {
        const std::vector<Vec2> tie{{0, 0.0f},   {0.018f, -0.03f}, {0.024f, -0.3f},
                                    {0, -0.34f}, {-0.024f, -0.3f}, {-0.018f, -0.03f}};
        shaper.Plate(tie, OnChest(figure, outfit, 0, 1.44f, -4), plateDepth, Region::Tie, chest);
    }
    if (outfit.belt) {
        const Mat4 at = OnChest(figure, {.legs = outfit.legs}, 0, 1.0f) * kit::Place({0, 0, 0.008f});
        shaper.Plate(kit::RoundedRectangle({0.05f, 0.036f}, 0.006f), at, 0.008f, Region::Buckle, On(Bone::Hips));
    }
}

std::shared_ptr<Mesh> CapeMesh(const Figure& figure, float length) {
    return kit::Shared(fmt::format("Cape/{}/{}/{}", figure.female, figure.bulk, length), [&] {
        auto mesh = Mesh::Make();
        Shaper shaper(*mesh);
        const float shoulders = KnotAt(TorsoKnots(figure), 1.41f).radius.x;
        const float top = 1.455f;
        const Vec3 cape = BindPosition(Bone::Cape), lower = BindPosition(Bone::CapeLower);
        std::vector<std::vector<Vec3>> rows;
        constexpr int across = 25, down = 10;
        constexpr float folds = 2.5f;  // waves of cloth across the back
        for (int r = 0; r <= down; ++r) {
            const float t = float(r) / down;
            const float half = Lerp(shoulders * 0.8f, shoulders * 1.45f, t);
            std::vector<Vec3>& row = rows.emplace_back();
            for (int c = 0; c < across; ++c) {
                const float u = Lerp(-1, 1, float(c) / (across - 1));
                // The collar wraps forward over the shoulders; below, the cloth rounds over the back, its edges
                // curl in towards the body, and it hangs in folds that deepen and lift the hem towards the bottom.
                const float wrap = u * u * 0.1f * std::pow(1 - t, 4.f) + u * u * 0.06f * t;
                const float fall = -0.13f - 0.07f * t - (1 - u * u) * 0.05f * t;
                const float wave = Cos(u * folds * 180);
                const float fold = 0.045f * t * wave;
                const float hem = 0.035f * t * t * t * (1 - wave);
                row.push_back({u * half, top - t * length + hem, fall + wrap + fold});
            }
        }
        const auto weigh = [&](int r) {
            const float y = top - length * float(r) / down;
            if (y > cape.y) return Blend(Bone::Chest, Bone::Cape, InverseLerp(top, cape.y, y));
            if (y > lower.y + 0.15f) return On(Bone::Cape);
            return Blend(Bone::Cape, Bone::CapeLower, InverseLerp(lower.y + 0.15f, lower.y - 0.2f, y));
        };
        shaper.Sheet(rows, axis::back, 0.012f, Region::Cape, Region::CapeInside, weigh);
        mesh->Refresh();
        return mesh;
    });
}

}  // namespace kestrun::content::cast

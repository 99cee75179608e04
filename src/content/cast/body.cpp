/*
 * Shapes a person's body as one mesh. `Loft` turns a profile of knots and its clothing bands into
 * rings, asking `KnotAt` for the shape and `Cover` for the clothing on either side of each stop.
 * `BodyMesh` passes one `Shaper` through the body's parts in turn and shares the result under a
 * key.
 */
#include <algorithm>

#include <fmt/format.h>

#include "content/art/kit/parts.h"
#include "content/cast/body_parts.h"

namespace kestrun::content::cast {
namespace {

constexpr float hemGap = 1e-4f;  // of a profile's span, either side of a hem

// The last band that holds `at` wins, and bare skin of no thickness is the fallback. Ranges are
// half open: where 0..1 meets 1..2, the value 1 belongs to the second.
Band Cover(std::span<const Band> bands, float at) {
    Band found{0, 0, Region::Skin, 0};
    for (const Band& band : bands) {
        if (band.from <= at && at < band.to) found = band;
    }
    return found;
}

}  // namespace

// Needs at least one knot, in rising order of `at`. Outside their range the end knot is returned
// as it is.
Knot KnotAt(std::span<const Knot> knots, float at) {
    if (at <= knots.front().at) return knots.front();
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
        if (at <= knots[i + 1].at) {
            const float t = InverseLerp(knots[i].at, knots[i + 1].at, at);
            return {at, Lerp(knots[i].center, knots[i + 1].center, t), Lerp(knots[i].radius, knots[i + 1].radius, t)};
        }
    }
    return knots.back();
}

std::vector<Ring> Loft(std::span<const Knot> knots, std::span<const Band> bands,
                       const std::function<BoneWeights(float)>& weigh) {
    const float first = knots.front().at, last = knots.back().at;
    std::vector<float> stops;
    for (const Knot& knot : knots) stops.push_back(knot.at);
    for (const Band& band : bands) {
        for (const float edge : {band.from, band.to}) {
            // Edges at or beyond the ends are dropped, so clothing never lengthens the limb.
            if (edge > first && edge < last) stops.push_back(edge);
        }
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    const float gap = (last - first) * hemGap;
    std::vector<Ring> rings;
    const auto add = [&](float at, const Band& cover) {
        const Knot knot = KnotAt(knots, at);
        rings.push_back({knot.center, knot.radius + Vec2(cover.thickness), cover.region, weigh(at)});
    };
    for (const float at : stops) {
        const Band before = Cover(bands, at - gap), after = Cover(bands, at + gap);
        const bool hem = before.region != after.region || before.thickness != after.thickness;
        // A hem puts two rings at one place, the old cover first, to make a sharp step. With knots
        // over 0..2 and a sleeve over 0..1, the rings are 0 sleeve, 1 sleeve, 1 skin and 2 skin.
        if (at > first && (hem || at == last)) add(at, before);
        if (at < last) add(at, after);
    }
    return rings;
}

std::shared_ptr<Mesh> BodyMesh(const Figure& figure, const Outfit& outfit, Detail detail) {
    // Whatever changes the mesh must be in the key, or different bodies would share one. Height is
    // left out because it is applied as a scale.
    const std::string key =
        fmt::format("Body/{}/{}/{}/{}/{}/{}/{}/{}/{}/{}{}{}{}{}/{}", figure.female, figure.bulk, figure.belly,
                    int(outfit.top), int(outfit.legs), int(outfit.feet), int(outfit.hair), int(outfit.hat),
                    int(outfit.emblem), outfit.belt, outfit.gloves, outfit.tie, outfit.badge, outfit.mask, int(detail));
    return kit::Shared(key, [&] {
        auto mesh = Mesh::Make();
        Shaper shaper(*mesh, detail);
        AddTorso(shaper, figure, outfit);
        AddLimbs(shaper, figure, outfit);
        AddHead(shaper, figure, outfit);
        AddHair(shaper, figure, outfit);
        AddHeadwear(shaper, figure, outfit);
        AddMarks(shaper, figure, outfit);
        mesh->Refresh();
        return mesh;
    });
}

}  // namespace kestrun::content::cast

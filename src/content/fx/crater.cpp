/*
 * Draws the mark of a landing as a flat disc of three ragged rings with tapering cracks laid over
 * it, coloured by its vertices. The mesh is built for a radius of 1 and asked for under one shared
 * key, and a single material serves every crater, so AddCrater only scales a child and hangs both
 * on it. Sink then takes care of the lingering and the disappearance.
 */
#include "content/fx/crater.h"

#include "content/art/kit/parts.h"
#include "content/fx/animators.h"
#include "content/fx/effect_colors.h"
#include "engine/core/static.h"
#include "engine/math/random.h"

namespace kestrun::content::fx {
namespace {

constexpr int sides = 24;
constexpr int cracks = 7;
constexpr float lift = 0.03f;        // m above the ground, so that it does not flicker into it
constexpr float crackReach = 1.6f;   // of the radius that the longest crack runs out to
constexpr float crackWidth = 0.09f;  // of the radius, at its widest

Static<std::shared_ptr<Material>> material;

/// Faces up whichever way round the corners come.
void AddUpward(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    // Seen from above, a triangle's cross product points up or down with the order of its corners;
    // a negative y means it would face the ground, so two corners swap. Callers therefore need not
    // mind their order.
    if (Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]).y >= 0) {
        mesh.AddTriangle(a, b, c);
    } else {
        mesh.AddTriangle(a, c, b);
    }
}

uint32_t Point(Mesh& mesh, Vec3 at, Color color) { return mesh.AddVertex(at + Vec3{0, lift, 0}, axis::up, color); }

std::shared_ptr<Mesh> CraterMesh() {
    auto mesh = Mesh::Make();
    const Color scorch = palette::soot.WithAlpha(0.85f);
    const Color edge = colors::smokeDark.WithAlpha(0.5f);
    const Color gone = colors::smokeDark.WithAlpha(0);
    // The fixed seed gives the same ragged outline and cracks whenever the mesh is built. Adding
    // or moving a draw from `random` changes all the shapes after it.
    RandomSequence random(5);
    const uint32_t middle = Point(*mesh, {}, scorch);
    uint32_t inner[sides], rim[sides], outer[sides];
    for (int i = 0; i < sides; ++i) {
        const float angle = 360.f * static_cast<float>(i) / sides;
        const Vec3 out{Sin(angle), 0, Cos(angle)};
        // A ragged edge rather than a perfect circle.
        const float ragged = random.Float(0.85f, 1.1f);
        // One ragged factor serves all three rings, so they never cross: at 1.1 they lie at 0.605,
        // 1.1 and 1.485.
        inner[i] = Point(*mesh, out * 0.55f * ragged, scorch);
        rim[i] = Point(*mesh, out * ragged, edge);
        outer[i] = Point(*mesh, out * 1.35f * ragged, gone);
    }
    for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        AddUpward(*mesh, middle, inner[i], inner[next]);
        for (const auto& [from, to] : {std::pair{inner, rim}, std::pair{rim, outer}}) {
            AddUpward(*mesh, from[i], to[i], to[next]);
            AddUpward(*mesh, from[i], to[next], from[next]);
        }
    }
    for (int i = 0; i < cracks; ++i) {
        // Each crack starts within the first 60% of its own seventh of the circle, which keeps
        // neighbours at least about 20 degrees apart.
        const float angle = 360.f * (static_cast<float>(i) + random.Float(0, 0.6f)) / cracks;
        const float reach = random.Float(1.1f, crackReach);
        Vec3 at = Vec3{Sin(angle), 0, Cos(angle)} * 0.5f;
        float heading = angle;
        constexpr int kinks = 4;
        for (int k = 0; k < kinks; ++k) {
            const float t = static_cast<float>(k) / kinks;
            const Vec3 step = Vec3{Sin(heading), 0, Cos(heading)} * ((reach - 0.5f) / kinks);
            const Vec3 side = Vec3{step.z, 0, -step.x} / Length(step);
            // Offsets to either side of the crack's middle, shrinking from 0.09 through 0.0675,
            // 0.045 and 0.0225 to 0, so the last piece ends in a point.
            const float from = crackWidth * (1 - t), to = crackWidth * (1 - t - 1.f / kinks);
            const uint32_t a = Point(*mesh, at - side * from, scorch), b = Point(*mesh, at + side * from, scorch);
            const uint32_t c = Point(*mesh, at + step + side * to, scorch),
                           d = Point(*mesh, at + step - side * to, scorch);
            AddUpward(*mesh, a, b, c);
            AddUpward(*mesh, a, c, d);
            at += step;
            heading += random.Float(-25, 25);
        }
    }
    mesh->Refresh();
    return mesh;
}

}  // namespace

void AddCrater(Object& root, float radius) {
    Object& crater = root.AddChild("Crater");
    // Height keeps a scale of 1, so `lift` stays 0.03 m for a crater of any radius.
    crater.SetLocalScale(Vec3{radius, 1, radius});
    if (!material) {
        material = Material::Make(Color{}, ShaderKind::Lit);
        material->transparent = true;
        material->castsShadows = false;
    }
    crater.Add<MeshRenderer>().Set(kit::Shared("Effects/Crater", &CraterMesh), material);
    crater.Add<Sink>();
}

}  // namespace kestrun::content::fx

// Breakable bins and the beach umbrella.
#include "content/art/kit/modelling.h"
#include "content/art/props/prop_meshes.h"

namespace kestrun::content::art {
namespace {

// Spirals the pieces outward from `at`: each lies 137 degrees round from the last and 0.07 m
// further out, so they do not fall into rows. Eight pieces reach 0.15 + 0.07 * 7 = 0.64 m.
void Litter(Sculpt& s, Vec3 at, int pieces) {
    const Color colors[] = {cream, charcoal, heroGold, lime, white};
    for (int i = 0; i < pieces; ++i) {
        const Vec3 spot = at + Heading(137.f * float(i)) * (0.15f + 0.07f * float(i));
        if (i % 3 == 0) {
            s.Paint(charcoal).Ball(spot + Vec3{0, 0.12f, 0}, {0.35f, 0.26f, 0.3f}, 0);  // a bin bag
        } else {
            s.Paint(colors[i % 5]).With(Place(spot + Vec3{0, 0.02f, 0}, {0, 40.f * float(i), 0}), [&] {
                s.Box({}, {0.14f, 0.04f, 0.1f});
            });
        }
    }
}

void DumpsterBox(Sculpt& s, float lidOpen) {
    s.Paint(grassDark).Block({0, 0.15f, 0}, {1.6f, 0.9f}, {1.8f, 1.1f}, 1.05f);
    s.Paint(iron).Box({0, 1.15f, 0}, {1.86f, 0.08f, 1.16f});
    s.Mirrored([&] {
        s.Paint(iron).Box({0.92f, 0.8f, 0}, {0.06f, 0.1f, 0.9f});
        for (const float z : {-0.35f, 0.35f})
            s.Paint(rubber).With(Place({0.6f, 0.09f, z}, {0, 0, 90}), [&] {
                s.Cylinder({-0.04f, 0, 0}, 0.09f, 0.08f, 8);
            });
    });
    // The origin here is the hinge at the back of the rim. The lid's box runs from z = 0 to 1.12,
    // so closed it spans -0.56 to 0.56, and the negated angle, in degrees, lifts its front edge.
    s.With(Place({0, 1.19f, -0.56f}, {-lidOpen, 0, 0}), [&] {
        s.Paint(charcoal).Box({0, 0.02f, 0.56f}, {1.84f, 0.04f, 1.12f}, 0.01f);
    });
}

// The body ends at 0.05 + 0.95 = 1 m, which is also the hinge's height; move one and the other
// must follow, or the lid floats or sinks.
void Wheelie(Sculpt& s, float lidOpen) {
    s.Paint(heroBlue).Block({0, 0.05f, 0}, {0.52f, 0.56f}, {0.6f, 0.7f}, 0.95f);
    s.Paint(heroBlue).With(Place({0, 1.0f, -0.35f}, {-lidOpen, 0, 0}), [&] {
        s.Box({0, 0.02f, 0.36f}, {0.64f, 0.04f, 0.74f}, 0.015f);
    });
    s.Paint(charcoal).Box({0, 0.95f, -0.38f}, {0.5f, 0.05f, 0.05f});
    s.Mirrored([&] {
        s.Paint(rubber).With(Place({0.25f, 0.1f, -0.28f}, {0, 0, 90}), [&] {
            s.Cylinder({-0.03f, 0, 0}, 0.1f, 0.06f, 8);
        });
    });
}

// Profile points are radius, then height. The post is left to the callers, as one stands straight
// and the other is bent.
void PostBinTop(Sculpt& s) {
    const Vec2 bin[] = {{0.2f, 0.55f}, {0.24f, 0.6f}, {0.24f, 1.05f}, {0.26f, 1.08f}};
    s.Paint(heroGold).Lathe(bin, 10);
    s.Paint(charcoal).Cylinder({0, 1.07f, 0}, 0.2f, 0.02f, 10);
    s.Paint(iron).Box({0, 0.82f, 0.24f}, {0.16f, 0.2f, 0.02f});
}

void Parasol(Sculpt& s) {
    s.Paint(white).Rod({0, 0.1f, 0}, {0, 2.3f, 0}, 0.025f, 6);
    // Stripes of cloth, a pair of triangles for each panel.
    constexpr int panels = 8;
    const Vec3 top{0, 2.45f, 0};
    // The last panel ends at heading 360, the same point as heading 0, which closes the ring. The
    // count must stay even: with 7, panels 0 and 6 would touch in the same colour.
    for (int i = 0; i < panels; ++i) {
        const Vec3 a = Heading(360.f / panels * float(i)) * 1.1f + Vec3{0, 1.95f, 0};
        const Vec3 b = Heading(360.f / panels * float(i + 1)) * 1.1f + Vec3{0, 1.95f, 0};
        const Vec3 corners[] = {top, a, b};
        const Vec3 out = Cross(a - top, b - top);
        // Both faces, as the cloth is seen from beneath too.
        s.Paint(i % 2 ? white : coral).Polygon(corners, out);
        s.Polygon(corners, -out);
        // The hem hangs 0.15 m from the rim in the opposite colour to its panel.
        s.Paint(i % 2 ? coral : white).Quad(a, b, b - Vec3{0, 0.15f, 0}, a - Vec3{0, 0.15f, 0}, Flat(a + b));
    }
}

void ParasolBase(Sculpt& s) {
    const Vec2 base[] = {{0.3f, 0}, {0.3f, 0.06f}, {0.08f, 0.1f}, {0.05f, 0.2f}};
    s.Paint(charcoal).Lathe(base, 10);
}

}  // namespace

MeshPointer Dumpster() {
    Sculpt s;
    DumpsterBox(s, 0);
    return s.Finish();
}

MeshPointer DumpsterToppled() {
    Sculpt s;
    s.With(Place({0, 0.58f, 0}, {-90, 0, 0}) * Place({0, -0.6f, 0.6f}), [&] { DumpsterBox(s, 60); });
    // The quarter turn lays the bin's height along z, its top at 0.6 - 1.2 = -0.6, so this litter
    // lies out in front of the mouth.
    Litter(s, {0.2f, 0, -1.4f}, 8);
    return s.Finish();
}

MeshPointer WheelieBin() {
    Sculpt s;
    Wheelie(s, 0);
    return s.Finish();
}

MeshPointer WheelieBinToppled() {
    Sculpt s;
    // The right-hand Place acts first. After the turn a point's height is 0.7 - (z + 0.35), so the
    // rim's front edge, z = 0.35, comes to rest at 0.
    s.With(Place({0, 0.7f, 0}, {90, 0, 0}) * Place({0, -0.55f, 0.35f}), [&] { Wheelie(s, 70); });
    Litter(s, {0, 0, 1.2f}, 6);
    return s.Finish();
}

MeshPointer PostBin() {
    Sculpt s;
    s.Paint(iron).Cylinder({}, 0.05f, 1.05f, 6);
    PostBinTop(s);
    return s.Finish();
}

MeshPointer PostBinBent() {
    Sculpt s;
    const auto tube = kit::Circle(0.05f, 6);
    const Vec3 post[] = {{0, 0, 0}, {0, 0.35f, 0}, {0, 0.5f, 0.15f}, {0, 0.55f, 0.6f}};
    s.Paint(iron).Loft(tube, post);
    // Brings the bin's middle, 0.8 m up, to the origin before laying it on its side; 0.24 is the
    // body's radius, so it rests on the ground.
    s.With(Place({0.1f, 0.24f, 0.8f}, {0, 30, 90}) * Place({0, -0.8f, 0}), [&] { PostBinTop(s); });
    Litter(s, {-0.3f, 0, 1.1f}, 4);
    return s.Finish();
}

MeshPointer Umbrella() {
    Sculpt s;
    ParasolBase(s);
    Parasol(s);
    return s.Finish();
}

// The base stays upright while the canopy turns about the middle of its rim. The rim's lowest
// point ends at 1.1 - 1.1 * sin 70 = 0.07 m, and the hem below it just clears the ground.
MeshPointer UmbrellaCollapsed() {
    Sculpt s;
    ParasolBase(s);
    // Blown over: the canopy rests on its rim, the pole pointing up out of the base.
    s.With(Place({0, 1.1f, 1.25f}, {70, 0, 0}) * Place({0, -1.95f, 0}), [&] { Parasol(s); });
    return s.Finish();
}

}  // namespace kestrun::content::art

// Trees, hurdles and the loose props that get knocked about.
#include "content/art/kit/modelling.h"
#include "content/art/props/prop_meshes.h"

namespace kestrun::content::art {
namespace {

// The profile is (radius, height). It stops at 0.6 of the radius without closing, and the pale
// disc of the same radius covers the hole as the cut face. With a radius of 0.2 the foot flares to
// 0.26 and the cut is 0.12.
void Stump(Sculpt& s, float radius) {
    const Vec2 stump[] = {{radius * 1.3f, 0}, {radius, 0.15f}, {radius * 0.95f, 0.4f}, {radius * 0.6f, 0.45f}};
    s.Paint(bark).Lathe(stump, 7);
    s.Paint(barkLight).Cylinder({0, 0.44f, 0}, radius * 0.6f, 0.01f, 7);
}

// Draws the whole tree, trunk included. The trunk's open top at 2.8 m is hidden in the main ball,
// which starts at 2.3 m. If the leaves move, `leavesFrom` in the prop table has to follow.
void RoundCrown(Sculpt& s) {
    const Vec2 trunk[] = {{0.2f, 0}, {0.16f, 0.3f}, {0.12f, 2.8f}};
    s.Paint(bark).Lathe(trunk, 7);
    s.Rod({0, 2.2f, 0}, {0.6f, 3.0f, 0.2f}, 0.07f, 5);
    s.Paint(leaf).Ball({0, 3.6f, 0}, {3, 2.6f, 3});
    s.Paint(leafDark).Ball({0.8f, 3.0f, 0.3f}, {1.8f, 1.6f, 1.8f});
    s.Paint(leafLight).Ball({-0.5f, 4.3f, -0.3f}, {1.6f, 1.4f, 1.6f}, 0);
}

void ConiferCrown(Sculpt& s) {
    s.Paint(bark).Cylinder({}, 0.17f, 1.2f, 6);
    for (int i = 0; i < 3; ++i) {
        // Tiers start at 0.9, 2.2 and 3.5 m with radii of 1.6, 1.2 and 0.8, and end at 3.1, 4.1
        // and 5.1 m. Each upper tier so begins inside the one below, and the trunk's top at 1.2 m
        // is inside the first.
        const float base = 0.9f + 1.3f * float(i), radius = 1.6f - 0.4f * float(i);
        const Vec2 cone[] = {{radius * 0.5f, base}, {radius, base + 0.1f}, {0, base + 2.2f - 0.3f * float(i)}};
        s.Paint(i == 1 ? pine.Shaded(1.12f) : pine).Lathe(cone, 8);
    }
}

void PalmCrown(Sculpt& s) {
    const auto ring = kit::Circle(0.16f, 7);
    const Vec3 trunk[] = {{0, 0, 0}, {0.1f, 1.5f, 0}, {0.4f, 3, 0}, {0.9f, 4.4f, 0}, {1.5f, 5.5f, 0}};
    // One scale for each point of the trunk's path, so the two arrays must stay the same length;
    // the radius goes from 0.208 at the foot to 0.12 at the top.
    const float taper[] = {1.3f, 1.05f, 0.95f, 0.85f, 0.75f};
    s.Paint(barkLight).Loft(ring, trunk, taper);
    // Must equal the last point of the trunk, or the fronds and the balls under them come away
    // from it.
    const Vec3 top{1.5f, 5.5f, 0};
    const Vec2 blade[] = {{-0.35f, 0}, {0, 0.06f}, {0.35f, 0}, {0, -0.04f}};
    for (int i = 0; i < 7; ++i) {
        const Vec3 out = Heading(360.f / 7 * float(i) + 10);
        // A frond rises 0.45 m, then droops to 0.4 m below the trunk's top at 2.6 m out. The
        // widths scale the 0.7 m blade point by point, and the closing 0 draws it to a tip.
        const Vec3 frond[] = {top, top + out * 0.9f + Vec3{0, 0.45f, 0}, top + out * 1.9f + Vec3{0, 0.3f, 0},
                              top + out * 2.6f + Vec3{0, -0.4f, 0}};
        const float widths[] = {0.3f, 1, 0.8f, 0};
        s.Paint(i % 2 ? palmLeaf : leafDark).Loft(blade, frond, widths);
    }
    for (int i = 0; i < 3; ++i)
        s.Paint(woodDark).Ball(top + Heading(120.f * float(i)) * 0.2f - Vec3{0, 0.2f, 0}, Vec3(0.24f), 0);
}

void StripedBoard(Sculpt& s) {
    // An odd number of stripes, so that both ends are red; they cover x from -1 to 1.
    for (int i = 0; i < 5; ++i)
        s.Paint(i % 2 ? white : heroRed).Box({-0.8f + 0.4f * float(i), 0.75f, 0}, {0.4f, 0.25f, 0.05f});
    s.Mirrored([&] {
        s.Paint(steelDark).Box({0.95f, 0.45f, 0}, {0.06f, 0.9f, 0.06f});
        s.Paint(steelDark).Box({0.95f, 0.03f, 0}, {0.1f, 0.06f, 0.6f});
    });
}

void JerseyPiece(Sculpt& s, float from, float to) {
    const Vec2 outline[] = {{-0.3f, 0},    {-0.28f, 0.08f}, {-0.1f, 0.3f},  {-0.08f, 0.8f},
                            {0.08f, 0.8f}, {0.1f, 0.3f},    {0.28f, 0.08f}, {0.3f, 0}};
    // The outline is a cross-section extruded along z, so a quarter turn lays the length along x.
    // Extrusion is centred, hence the placing at the midpoint of `from` and `to`.
    s.Paint(concrete).With(Place({(from + to) / 2, 0, 0}, {0, 90, 0}), [&] { s.Extrude(outline, to - from); });
    // At this height the wall is about 0.087 m from the middle, so a strip spanning z = 0.08 to
    // 0.10 is rooted in it and still shows.
    s.Paint(heroGold).Box({(from + to) / 2, 0.62f, 0.09f}, {(to - from) * 0.8f, 0.08f, 0.02f});
}

void Cone(Sculpt& s) {
    s.Paint(orange).Box({0, 0.02f, 0}, {0.38f, 0.04f, 0.38f}, 0.02f);
    // One profile for each colour. Neighbours share their end ring (0.11 at 0.3 m, 0.08 at 0.45
    // m); change one without the other and a step or gap appears.
    const Vec2 low[] = {{0.15f, 0.04f}, {0.11f, 0.3f}};
    const Vec2 band[] = {{0.11f, 0.3f}, {0.08f, 0.45f}};
    const Vec2 high[] = {{0.08f, 0.45f}, {0.03f, 0.7f}, {0, 0.7f}};
    s.Paint(orange).Lathe(low, 10);
    s.Paint(white).Lathe(band, 10);
    s.Paint(orange).Lathe(high, 10);
}

void Drum(Sculpt& s, Color paint) {
    // The bulges to 0.31 at 0.3 and 0.6 m are the ribs, and the last point, at radius 0, closes
    // the lid.
    const Vec2 body[] = {{0.28f, 0},    {0.3f, 0.03f}, {0.3f, 0.28f}, {0.31f, 0.3f},  {0.3f, 0.32f}, {0.3f, 0.58f},
                         {0.31f, 0.6f}, {0.3f, 0.62f}, {0.3f, 0.86f}, {0.28f, 0.88f}, {0, 0.88f}};
    s.Paint(paint).Lathe(body, 12);
    s.Paint(steel).Cylinder({0.15f, 0.88f, 0}, 0.04f, 0.02f, 6);
}

void CrateSides(Sculpt& s, float size) {
    // Slightly smaller than the crate, so the battens stand proud: at 0.8 m the core is 0.752
    // wide, 2.4 cm in on each side.
    s.Paint(wood).Box({0, size / 2, 0}, Vec3(size * 0.94f));
    s.Paint(woodDark);
    for (const float y : {0.04f, size - 0.04f}) {
        s.Mirrored([&] { s.Box({size / 2 - 0.03f, y, 0}, {0.06f, 0.08f, size}); });
        // Shortened by twice the 0.06 m batten so as to fit between the side pieces; the uprights
        // below lose 0.16 for the same reason. Overlapping faces in one plane would flicker.
        for (const float z : {-size / 2 + 0.03f, size / 2 - 0.03f}) s.Box({0, y, z}, {size - 0.12f, 0.08f, 0.06f});
    }
    s.Mirrored([&] {
        for (const float z : {-size / 2 + 0.03f, size / 2 - 0.03f})
            s.Box({size / 2 - 0.03f, size / 2, z}, {0.06f, size - 0.16f, 0.06f});
    });
}

}  // namespace

MeshPointer RoundTree() {
    Sculpt s;
    RoundCrown(s);
    return s.Finish();
}

MeshPointer RoundTreeFelled() {
    Sculpt s;
    // The trunk's foot drops into this stump. The right-hand Place acts first, making 0.45 m up
    // the trunk the pivot, and after the tilt the foot lies near x = 0.03, y = 0.17, inside the
    // stump.
    Stump(s, 0.2f);
    // Resting on its crown, the trunk's foot still on the stump.
    s.With(Place({0.4f, 0.42f, 0}, {0, 0, -56}) * Place({0, -0.45f, 0}), [&] { RoundCrown(s); });
    return s.Finish();
}

MeshPointer Conifer() {
    Sculpt s;
    ConiferCrown(s);
    return s.Finish();
}

MeshPointer ConiferFelled() {
    Sculpt s;
    Stump(s, 0.17f);
    // The height of 1.55 comes from the lowest tier: its rim, 1.6 m in radius, just touches the
    // ground once the tree lies at 86 degrees.
    s.With(Place({0, 1.55f, 0.4f}, {86, 0, 0}) * Place({0, -0.5f, 0}), [&] { ConiferCrown(s); });
    return s.Finish();
}

MeshPointer Palm() {
    Sculpt s;
    PalmCrown(s);
    return s.Finish();
}

MeshPointer PalmFelled() {
    Sculpt s;
    Stump(s, 0.2f);
    s.With(Place({0, 0.45f, 0.3f}, {0, -90, -50}) * Place({0, -0.45f, 0}), [&] { PalmCrown(s); });
    return s.Finish();
}

MeshPointer StripedHurdle() {
    Sculpt s;
    StripedBoard(s);
    return s.Finish();
}

MeshPointer StripedHurdleDown() {
    Sculpt s;
    // On its back the hurdle stands on the edges of its feet, which reach 0.3 m from the middle;
    // the lift of 0.33 keeps them above ground.
    s.With(Place({0, 0.33f, 0.05f}, {86, 0, 0}), [&] { StripedBoard(s); });
    return s.Finish();
}

MeshPointer JerseyBarrier() {
    Sculpt s;
    JerseyPiece(s, -1, 1);
    return s.Finish();
}

MeshPointer JerseyBarrierCracked() {
    Sculpt s;
    JerseyPiece(s, -1, -0.05f);
    // The halves stop 5 cm short of the middle on either side, and this one is also turned and
    // pushed forward, so the crack opens visibly.
    s.With(Place({0.1f, 0, 0.25f}, {0, -18, 0}), [&] { JerseyPiece(s, 0.05f, 1); });
    s.Paint(concrete).Ball({0.1f, 0.08f, -0.45f}, {0.2f, 0.14f, 0.18f}, 0);
    return s.Finish();
}

MeshPointer TrafficCone() {
    Sculpt s;
    Cone(s);
    return s.Finish();
}

MeshPointer TrafficConeSquashed() {
    Sculpt s;
    s.With(Place({0, 0.15f, 0.2f}, {80, 0, 0}, {1.2f, 0.8f, 0.9f}), [&] { Cone(s); });
    return s.Finish();
}

MeshPointer Crate() {
    Sculpt s;
    CrateSides(s, 0.8f);
    return s.Finish();
}

MeshPointer CrateSplit() {
    Sculpt s;
    for (int i = 0; i < 6; ++i) {
        s.Paint(i % 2 ? wood : woodDark)
            .With(Place(Heading(60.f * float(i)) * 0.4f + Vec3{0, 0.02f + 0.04f * float(i % 3), 0},
                        {0, 60.f * float(i) + 20, 0}),
                  [&] {
                      s.Box({}, {0.8f, 0.04f, 0.18f});
                  });
    }
    return s.Finish();
}

MeshPointer OilDrum() {
    Sculpt s;
    Drum(s, heroRed);
    return s.Finish();
}

MeshPointer OilDrumDented() {
    Sculpt s;
    // The inner shift centres the drum on its 0.88 m height before it is scaled and laid down. Its
    // z scale then sets the height lying down: 0.31 * 0.85 = 0.26, which the lift of 0.27 just
    // clears.
    s.With(Place({0, 0.27f, 0}, {90, 30, 0}, {1.1f, 0.9f, 0.85f}) * Place({0, -0.44f, 0}), [&] { Drum(s, rust); });
    return s.Finish();
}

}  // namespace kestrun::content::art

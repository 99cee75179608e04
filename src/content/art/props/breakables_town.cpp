// Breakable things of the streets and the beach: cash machines, grills, phones, barrels, loungers and tables.
#include "content/art/kit/modelling.h"
#include "content/art/props/prop_meshes.h"

namespace kestrun::content::art {
namespace {

// Draws both states in the same upright pose; `smashed` only changes the screen's paint, and the
// caller does the tilting.
void AtmBody(Sculpt& s, bool smashed) {
    s.Paint(steelDark).Box({0, 0.05f, 0}, {0.9f, 0.1f, 0.7f}, 0.02f);
    s.Paint(heroBlue).Block({0, 0.1f, 0}, {0.8f, 0.6f}, {0.8f, 0.6f}, 1.05f);
    // The top is 0.2 m shallower and shifted 0.1 m back, so the back stays upright at z = -0.2
    // while the front slopes from 0.3 to 0.1.
    s.Paint(steel).Block({0, 1.15f, 0.05f}, {0.8f, 0.5f}, {0.8f, 0.3f}, 0.35f, {0, -0.1f});
    s.Paint(heroBlue).Box({0, 1.65f, -0.05f}, {0.84f, 0.3f, 0.4f}, 0.03f);
    // The box's front is at -0.05 + 0.2 = 0.15; the extra millimetre keeps the two faces from
    // sharing a plane.
    s.Paint(cream, Surface::Glow).Panel({0, 1.65f, 0.151f}, {0.6f, 0.14f}, axis::forward);
    // The screen leans back with the top of the front.
    const Vec3 screenOut = Normalized(Vec3{0, 0.5f, 0.87f});
    // At 1.33 m the sloping front is at about z = 0.197, so the panel floats 1 cm before it. The
    // cross product gives it an up direction that runs along the slope; change the block's slope
    // and this position and `screenOut` must change too.
    s.Paint(smashed ? soot : screen, smashed ? Surface::Solid : Surface::Glow)
        .Panel({0, 1.33f, 0.207f}, {0.44f, 0.26f}, screenOut, Cross(screenOut, axis::right));
    // The keys are centred at z = 0.31 and 0.03 deep, so they start 5 mm inside the front at 0.3
    // and leave no gap.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            s.Paint(chrome).Box({-0.12f + 0.08f * float(column), 1.02f - 0.07f * float(row), 0.31f},
                                {0.06f, 0.05f, 0.03f});
    }
    s.Paint(charcoal).Box({0.2f, 1.0f, 0.31f}, {0.14f, 0.03f, 0.03f});
    s.Paint(charcoal).Box({0, 0.7f, 0.31f}, {0.4f, 0.05f, 0.03f});
}

// Without the lid the grate shows; the toppled grill uses this and draws its lid apart, on the
// ground.
void GrillBowl(Sculpt& s, bool withLid) {
    const Vec2 bowl[] = {{0.06f, 0.55f}, {0.24f, 0.6f}, {0.3f, 0.72f}, {0.31f, 0.82f}};
    s.Paint(charcoal).Lathe(bowl, 12, true);
    s.Paint(iron).Cylinder({0, 0.8f, 0}, 0.29f, 0.02f, 12);
    if (withLid) {
        const Vec2 lid[] = {{0.31f, 0.84f}, {0.29f, 0.96f}, {0.2f, 1.06f}, {0, 1.1f}};
        s.Paint(heroRed).Lathe(lid, 12, true);
        s.Paint(charcoal).Cylinder({0, 1.1f, 0}, 0.04f, 0.04f, 6);
    }
    for (int i = 0; i < 3; ++i) {
        const Vec3 foot = Heading(120.f * float(i)) * 0.3f;
        s.Paint(iron).Rod(Heading(120.f * float(i)) * 0.12f + Vec3{0, 0.6f, 0}, foot, 0.02f, 5);
        s.Paint(rubber).Ball(foot + Vec3{0, 0.03f, 0}, Vec3(0.07f), 0);
    }
}

// Leaves out the concrete foot, which the callers draw, so that it can stay level when the rest
// leans. `hanging` only moves the handset, to below the phone's box.
void PhoneBooth(Sculpt& s, bool hanging) {
    s.Paint(steelDark).Box({0, 0.9f, -0.05f}, {0.12f, 1.8f, 0.12f});
    s.Paint(heroBlue).Box({0, 1.75f, 0.12f}, {0.7f, 0.1f, 0.55f}, 0.03f);
    s.Mirrored([&] { s.Paint(heroBlue).Box({0.33f, 1.3f, 0.12f}, {0.04f, 0.8f, 0.5f}); });
    s.Paint(steel).Box({0, 1.3f, 0.05f}, {0.32f, 0.55f, 0.16f}, 0.03f);
    s.Paint(charcoal).Box({0, 1.42f, 0.14f}, {0.2f, 0.08f, 0.02f});
    for (int i = 0; i < 4; ++i) s.Paint(chrome).Box({-0.06f + 0.04f * float(i), 1.28f, 0.14f}, {0.03f, 0.03f, 0.02f});
    const Vec3 handset = hanging ? Vec3{0.1f, 0.8f, 0.25f} : Vec3{-0.12f, 1.3f, 0.16f};
    s.Paint(charcoal).Box(handset, {0.06f, 0.24f, 0.06f}, 0.02f);
    s.Paint(cream, Surface::Glow).Panel({0, 1.75f, 0.4f}, {0.4f, 0.06f}, axis::forward);
}

// The radius dips from 0.29 to 0.27 at two heights for the grooves, and the profile ends at radius
// 0 to close the top.
void Barrel(Sculpt& s) {
    const Vec2 body[] = {{0.27f, 0},     {0.29f, 0.04f}, {0.29f, 0.2f},  {0.27f, 0.23f}, {0.29f, 0.26f}, {0.29f, 0.6f},
                         {0.27f, 0.63f}, {0.29f, 0.66f}, {0.29f, 0.82f}, {0.26f, 0.86f}, {0, 0.87f}};
    s.Paint(heroBlue).Lathe(body, 12);
    s.Paint(white).Cylinder({0.14f, 0.86f, 0}, 0.05f, 0.02f, 6);
}

// `backAngle` is in degrees above level, and a negative one lets the back droop. Without
// `standing` the rails remain but the legs are left out.
void SunbedFrame(Sculpt& s, float backAngle, bool standing) {
    s.Mirrored([&] {
        s.Paint(white).Box({0.3f, 0.3f, -0.15f}, {0.04f, 0.04f, 1.3f});
        // Leaves only the lambda, so the cushions and the back below are still drawn.
        if (!standing) return;
        for (const float z : {-0.7f, 0.4f}) s.Paint(white).Box({0.3f, 0.15f, z}, {0.04f, 0.3f, 0.04f});
    });
    s.Paint(teal).Box({0, 0.35f, -0.2f}, {0.6f, 0.07f, 1.2f}, 0.02f);
    s.With(Place({0, 0.33f, 0.45f}, {-backAngle, 0, 0}), [&] {
        s.Paint(white).Box({0, 0.02f, 0.35f}, {0.64f, 0.04f, 0.72f});
        s.Paint(teal).Box({0, 0.07f, 0.35f}, {0.6f, 0.07f, 0.7f}, 0.02f);
        s.Paint(white).Box({0, 0.11f, 0.35f}, {0.6f, 0.01f, 0.12f});
    });
}

void CafeTable(Sculpt& s) {
    const Vec2 stand[] = {{0.28f, 0}, {0.28f, 0.03f}, {0.05f, 0.06f}, {0.035f, 0.7f}, {0.06f, 0.72f}};
    s.Paint(iron).Lathe(stand, 10);
    s.Paint(cream).Cylinder({0, 0.72f, 0}, 0.4f, 0.04f, 12);
}

// The underside, at 0.395 m, sinks 1 cm into the frame's crossbar, whose top is at 0.405, so the
// bench looks carried by it.
void PicnicBench(Sculpt& s, float z) { s.Paint(wood).Box({0, 0.42f, z}, {1.8f, 0.05f, 0.28f}, 0.015f); }

void PicnicTop(Sculpt& s) {
    for (int i = 0; i < 4; ++i) s.Paint(wood).Box({0, 0.75f, -0.3f + 0.2f * float(i)}, {1.8f, 0.05f, 0.18f}, 0.015f);
}

// One end of the table: legs spread from 0.1 m off the middle at the top to 0.55 at the ground.
// The crossbar reaches 0.7 m each way, past the benches at 0.55.
void PicnicFrame(Sculpt& s, float x) {
    for (const float side : {-1.f, 1.f}) {
        s.Paint(woodDark).Rod({x, 0, side * 0.55f}, {x, 0.73f, side * 0.1f}, 0.04f, 5);
        s.Paint(woodDark).Box({x, 0.38f, 0}, {0.06f, 0.05f, 1.4f});
    }
}

}  // namespace

MeshPointer Atm() {
    Sculpt s;
    AtmBody(s, false);
    return s.Finish();
}

MeshPointer AtmSmashed() {
    Sculpt s;
    // Leaning back 12 degrees lowers the foot's rear edge by 0.35 * sin 12 = 0.07 m; the lift of
    // 0.09 keeps it from sinking into the ground.
    s.With(Place({0, 0.09f, 0.1f}, {-12, 0, 3}), [&] { AtmBody(s, true); });
    for (int i = 0; i < 5; ++i) {
        s.Paint(lime).With(Place(Vec3{0.7f, 0.01f, 0.6f} + Heading(70.f * float(i)) * 0.3f, {0, 35.f * float(i), 0}),
                           [&] {
                               s.Box({}, {0.16f, 0.01f, 0.08f});
                           });
    }
    return s.Finish();
}

MeshPointer Barbecue() {
    Sculpt s;
    GrillBowl(s, true);
    return s.Finish();
}

MeshPointer BarbecueToppled() {
    Sculpt s;
    // Turns about the bowl, 0.72 m up, and lifts it by its widest radius, 0.31, so that the rim
    // meets the ground. Going past 90 degrees tips the mouth slightly downward.
    s.With(Place({0, 0.31f, 0.6f}, {-100, 0, 0}) * Place({0, -0.72f, 0}), [&] { GrillBowl(s, false); });
    // The same profile as the lid in GrillBowl, lowered by 0.84 so that its rim lies on the
    // ground; keep the two in step.
    const Vec2 lid[] = {{0.31f, 0}, {0.29f, 0.12f}, {0.2f, 0.22f}, {0, 0.26f}};
    s.Paint(heroRed).With(Place({-0.6f, 0, -0.2f}), [&] { s.Lathe(lid, 12, true); });
    for (int i = 0; i < 6; ++i) {
        // Odd coals glow and even ones are burnt out, so the six alternate round the ring.
        s.Paint(i % 2 ? orange : soot, i % 2 ? Surface::Glow : Surface::Solid)
            .Ball(Vec3{0.3f, 0.04f, 0.9f} + Heading(60.f * float(i)) * 0.18f, Vec3(0.08f), 0);
    }
    return s.Finish();
}

MeshPointer Payphone() {
    Sculpt s;
    s.Paint(concrete).Box({0, 0.03f, 0}, {0.4f, 0.06f, 0.4f});
    PhoneBooth(s, false);
    return s.Finish();
}

MeshPointer PayphoneSmashed() {
    Sculpt s;
    s.Paint(concrete).Box({0, 0.03f, 0}, {0.4f, 0.06f, 0.4f});
    // Leans from 0.06 m, the top of the concrete foot, so the post stays planted on it.
    s.With(Place({0, 0.06f, 0}, {-24, 0, 10}), [&] { PhoneBooth(s, true); });
    return s.Finish();
}

MeshPointer PlasticBarrel() {
    Sculpt s;
    Barrel(s);
    return s.Finish();
}

MeshPointer PlasticBarrelCrushed() {
    Sculpt s;
    // The scale works on the upright barrel, before the turn: its depth shrinks to 0.75, and that
    // side then becomes the height. Half of it is 0.29 * 0.75 = 0.2175 m, the lift that rests it
    // on the ground.
    s.With(Place({0, 0.29f * 0.75f, 0}, {90, 20, 0}, {1.05f, 0.8f, 0.75f}) * Place({0, -0.43f, 0}), [&] { Barrel(s); });
    return s.Finish();
}

MeshPointer Sunbed() {
    Sculpt s;
    SunbedFrame(s, 40, true);
    return s.Finish();
}

MeshPointer SunbedCollapsed() {
    Sculpt s;
    // The rails' underside is at 0.28 m, so lowering by 0.27 leaves them about 1 cm up; the back
    // droops 5 degrees until its end meets the ground.
    s.With(Place({0, -0.27f, 0}, {0, 0, 2}), [&] { SunbedFrame(s, -5, false); });
    s.Mirrored([&] {
        s.Paint(white).With(Place({0.45f, 0.02f, -0.3f}, {0, 30, 90}), [&] { s.Box({}, {0.04f, 0.3f, 0.04f}); });
    });
    return s.Finish();
}

MeshPointer RoundTable() {
    Sculpt s;
    CafeTable(s);
    return s.Finish();
}

MeshPointer RoundTableBroken() {
    Sculpt s;
    // The table's upper face, at 0.72 + 0.04 = 0.76 m, goes to the origin first, so the turn is
    // about its middle.
    s.With(Place({0, 0.53f, 0.35f}, {-68, 0, 0}) * Place({0, -0.76f, 0}), [&] { CafeTable(s); });
    return s.Finish();
}

MeshPointer PicnicTable() {
    Sculpt s;
    PicnicTop(s);
    for (const float x : {-0.7f, 0.7f}) PicnicFrame(s, x);
    PicnicBench(s, -0.55f);
    PicnicBench(s, 0.55f);
    return s.Finish();
}

// Only the frame at x = -0.7 still stands. The top pivots there, and its far end, 1.6 m away,
// drops by 1.6 * sin 24 = 0.65 m, to about 0.1.
MeshPointer PicnicTableBroken() {
    Sculpt s;
    PicnicFrame(s, -0.7f);
    PicnicBench(s, -0.55f);
    // The top has slid off the frame that gave way, one end on the ground.
    s.With(Place({-0.7f, 0.75f, 0}, {0, 0, -24}) * Place({0.7f, -0.75f, 0}), [&] { PicnicTop(s); });
    // Moves the fallen frame's crossbar to the origin, then lays it flat; 0.03 is half the bar's
    // thickness of 0.06, so it lies on the ground.
    s.With(Place({0.9f, 0.03f, 0.9f}, {0, 25, 90}) * Place({-0.7f, -0.38f, 0}), [&] { PicnicFrame(s, 0.7f); });
    // Passing z = 0 makes the bench turn about its own middle; 0.42 - 0.4 leaves it at ground
    // level.
    s.With(Place({0.3f, -0.4f, 0.95f}, {0, 12, 0}), [&] { PicnicBench(s, 0); });
    return s.Finish();
}

}  // namespace kestrun::content::art

// Street lights, traffic lights, hydrants and benches.
#include "content/art/kit/modelling.h"
#include "content/art/props/prop_meshes.h"

namespace kestrun::content::art {
namespace {

// The arm and lamp are placed relative to this, but the collider's height of 6 in the prop table
// is written out and must be changed by hand.
constexpr float lampHeight = 6;       // m, the top of a street light's pole
constexpr float signalHeight = 3.4f;  // m, where a traffic light's arm leaves its pole

// Ends at 1.2 m, where the pole of LampUpper takes over at nearly the same radius. That seam is
// the hinge of the bent version, so the two heights belong together.
void LampPlinth(Sculpt& s) {
    const Vec2 plinth[] = {{0.2f, 0}, {0.2f, 0.35f}, {0.13f, 0.45f}, {0.09f, 0.6f}, {0.09f, 1.2f}};
    s.Paint(iron).Lathe(plinth, 8);
}

/// The pole from 1.2 m up, its arm reaching out along z, and the lamp.
void LampUpper(Sculpt& s) {
    const Vec2 pole[] = {{0.085f, 1.2f}, {0.065f, lampHeight - 0.2f}, {0.05f, lampHeight}, {0, lampHeight + 0.05f}};
    s.Paint(iron).Lathe(pole, 8);
    const auto tube = kit::Circle(0.045f, 6);
    // Begins inside the pole, below its top, and ends at z = 1.6, within the lamp housing that
    // spans 1.375 to 2.125, so neither open end of the tube shows.
    const Vec3 arm[] = {{0, lampHeight - 0.3f, 0},
                        {0, lampHeight + 0.1f, 0.3f},
                        {0, lampHeight + 0.25f, 0.9f},
                        {0, lampHeight + 0.2f, 1.6f}};
    s.Loft(tube, arm);
    s.Paint(charcoal).Block({0, lampHeight + 0.02f, 1.75f}, {0.38f, 0.75f}, {0.2f, 0.5f}, 0.2f);
    // Hung 1 cm below the housing's underside, since two faces in one plane would flicker.
    s.Paint(lamp, Surface::Glow).Panel({0, lampHeight + 0.01f, 1.75f}, {0.3f, 0.62f}, axis::down, axis::forward);
}

void SignalHead(Sculpt& s, Vec3 center) {
    s.Paint(charcoal).Box(center, {0.34f, 0.95f, 0.26f}, 0.04f);
    const Color lenses[] = {signalRed, signalAmber, signalGreen};
    for (int i = 0; i < 3; ++i) {
        // The z offset of 0.13 is the front face of the case. With a centre at 2.95 m the red,
        // amber and green lenses come at 3.25, 2.95 and 2.65 m.
        const Vec3 lens = center + Vec3{0, 0.3f - 0.3f * float(i), 0.13f};
        // A cylinder stands upright by default; the quarter turn makes its round end face forward.
        s.Paint(lenses[i], Surface::Glow).With(Place(lens, {90, 0, 0}), [&] { s.Cylinder({}, 0.1f, 0.03f, 10); });
        s.Paint(charcoal).Box(lens + Vec3{0, 0.12f, 0.08f}, {0.26f, 0.03f, 0.16f});
    }
}

void SignalUpper(Sculpt& s) {
    // Starts at 0.4 m with radius 0.09, exactly where SignalFoot ends. Keep them equal, or the
    // standing light shows a break.
    const Vec2 pole[] = {{0.09f, 0.4f}, {0.08f, signalHeight + 0.3f}, {0, signalHeight + 0.35f}};
    s.Paint(steelDark).Lathe(pole, 8);
    s.Rod({0, signalHeight, 0}, {2.4f, signalHeight + 0.1f, 0}, 0.06f);
    // The case is 0.95 m tall, so a centre 0.45 below the arm's root brings its top up to the
    // arm's underside.
    SignalHead(s, {2.2f, signalHeight - 0.45f, 0.05f});
    SignalHead(s, {0, 2.3f, 0.2f});
    s.Paint(heroGold).Box({0, 1.2f, -0.12f}, {0.22f, 0.3f, 0.12f}, 0.02f);  // the crossing button
}

void SignalFoot(Sculpt& s) {
    const Vec2 foot[] = {{0.16f, 0}, {0.16f, 0.25f}, {0.1f, 0.32f}, {0.09f, 0.4f}};
    s.Paint(steelDark).Lathe(foot, 8);
}

void HydrantFoot(Sculpt& s) {
    const Vec2 foot[] = {{0.17f, 0}, {0.17f, 0.06f}, {0.12f, 0.09f}, {0.12f, 0.14f}};
    s.Paint(heroRed).Lathe(foot, 10);
}

/// The barrel, cap and outlets of a hydrant, from 0.14 m up.
void HydrantBody(Sculpt& s) {
    // Continues from HydrantFoot's last ring, radius 0.12 at 0.14 m, and closes at the top with
    // radius 0.
    const Vec2 body[] = {{0.12f, 0.14f}, {0.12f, 0.55f}, {0.15f, 0.57f}, {0.15f, 0.62f},
                         {0.11f, 0.65f}, {0.08f, 0.74f}, {0.03f, 0.78f}, {0, 0.8f}};
    s.Paint(heroRed).Lathe(body, 10);
    s.Paint(chrome).Cylinder({0, 0.78f, 0}, 0.025f, 0.05f, 6);
    // Painted chrome by the line above. The outlets start at x = 0.1, inside the barrel, so their
    // inner ends are hidden.
    s.Mirrored([&] { s.Rod({0.1f, 0.45f, 0}, {0.2f, 0.45f, 0}, 0.045f, 8); });
    s.Rod({0, 0.4f, 0.1f}, {0, 0.4f, 0.21f}, 0.065f, 8);
    s.Paint(chrome).Rod({0, 0.4f, 0.2f}, {0, 0.4f, 0.23f}, 0.07f, 8);
}

void BenchLegs(Sculpt& s, float x) {
    // One closed outline, with the notch between the legs and the slanted back, drawn with its x
    // running from front to rear. The turn by -90 degrees swings that axis onto z.
    const Vec2 side[] = {{-0.25f, 0},   {-0.2f, 0},    {-0.05f, 0.4f}, {0.12f, 0},     {0.18f, 0},
                         {0.0f, 0.45f}, {0.28f, 0.9f}, {0.22f, 0.92f}, {-0.25f, 0.45f}};
    s.Paint(iron).With(Place({x, 0, 0}, {0, -90, 0}), [&] { s.Extrude(side, 0.06f); });
}

void BenchSeat(Sculpt& s, float from, float to) {
    const float length = to - from, middle = (from + to) / 2;
    for (int i = 0; i < 3; ++i)
        s.Paint(wood).Box({middle, 0.45f, -0.15f + 0.14f * float(i)}, {length, 0.04f, 0.11f}, 0.01f);
    for (int i = 0; i < 2; ++i) {
        s.Paint(wood).With(Place({middle, 0.62f + 0.15f * float(i), 0.18f + 0.07f * float(i)}, {-25, 0, 0}), [&] {
            s.Box({}, {length, 0.11f, 0.035f}, 0.01f);
        });
    }
}

}  // namespace

MeshPointer StreetLight() {
    Sculpt s;
    LampPlinth(s);
    LampUpper(s);
    return s.Finish();
}

MeshPointer StreetLightBent() {
    Sculpt s;
    LampPlinth(s);
    // Read from the right: the seam at 1.2 m is brought to the origin, turned, then put back, so
    // the pole bends there and the plinth does not move. The pole's top ends about 3 m up.
    s.With(Place({0, 1.2f, 0}, {68, 0, 4}) * Place({0, -1.2f, 0}), [&] { LampUpper(s); });
    return s.Finish();
}

MeshPointer TrafficLight() {
    Sculpt s;
    SignalFoot(s);
    SignalUpper(s);
    return s.Finish();
}

MeshPointer TrafficLightDown() {
    Sculpt s;
    SignalFoot(s);
    // Fallen flat, its head resting on the ground beside the foot.
    s.With(Place({0, 0.36f, 0}, {84, 0, 0}) * Place({0, -0.4f, 0}), [&] { SignalUpper(s); });
    return s.Finish();
}

MeshPointer Hydrant() {
    Sculpt s;
    HydrantFoot(s);
    HydrantBody(s);
    return s.Finish();
}

MeshPointer HydrantBurst() {
    Sculpt s;
    HydrantFoot(s);
    s.Paint(iron).Cylinder({0, 0.14f, 0}, 0.07f, 0.03f, 8);
    // Pivots about the side outlets' height, 0.45. Laid on its side, one outlet points down and
    // reaches 0.2 m from the axis, so a lift of 0.24 keeps it out of the ground.
    s.With(Place({0.55f, 0.24f, 0.1f}, {0, 35, 90}) * Place({0, -0.45f, 0}), [&] { HydrantBody(s); });
    return s.Finish();
}

// Starts at y = 0 because AddWaterJet supplies the height. The column is more opaque (0.8) than
// the spray around it (0.6).
MeshPointer WaterJet() {
    Sculpt s;
    s.Paint(waterFoam.WithAlpha(0.8f), Surface::Water);
    const Vec2 column[] = {{0.06f, 0}, {0.1f, 1.2f}, {0.16f, 2.6f}, {0.3f, 3.4f}, {0.2f, 3.8f}, {0, 3.9f}};
    s.Lathe(column, 8);
    s.Paint(water.WithAlpha(0.6f), Surface::Water);
    s.Ball({0, 3.4f, 0}, {1.1f, 0.7f, 1.1f}, 0);
    for (int i = 0; i < 5; ++i) {
        const Vec3 out = Heading(72.f * float(i)) * 0.6f;
        // Heights alternate between 2.6 and 2.2 m to break up the ring of five.
        s.Ball(out + Vec3{0, 2.6f - 0.4f * float(i % 2), 0}, {0.3f, 0.55f, 0.3f}, 0);
    }
    return s.Finish();
}

MeshPointer Bench() {
    Sculpt s;
    BenchLegs(s, -0.75f);
    BenchLegs(s, 0.75f);
    BenchSeat(s, -0.9f, 0.9f);
    return s.Finish();
}

MeshPointer BenchSnapped() {
    Sculpt s;
    BenchLegs(s, -0.75f);
    // The standing half stops at x = 0, and the fallen one hinges there at seat height: 0.9 m out
    // at 28 degrees it has dropped 0.42 of its 0.45 m.
    BenchSeat(s, -0.9f, 0);
    // The far half dropped to the ground where its slats broke, its leg kicked over.
    s.With(Place({0, 0.45f, 0}, {0, 0, -28}) * Place({0, -0.45f, 0}), [&] { BenchSeat(s, 0.05f, 0.9f); });
    // BenchLegs gets x = 0 so that the Place alone decides the position. Lying flat, the 0.06 m
    // thick leg needs a lift of 0.03.
    s.With(Place({1.3f, 0.03f, 0.5f}, {0, 60, -90}), [&] { BenchLegs(s, 0); });
    return s.Finish();
}

}  // namespace kestrun::content::art

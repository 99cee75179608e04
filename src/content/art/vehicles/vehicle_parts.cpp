/*
 * Makes the parts that several vehicles share: wheels, seats, steering wheels, bodies with wheel
 * arches and pairs of lamps. A vehicle first gets its two wheel meshes from Wheel and then hands
 * them to AddWheel for each hub. Meshes go through kit::Shared under a key, so a key has to tell
 * apart whatever changes the mesh. The wheels, seats and steering wheels all use farPartsFrom as
 * the distance at which they are simplified or dropped.
 */
#include "content/art/vehicles/vehicle_parts.h"

#include "content/art/kit/modelling.h"

namespace kestrun::content::art {

namespace {

constexpr int tyreSides = 12;  // near and far alike, so that the outline stays as it is
constexpr int farRimSides = 8;

// The wheel is modelled standing along y and turned a quarter about z, which makes x its axle.
// Without the tyre, the rim keeps the size it has inside one.
std::shared_ptr<Mesh> WheelMesh(float radius, float width, Color rim, bool tyre) {
    Sculpt s;
    const float half = width / 2, inner = radius * 0.62f;
    s.With(Place({}, {0, 0, 90}), [&] {
        if (tyre) {
            const Vec2 profile[] = {{inner, -half},         {radius * 0.93f, -half}, {radius, -half + 0.03f},
                                    {radius, half - 0.03f}, {radius * 0.93f, half},  {inner, half}};
            s.Paint(rubber).Lathe(profile, tyreSides, true);
        }
        // The rim is sunk 2 cm into both faces and the hub cap only 1 cm, so the cap stands out
        // from the rim.
        s.Paint(rim).Cylinder({0, -half + 0.02f, 0}, inner, width - 0.04f, 10);
        s.Paint(chrome).Cylinder({0, -half + 0.01f, 0}, inner * 0.3f, width - 0.02f, 6);
        // Dark holes on both faces turn with the wheel.
        for (int i = 0; i < 5; ++i) {
            const Vec3 at = Vec3{Cos(72.f * float(i)), 0, Sin(72.f * float(i))} * (inner * 0.62f);
            for (const float face : {-1.f, 1.f})
                s.Paint(charcoal).Box(at + Vec3{0, face * (half - 0.02f), 0}, {inner * 0.3f, 0.012f, inner * 0.3f});
        }
    });
    return s.Finish();
}

/// The tyre as a drum, its faces showing the rim's colour.
std::shared_ptr<Mesh> FarWheelMesh(float radius, float width, Color rim, bool tyre) {
    Sculpt s;
    const float half = width / 2;
    s.With(Place({}, {0, 0, 90}), [&] {
        if (tyre) s.Paint(rubber).Cylinder({0, -half, 0}, radius, width, tyreSides);
        // The rim is 5 mm proud at both ends, since the drum's closed faces would otherwise hide
        // it.
        s.Paint(rim).Cylinder({0, -half - 0.005f, 0}, radius * 0.62f, width + 0.01f, farRimSides);
    });
    return s.Finish();
}

}  // namespace

// The key has to be different for each mix of radius, width, colour and tyre, because none of them
// is added to it here.
WheelMeshes Wheel(std::string_view key, float radius, float width, Color rim, bool tyre) {
    const std::string name(key);
    return {kit::Shared(name, [&] { return WheelMesh(radius, width, rim, tyre); }),
            kit::Shared(name + "/Far", [&] { return FarWheelMesh(radius, width, rim, tyre); })};
}

Object& AddWheel(Object& root, std::string_view place, Vec3 hub, const WheelMeshes& wheel) {
    Object& part = kit::AddPart(root, std::string("Wheel") + std::string(place), wheel.near, hub);
    // The renderer changes to the simple mesh from this distance on.
    part.Get<MeshRenderer>()->levels = {{farPartsFrom, wheel.far}};
    return part;
}

// The origin is at the driver's hips: the cushion's top is at y = 0, and the backrest leans 12
// degrees back from there. The colour is part of the key, so seats of different colours do not
// share a mesh.
Object& AddDriverSeat(Object& root, Vec3 hips, Color cushion) {
    const auto& mesh = kit::Shared(fmt::format("Seat/{}/{}/{}", cushion.r, cushion.g, cushion.b), [cushion] {
        Sculpt s;
        s.Paint(cushion).Box({0, -0.06f, 0.05f}, {0.5f, 0.12f, 0.5f}, 0.03f);
        s.With(Place({0, -0.02f, -0.2f}, {-12, 0, 0}), [&] { s.Box({0, 0.32f, 0}, {0.5f, 0.62f, 0.12f}, 0.03f); });
        return s.Finish();
    });
    Object& seat = kit::AddPart(root, "DriverSeat", mesh, hips);
    seat.Get<MeshRenderer>()->cullDistance = farPartsFrom;
    seat.AddChild("Driver");
    return seat;
}

Object& AddSteeringWheel(Object& root, Vec3 center, float tilt) {
    const auto& mesh = kit::Shared("SteeringWheel", [] {
        Sculpt s;
        const auto section = kit::Circle(0.022f, 5);
        std::vector<Vec3> rim;
        // Thirteen points for twelve steps: the last, at 360 degrees, falls on the first and
        // closes the ring.
        for (int i = 0; i <= 12; ++i) rim.push_back(Vec3{Cos(30.f * float(i)), Sin(30.f * float(i)), 0} * 0.18f);
        s.Paint(rubber).Loft(section, rim);
        s.Paint(iron).Box({0, -0.06f, 0}, {0.3f, 0.04f, 0.03f});
        s.Paint(iron).Box({0, -0.1f, 0}, {0.04f, 0.14f, 0.03f});
        s.Paint(steelDark).With(Place({0, 0, -0.02f}, {90, 0, 0}), [&] { s.Cylinder({}, 0.05f, 0.05f, 6); });
        return s.Finish();
    });
    Object& wheel = kit::AddPart(root, "SteeringWheel", mesh, center, Euler(tilt, 0, 0));
    wheel.Get<MeshRenderer>()->cullDistance = farPartsFrom;
    return wheel;
}

// The outline is drawn from the side, with x along the vehicle: up the rear, along the top, down
// the front, then back along the underside through the arches. The axles must therefore come front
// first, or the outline would cross itself, and their arches must not overlap each other or the
// ends.
void ArchedSlab(Sculpt& s, float length, float width, float floor, float top, std::span<const float> axles,
                float wheelRadius) {
    constexpr float clearance = 0.08f;  // m between a tyre and its arch
    const float rear = -length / 2, front = length / 2, arch = wheelRadius + clearance;
    std::vector<Vec2> outline = {{rear, floor + 0.1f}, {rear, top - 0.1f},  {rear + 0.1f, top},
                                 {front - 0.1f, top},  {front, top - 0.1f}, {front, floor + 0.1f}};
    for (const float axle : axles) {
        outline.push_back({axle + arch, floor});
        // Seven points go over the wheel from front to rear. On the bus's front axle the arch
        // radius is 0.58, so they run from z = 4.18 over the top at y = 1.08 to 3.02.
        for (int step = 0; step <= 6; ++step) {
            const float angle = 30.f * float(step);
            const float y = wheelRadius + Sin(angle) * arch;
            // Points at or below the floor are left out, so the arch does not dip under the body:
            // a radius of 0.4 over a floor of 0.42 drops both end points.
            if (y > floor) outline.push_back({axle + Cos(angle) * arch, y});
        }
        outline.push_back({axle - arch, floor});
    }
    s.With(Place({}, {0, -90, 0}), [&] { s.Extrude(outline, width); });
}

// Takes the lamp on the right, where x is positive; mirroring adds the left one.
void Lamps(Sculpt& s, Vec3 right, Vec2 size, Vec3 out, Color color) {
    s.Mirrored([&] { s.Paint(color, Surface::Glow).Panel(right, size, out); });
}

}  // namespace kestrun::content::art

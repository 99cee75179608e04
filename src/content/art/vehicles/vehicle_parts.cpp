#include "content/art/vehicles/vehicle_parts.h"

namespace kestrun::content::art {

using namespace palette;
using kit::Place;
using kit::Sculpt;
using kit::Surface;

std::shared_ptr<Mesh> WheelMesh(float radius, float width, Color rim, bool tyre) {
    Sculpt s;
    const float half = width / 2, inner = radius * 0.62f;
    s.With(Place({}, {0, 0, 90}), [&] {
        if (tyre) {
            const Vec2 profile[] = {{inner, -half},         {radius * 0.93f, -half}, {radius, -half + 0.03f},
                                    {radius, half - 0.03f}, {radius * 0.93f, half},  {inner, half}};
            s.Paint(rubber).Lathe(profile, 12, true);
        }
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

Object& AddWheel(Object& root, std::string_view place, Vec3 hub, const std::shared_ptr<Mesh>& mesh) {
    return kit::AddPart(root, std::string("Wheel") + std::string(place), mesh, hub);
}

Object& AddDriverSeat(Object& root, Vec3 hips, Color cushion) {
    const auto& mesh = kit::Shared(fmt::format("Seat/{}/{}/{}", cushion.r, cushion.g, cushion.b), [cushion] {
        Sculpt s;
        s.Paint(cushion).Box({0, -0.06f, 0.05f}, {0.5f, 0.12f, 0.5f}, 0.03f);
        s.With(Place({0, -0.02f, -0.2f}, {-12, 0, 0}), [&] { s.Box({0, 0.32f, 0}, {0.5f, 0.62f, 0.12f}, 0.03f); });
        return s.Finish();
    });
    Object& seat = kit::AddPart(root, "DriverSeat", mesh, hips);
    seat.AddChild("Driver");
    return seat;
}

Object& AddSteeringWheel(Object& root, Vec3 center, float tilt) {
    const auto& mesh = kit::Shared("SteeringWheel", [] {
        Sculpt s;
        const auto section = kit::Circle(0.022f, 5);
        std::vector<Vec3> rim;
        for (int i = 0; i <= 12; ++i) rim.push_back(Vec3{Cos(30.f * float(i)), Sin(30.f * float(i)), 0} * 0.18f);
        s.Paint(rubber).Loft(section, rim);
        s.Paint(iron).Box({0, -0.06f, 0}, {0.3f, 0.04f, 0.03f});
        s.Paint(iron).Box({0, -0.1f, 0}, {0.04f, 0.14f, 0.03f});
        s.Paint(steelDark).With(Place({0, 0, -0.02f}, {90, 0, 0}), [&] { s.Cylinder({}, 0.05f, 0.05f, 6); });
        return s.Finish();
    });
    return kit::AddPart(root, "SteeringWheel", mesh, center, Euler(tilt, 0, 0));
}

void Lamps(Sculpt& s, Vec3 right, Vec2 size, Vec3 out, Color color) {
    s.Mirrored([&] { s.Paint(color, Surface::Glow).Panel(right, size, out); });
}

}  // namespace kestrun::content::art

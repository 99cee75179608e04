// The tank: a hull on two tracks, a turret that turns and a barrel that lifts.
#include "content/art/kit/modelling.h"
#include "content/art/vehicles/vehicle_list.h"
#include "content/art/vehicles/vehicle_parts.h"

namespace kestrun::content::art {
namespace {

constexpr float hullLength = 6.8f, hullWidth = 3.4f;  // m
constexpr float trackWidth = 0.7f;                    // m
constexpr float deck = 1.55f;                         // m, the top of the hull
constexpr float barrelLength = 4.2f;                  // m from the mantlet

// The mesh holds everything that does not turn with the turret. The hull is 2 m wide between the
// tracks and fills the space between their inner faces at x = 1.0 on either side.
std::shared_ptr<Mesh> HullMesh() {
    Sculpt s;
    // Each track seen from the side: a rounded belt from the ground to the mudguard.
    const Vec2 belt[] = {{-3.4f, 0.45f}, {-3.1f, 0.05f}, {3.0f, 0.05f}, {3.45f, 0.55f}, {3.3f, 1.0f}, {-3.3f, 1.0f}};
    s.Mirrored([&] {
        // The turn about y lays the outline's x along the tank, and the extrusion then gives the
        // track its width.
        s.Paint(rubber).With(Place({hullWidth / 2 - trackWidth / 2, 0, 0}, {0, -90, 0}),
                             [&] { s.Extrude(belt, trackWidth); });
        // The road wheels stand 1 m apart from z = -2.5 to 2.5. They are thin discs showing 1 cm
        // outside the track, and being part of this mesh they do not turn.
        for (int i = 0; i < 6; ++i) {
            s.Paint(steelDark).With(Place({hullWidth / 2 + 0.01f, 0.45f, -2.5f + float(i)}, {0, 0, 90}),
                                    [&] { s.Cylinder({}, 0.36f, 0.04f, 8); });
        }
        s.Paint(olive).Box({hullWidth / 2 - trackWidth / 2, 1.05f, 0}, {trackWidth + 0.1f, 0.08f, hullLength + 0.1f});
    });
    s.Paint(olive).Block({0, 0.4f, 0}, {hullWidth - 2 * trackWidth, hullLength - 0.6f},
                         {hullWidth - 2 * trackWidth, hullLength - 0.3f}, 0.65f);
    // The top is 1.4 m shorter than the foot and shifted 0.3 m back, so the front slopes over 1.0
    // m and the rear over only 0.4 m.
    s.Paint(olive).Block({0, 1.05f, 0}, {hullWidth - 0.2f, hullLength}, {hullWidth - 0.6f, hullLength - 1.4f},
                         deck - 1.05f, {0, -0.3f});
    s.Paint(oliveDark).Box({0, deck, -2.8f}, {1.6f, 0.12f, 0.6f}, 0.03f);
    Lamps(s, {1.2f, 1.25f, hullLength / 2 + 0.01f}, {0.2f, 0.14f}, axis::forward, headLight);
    return s.Finish();
}

// The origin is on the turning axis at deck height, so the turret rotates about its own y.
std::shared_ptr<Mesh> TurretMesh() {
    Sculpt s;
    s.Paint(olive).Block({0, 0, 0}, {2.4f, 3.2f}, {1.9f, 2.4f}, 0.75f, {0, -0.15f});
    s.Paint(oliveDark).Box({0, 0.37f, 1.5f}, {1.0f, 0.55f, 0.35f}, 0.06f);
    s.Paint(oliveDark).Cylinder({0.5f, 0.75f, -0.5f}, 0.38f, 0.1f, 8);
    s.Paint(iron).Rod({-0.6f, 0.95f, -0.3f}, {-0.6f, 0.95f, 0.6f}, 0.04f, 5);
    s.Paint(iron).Box({-0.6f, 0.85f, -0.35f}, {0.14f, 0.18f, 0.3f});
    s.Paint(khaki).Box({0, 0.4f, -1.45f}, {1.8f, 0.45f, 0.4f}, 0.05f);
    return s.Finish();
}

// Each pair is a radius and a distance from the pivot. The last two share a distance, which makes
// the flat ring around the bore.
std::shared_ptr<Mesh> BarrelMesh() {
    Sculpt s;
    const Vec2 barrel[] = {{0.16f, 0},
                           {0.13f, 0.3f},
                           {0.11f, barrelLength - 0.6f},
                           {0.16f, barrelLength - 0.55f},
                           {0.16f, barrelLength - 0.1f},
                           {0.12f, barrelLength},
                           {0.06f, barrelLength}};
    s.Paint(olive).With(Place({}, {90, 0, 0}), [&] { s.Lathe(barrel, 8); });
    return s.Finish();
}

// Turret, barrel and muzzle hang from one another, so the muzzle follows both the turn and the
// lift. The seat is on the turret, below its hatch, and turns along.
void BuildTank(Object& root) {
    kit::AddPart(root, "Body", kit::Shared(&HullMesh));
    kit::AddBoxCollider(root, {{-hullWidth / 2, 0, -hullLength / 2}, {hullWidth / 2, deck, hullLength / 2}});
    // The 0.3 m back matches the shift of the hull's top, so the turret stands in the deck's
    // middle.
    Object& turret = kit::AddPart(root, "Turret", kit::Shared(&TurretMesh), {0, deck, -0.3f});
    // The pivot lies 2.5 cm inside the mantlet's front face, which hides the barrel's root.
    Object& barrel = kit::AddPart(turret, "Barrel", kit::Shared(&BarrelMesh), {0, 0.37f, 1.65f});
    barrel.AddChild("Muzzle", {0, 0, barrelLength});
    AddDriverSeat(turret, {0.5f, 0.3f, -0.5f}, oliveDark);
}

}  // namespace

void AddTank(std::vector<Model>& models) { models.push_back({"Tank", &BuildTank}); }

}  // namespace kestrun::content::art

// The motorbike, the two helicopters and the jetpack.
#include "content/art/kit/modelling.h"
#include "content/art/vehicles/vehicle_list.h"
#include "content/art/vehicles/vehicle_parts.h"

namespace kestrun::content::art {
namespace {

constexpr float bikeWheel = 0.32f;         // m, radius
// The fork's length and lean both come from this point and frontAxle: they are about 0.71 m apart,
// so moving either one reshapes the fork and moves the wheel with it.
constexpr Vec3 forkHead{0, 0.98f, 0.55f};  // m, where the fork turns in the frame
constexpr Vec3 frontAxle{0, bikeWheel, 0.82f};
constexpr float rotorRadius = 4.6f;  // m
// The rotor's shaft reaches 0.35 m below this height, to 2.1 m, and so ends inside the engine
// cover, whose top is at 2.4 m.
constexpr float mast = 2.45f;        // m, the main rotor's height

// Only what stays still when the bike steers is in this mesh. The exhaust is drawn outside
// Mirrored and is therefore on the right side alone.
std::shared_ptr<Mesh> BikeFrame() {
    Sculpt s;
    s.Paint(steelDark).Rod(forkHead, {0, 0.45f, -0.05f}, 0.04f);
    s.Paint(steelDark).Rod({0, 0.45f, -0.05f}, {0, 0.38f, -0.68f}, 0.035f);
    s.Mirrored([&] { s.Paint(steelDark).Rod({0.08f, 0.38f, -0.7f}, {0.08f, 0.85f, -0.3f}, 0.025f); });
    s.Paint(iron).Box({0, 0.45f, 0.05f}, {0.3f, 0.32f, 0.42f}, 0.05f);  // the engine
    s.Paint(heroRed).Block({0, 0.8f, 0.05f}, {0.3f, 0.55f}, {0.22f, 0.42f}, 0.22f, {0, 0.03f});
    s.Paint(charcoal).Block({0, 0.82f, -0.42f}, {0.28f, 0.55f}, {0.24f, 0.48f}, 0.1f);
    s.Paint(heroRed).Block({0, 0.8f, -0.85f}, {0.22f, 0.3f}, {0.12f, 0.25f}, 0.12f, {0, -0.05f});
    s.Paint(chrome).Rod({0.16f, 0.35f, 0.05f}, {0.18f, 0.45f, -0.85f}, 0.045f, 6);
    s.Paint(tailLight, Surface::Glow).Panel({0, 0.88f, -1.0f}, {0.12f, 0.06f}, axis::back);
    return s.Finish();
}

// The fork is modelled upright, with its head at the origin and its legs down along -y, and
// BuildMotorbike tilts the finished part. The axle is therefore at y = -reach, the same distance
// at which the wheel is hung.
std::shared_ptr<Mesh> BikeFork() {
    Sculpt s;
    const float reach = Distance(forkHead, frontAxle);
    s.Mirrored([&] { s.Paint(chrome).Rod({0.08f, 0.05f, 0}, {0.08f, -reach, 0}, 0.025f, 5); });
    s.Paint(iron).Box({0, 0.1f, 0}, {0.22f, 0.08f, 0.1f});
    // Measured up from the axle, 0.4 m puts the mudguard 8 cm above the top of a tyre of 0.32 m
    // radius.
    s.Paint(heroRed).Box({0, -reach + 0.4f, 0.02f}, {0.14f, 0.03f, 0.5f}, 0.01f);  // the mudguard
    s.Paint(iron).Rod({-0.36f, 0.2f, -0.1f}, {0.36f, 0.2f, -0.1f}, 0.02f, 5);      // the handlebar
    s.Mirrored([&] { s.Paint(rubber).Rod({0.28f, 0.2f, -0.1f}, {0.38f, 0.2f, -0.1f}, 0.03f, 5); });
    // A cylinder stands along y; the quarter turn about x makes the lamp face forward.
    s.Paint(headLight, Surface::Glow).With(Place({0, 0.05f, 0.1f}, {90, 0, 0}), [&] {
        s.Cylinder({}, 0.09f, 0.04f, 8);
    });
    return s.Finish();
}

void BuildMotorbike(Object& root) {
    Object& body = kit::AddPart(root, "Body", kit::Shared(&BikeFrame));
    // The box reaches the ground and holds both tyres: the front one ends at z = 1.14 and the rear
    // one at -1.02.
    kit::AddBoxCollider(root, {{-0.35f, 0, -1.05f}, {0.35f, 1.15f, 1.15f}});
    const WheelMeshes wheel = Wheel("Bike/Wheel", bikeWheel, 0.13f, chrome);
    AddWheel(root, "Rear", {0, bikeWheel, -0.7f}, wheel);
    // The fork leans back along the line from its head to the front axle, and steers about that line.
    const Vec3 down = Normalized(frontAxle - forkHead);
    // The rotation takes the fork's own -y onto the line to the axle. A later turn about its own y
    // axis therefore steers it, and the wheel and the handlebar follow as its children.
    Object& fork = kit::AddPart(body, "FrontFork", kit::Shared(&BikeFork), forkHead, FromToRotation(axis::down, down));
    AddWheel(fork, "Front", {0, -Distance(forkHead, frontAxle), 0}, wheel);
    // This part has no mesh, since the bar is drawn in the fork's; it only marks the place.
    kit::AddPart(fork, "Handlebar", nullptr, {0, 0.2f, -0.1f});
    // The two names match those AddDriverSeat gives, so the driver's place is found the same way
    // as in the other vehicles.
    body.AddChild("DriverSeat", {0, 0.88f, -0.35f}).AddChild("Driver");  // the saddle is part of the frame
}

// One shape serves both helicopters. The armed one adds stub wings with pods, a lamp and a gun.
std::shared_ptr<Mesh> HelicopterBody(Color paint, Color stripe, bool armed) {
    Sculpt s;
    // Each pair is a radius and a distance along the body. The quarter turn about x lays the
    // profile along z, with the nose closing to a point at z = 1.8, and the 0.85 squeezes the
    // width to about 0.81 m on either side.
    const Vec2 pod[] = {{0.3f, -1.5f}, {0.8f, -0.8f}, {0.95f, 0}, {0.85f, 0.9f}, {0.5f, 1.6f}, {0, 1.8f}};
    s.Paint(paint).With(Place({0, 1.3f, 0}, {90, 0, 0}, {0.85f, 1, 1}), [&] { s.Lathe(pod, 10); });
    s.Paint(glassLight, Surface::Glass).Ball({0, 1.55f, 0.85f}, {1.45f, 1.05f, 1.6f}, 1);
    s.Paint(stripe).Box({0, 1.05f, 0.2f}, {1.63f, 0.2f, 1.6f});
    s.Paint(paint.Shaded(0.9f)).Block({0, 2.05f, -0.4f}, {1.0f, 1.8f}, {0.7f, 1.3f}, 0.35f);
    const Vec3 boom[] = {{0, 1.45f, -1.2f}, {0, 1.6f, -3.5f}, {0, 1.75f, -5.6f}};
    // One factor for each point of the boom: its radius shrinks from 0.32 m to 0.22 and then 0.16.
    // A point added to one list needs a partner in the other.
    const float taper[] = {1, 0.7f, 0.5f};
    s.Paint(paint).Loft(kit::Circle(0.32f, 7), boom, taper);
    const Vec2 fin[] = {{-0.5f, 0}, {0.1f, 0}, {0.5f, 1.2f}, {0.1f, 1.2f}};
    // The turn by -90 degrees about y lays the outline's x along z, so the fin stands lengthwise
    // in the middle of the boom.
    s.Paint(stripe).With(Place({0, 1.6f, -5.4f}, {0, -90, 0}), [&] { s.Extrude(fin, 0.08f); });
    s.Paint(stripe).Box({0, 1.75f, -5.0f}, {1.3f, 0.06f, 0.35f}, 0.02f);
    s.Mirrored([&] {
        s.Paint(iron).Rod({0.75f, 0.06f, -1.0f}, {0.75f, 0.06f, 1.4f}, 0.05f, 5);
        for (const float z : {-0.6f, 0.8f}) s.Paint(iron).Rod({0.75f, 0.06f, z}, {0.5f, 0.85f, z}, 0.04f, 5);
        // This leaves only the lambda, which has drawn the skid and its struts by now; the rest of
        // the mesh is still built.
        if (!armed) return;
        s.Paint(paint).Box({1.1f, 1.2f, 0}, {0.9f, 0.08f, 0.5f}, 0.02f);
        s.Paint(charcoal).With(Place({1.35f, 1.05f, -0.3f}, {90, 0, 0}), [&] { s.Cylinder({}, 0.16f, 1.1f, 8); });
    });
    if (armed) {
        s.Paint(lamp, Surface::Glow).With(Place({0.45f, 0.75f, 1.2f}, {90, 0, 0}), [&] {
            s.Cylinder({}, 0.12f, 0.1f, 8);
        });
        s.Paint(iron).Rod({0, 0.7f, 1.2f}, {0, 0.7f, 2.0f}, 0.05f);
    }
    s.Paint(tailLight, Surface::Glow).Box({0, 2.82f, -5.1f}, {0.1f, 0.06f, 0.1f});
    return s.Finish();
}

// The origin is the hub on the spin axis, so turning the part about y spins the blades.
std::shared_ptr<Mesh> MainRotor() {
    Sculpt s;
    s.Paint(iron).Cylinder({0, -0.35f, 0}, 0.08f, 0.4f, 6);
    s.Paint(steelDark).Cylinder({0, 0, 0}, 0.22f, 0.12f, 8);
    for (int i = 0; i < 4; ++i) {
        // The white tip changes the paint, so the dark colour has to be set again for each blade.
        s.Paint(charcoal).With(Place({0, 0.06f, 0}, {0, 90.f * float(i), 0}), [&] {
            // The blade runs from 0.2 m to the full radius of 4.6 m, so its root is hidden inside
            // the hub of 0.22 m radius.
            s.Box({0, 0, rotorRadius / 2 + 0.1f}, {0.3f, 0.04f, rotorRadius - 0.2f});
            s.Paint(white).Box({0, 0.001f, rotorRadius - 0.15f}, {0.31f, 0.042f, 0.2f});
        });
    }
    return s.Finish();
}

// Two bars through the hub, a quarter turn apart about x, make four blades; x is the axis to spin
// it about.
std::shared_ptr<Mesh> TailRotor() {
    Sculpt s;
    s.Paint(steelDark).Rod({-0.05f, 0, 0}, {0.1f, 0, 0}, 0.07f, 6);
    for (const float angle : {0.f, 90.f}) {
        s.Paint(charcoal).With(Place({0.05f, 0, 0}, {angle, 0, 0}), [&] { s.Box({}, {0.03f, 1.3f, 0.14f}); });
    }
    return s.Finish();
}

// The flag is a template argument, so that both kinds are plain functions of the root, as the
// model list needs. The two bodies have keys of their own because one maker gives different
// meshes.
template <bool armed>
void BuildHelicopter(Object& root) {
    const auto& mesh = armed ? kit::Shared("PoliceHelicopter/Body", [] { return HelicopterBody(navy, white, true); })
                             : kit::Shared("Helicopter/Body", [] { return HelicopterBody(heroRed, white, false); });
    Object& body = kit::AddPart(root, "Body", mesh);
    // The box covers the cabin and the skids, not the boom or the rotors.
    kit::AddBoxCollider(root, {{-0.9f, 0, -1.6f}, {0.9f, 2.4f, 1.8f}});
    kit::AddPart(root, "MainRotor", kit::Shared(&MainRotor), {0, mast, -0.2f});
    kit::AddPart(root, "TailRotor", kit::Shared(&TailRotor), {0.1f, 2.05f, -5.45f});
    // The armed helicopter seats its pilot in the middle, the other one 0.35 m to the left.
    AddDriverSeat(body, {armed ? 0.f : -0.35f, 1.0f, 0.55f}, charcoal);
    // The marker is 5 cm in front of the gun's end at z = 2.0, so whatever starts there is clear
    // of the barrel.
    if (armed) body.AddChild("Muzzle", {0, 0.7f, 2.05f});
}

std::shared_ptr<Mesh> JetpackMesh() {
    Sculpt s;
    s.Paint(charcoal).Box({0, 0, -0.08f}, {0.34f, 0.5f, 0.1f}, 0.03f);
    s.Mirrored([&] {
        const Vec2 tank[] = {{0.1f, -0.25f}, {0.12f, -0.2f}, {0.12f, 0.22f}, {0.07f, 0.32f}, {0, 0.34f}};
        s.Paint(heroRed).With(Place({0.14f, 0, -0.2f}), [&] { s.Lathe(tank, 10, true); });
        s.Paint(chrome).Box({0.14f, 0.05f, -0.2f}, {0.25f, 0.05f, 0.25f});
        s.Paint(iron).Rod({0.12f, 0.25f, -0.05f}, {0.16f, -0.05f, 0.04f}, 0.025f, 4);  // a strap over the shoulder
    });
    return s.Finish();
}

// The origin is at the narrow top, so the nozzle hangs from the tank's lower end and can be turned
// about that point.
std::shared_ptr<Mesh> NozzleMesh() {
    Sculpt s;
    const Vec2 bell[] = {{0.05f, 0}, {0.07f, -0.06f}, {0.09f, -0.14f}};
    s.Paint(steelDark).Lathe(bell, 8);
    return s.Finish();
}

// The flame hangs from its origin too, so scaling it along y lengthens it away from the nozzle.
std::shared_ptr<Mesh> FlameMesh() {
    Sculpt s;
    const Vec2 flame[] = {{0.08f, 0}, {0.06f, -0.3f}, {0, -0.6f}};
    s.Paint(heroGold, Surface::Glow).Lathe(flame, 8);
    s.Paint(orange, Surface::Glow).Ball({0, -0.12f, 0}, {0.13f, 0.22f, 0.13f}, 0);
    return s.Finish();
}

/// Worn: its origin sits on the wearer's back and it hangs behind, along -z.
void BuildJetpack(Object& root) {
    kit::AddPart(root, "Body", kit::Shared(&JetpackMesh));
    kit::AddBoxCollider(root, {{-0.28f, -0.3f, -0.34f}, {0.28f, 0.34f, -0.02f}});
    // Building the pairs from literals decays both names to the same pointer type, which a braced
    // list needs, as the literals differ in length.
    for (const auto& [name, x] : {std::pair{"NozzleLeft", -0.14f}, std::pair{"NozzleRight", 0.14f}}) {
        Object& nozzle = kit::AddPart(root, name, kit::Shared(&NozzleMesh), {x, -0.25f, -0.2f});
        // The flame sits at the nozzle's mouth, 0.14 m down, where its radius of 0.08 fits inside
        // the bell's 0.09. It starts hidden and has to be shown when it burns.
        kit::AddPart(nozzle, "Flame", kit::Shared(&FlameMesh), {0, -0.14f, 0}).Hide();
    }
}

}  // namespace

// The jetpack alone gives the third field; the others keep its default.
void AddRiddenVehicles(std::vector<Model>& models) {
    models.insert(models.end(), {{"Motorbike", &BuildMotorbike},
                                 {"Helicopter", &BuildHelicopter<false>},
                                 {"PoliceHelicopter", &BuildHelicopter<true>},
                                 {"Jetpack", &BuildJetpack, false}});
}

}  // namespace kestrun::content::art

// The bus, the ambulance and the tank.
#include "content/art/kit/modelling.h"
#include "content/art/vehicles/vehicle_list.h"
#include "content/art/vehicles/vehicle_parts.h"

namespace kestrun::content::art {
namespace {

// The lengths are shared by the mesh, the collider and the placing of the parts, so that these
// stay together when one changes.
constexpr float busLength = 11, busWidth = 2.5f, busHeight = 3.1f;  // m
constexpr float busWheel = 0.5f;                                    // m, radius
// The front axle comes first. BuildBus picks the axles by index, and ArchedSlab cuts its arches in
// this order.
constexpr float busAxles[] = {3.6f, -3.1f};                         // m along z

constexpr float vanLength = 5.4f, vanWidth = 2.05f, vanHeight = 2.6f;  // m
constexpr float vanWheel = 0.38f;
constexpr float vanAxles[] = {1.75f, -1.75f};
// The box ends and the cab starts here; the cab doors and the light bar are placed from it too.
constexpr float vanCabRear = 1.2f;  // m along z, where the box behind the cab starts

// The lower body is a slab up to 1.2 m with the wheel arches cut out, and the white upper box
// starts at that height. Glass, lamps and the sign are panels set 0.5 to 2 cm off the faces, so
// that they do not share a plane with the body.
std::shared_ptr<Mesh> BusBody() {
    Sculpt s;
    ArchedSlab(s.Paint(teal), busLength, busWidth, 0.35f, 1.2f, busAxles, busWheel);
    s.Paint(white).Box({0, 2.2f, 0}, {busWidth, 2, busLength}, 0.12f);
    s.Paint(teal.Shaded(0.8f)).Box({0, busHeight - 0.02f, 0}, {busWidth - 0.4f, 0.12f, busLength - 2}, 0.04f);
    // Paint holds until the next call to it, so the three panes below share this one, and the
    // pillars need a change back to a solid surface.
    s.Paint(glassLight, Surface::Glass);
    s.Mirrored([&] { s.Panel({busWidth / 2 + 0.01f, 2.05f, -0.4f}, {busLength - 2.6f, 1.05f}, axis::right); });
    s.Panel({0, 2, busLength / 2 + 0.01f}, {busWidth - 0.3f, 1.5f}, axis::forward);
    s.Panel({0, 2.2f, -busLength / 2 - 0.01f}, {busWidth - 0.6f, 0.8f}, axis::back);
    s.Paint(charcoal, Surface::Solid);
    // The pillars cut the window band, which runs from z = -4.6 to 3.8, into panes: they stand at
    // -4.6, -3.2, -1.8, -0.4, 1.0 and 2.4. Their outer face is 2.5 cm off the body, in front of
    // the glass at 1 cm.
    for (int i = 0; i < 6; ++i) {
        s.Mirrored([&] { s.Box({busWidth / 2 + 0.015f, 2.05f, -4.6f + 1.4f * float(i)}, {0.02f, 1.05f, 0.1f}); });
    }
    // The glowing panel starts at y = 2.77, just above the windscreen's top edge at 2.75.
    s.Paint(heroGold, Surface::Glow).Panel({0, 2.9f, busLength / 2 + 0.02f}, {1.6f, 0.26f}, axis::forward);
    Lamps(s, {busWidth / 2 - 0.3f, 0.75f, busLength / 2 + 0.005f}, {0.4f, 0.16f}, axis::forward, headLight);
    Lamps(s, {busWidth / 2 - 0.2f, 1.0f, -busLength / 2 - 0.005f}, {0.22f, 0.4f}, axis::back, tailLight);
    // The bumper is centred on the end face, so half its depth, 6 cm, sticks out.
    s.Paint(charcoal).Box({0, 0.5f, busLength / 2}, {busWidth + 0.02f, 0.28f, 0.12f}, 0.04f);
    s.Paint(charcoal).Box({0, 0.5f, -busLength / 2}, {busWidth + 0.02f, 0.28f, 0.12f}, 0.04f);
    return s.Finish();
}

// The origin is on the ground at the door's front edge, and the door reaches back along -z to
// -1.15. It is placed at y = 0 for that reason, and turning it about its origin swings it by that
// edge. The bar down the middle only looks like a fold: both leaves are one mesh.
std::shared_ptr<Mesh> FoldingDoor() {
    Sculpt s;
    s.Paint(glassLight, Surface::Glass).Panel({0.03f, 1.55f, -0.6f}, {1.1f, 2.2f}, axis::right);
    s.Paint(charcoal).Box({0.02f, 1.55f, -0.6f}, {0.03f, 2.3f, 0.06f});
    return s.Finish();
}

// The body is a slab up to 1.1 m, with the tall box and the cab standing on it. The box reaches up
// to 2.6 m, which is vanHeight, where the light bar is set down.
std::shared_ptr<Mesh> VanBody() {
    Sculpt s;
    ArchedSlab(s.Paint(white), vanLength, vanWidth, 0.35f, 1.1f, vanAxles, vanWheel);
    // The box runs from the tail at -2.7 to vanCabRear at 1.2, so it is 3.9 m long with its middle
    // at z = -0.75.
    const float boxLength = vanLength / 2 + vanCabRear;
    s.Paint(white).Box({0, 1.85f, vanCabRear - boxLength / 2}, {vanWidth, 1.5f, boxLength}, 0.08f);
    // The cab: a sloping screen above the bonnet.
    s.Paint(white).Block({0, 1.1f, (vanCabRear + vanLength / 2) / 2}, {vanWidth - 0.04f, vanLength / 2 - vanCabRear},
                         {vanWidth - 0.2f, 0.35f}, 0.95f, {0, -0.5f});
    // The normal leans 0.55 up for each 1 forward, about 29 degrees. Its cross product with the
    // right axis gives the pane's upward edge, about (0, 0.88, -0.48); with the operands swapped
    // it would point down.
    const Vec3 screenOut = Normalized(Vec3{0, 0.55f, 1});
    s.Paint(glassLight, Surface::Glass)
        .Panel({0, 1.6f, 1.72f}, {vanWidth - 0.3f, 0.95f}, screenOut, Cross(screenOut, axis::right));
    s.Mirrored([&] {
        s.Paint(glassLight, Surface::Glass).Panel({vanWidth / 2 + 0.005f, 1.55f, 1.55f}, {0.55f, 0.55f}, axis::right);
        s.Paint(heroRed).Panel({vanWidth / 2 + 0.005f, 1.35f, -0.8f}, {3.2f, 0.22f}, axis::right);
        // The two bars of the cross share a plane and may overlap there, because they have the
        // same colour.
        s.Paint(heroRed).Panel({vanWidth / 2 + 0.006f, 1.95f, -0.9f}, {0.22f, 0.7f}, axis::right);
        s.Paint(heroRed).Panel({vanWidth / 2 + 0.006f, 1.95f, -0.9f}, {0.7f, 0.22f}, axis::right);
    });
    s.Paint(heroRed).Panel({0, 1.35f, -vanLength / 2 - 0.005f}, {vanWidth, 0.2f}, axis::back);
    Lamps(s, {vanWidth / 2 - 0.3f, 0.85f, vanLength / 2 + 0.005f}, {0.34f, 0.16f}, axis::forward, headLight);
    Lamps(s, {vanWidth / 2 - 0.12f, 1.0f, -vanLength / 2 - 0.005f}, {0.16f, 0.4f}, axis::back, tailLight);
    s.Paint(charcoal).Box({0, 0.45f, vanLength / 2}, {vanWidth + 0.02f, 0.2f, 0.12f}, 0.04f);
    s.Paint(charcoal).Box({0, 0.45f, -vanLength / 2}, {vanWidth + 0.02f, 0.2f, 0.12f}, 0.04f);
    return s.Finish();
}

std::shared_ptr<Mesh> VanLights() {
    Sculpt s;
    s.Paint(charcoal).Box({0, 0.04f, 0}, {1.4f, 0.08f, 0.25f}, 0.02f);
    return s.Finish();
}

// The foot is at y = 0. Placed at 0.06 on a bar 0.08 m high, the lamp is sunk 2 cm into it.
std::shared_ptr<Mesh> Lamp(Color color) {
    Sculpt s;
    s.Paint(color, Surface::Glow).Box({0, 0.06f, 0}, {0.5f, 0.12f, 0.22f}, 0.03f);
    return s.Finish();
}

/// A panel that opens about its hinge at the origin, reaching `length` m along `run`.
std::shared_ptr<Mesh> Door(Vec3 run, float length, float height, Color paint, Vec3 out) {
    Sculpt s;
    // For the left cab door, run is back, out is left, and the sizes are 0.9 and 0.75: the centre
    // becomes (-0.02, 0.375, -0.45) and the size (0.04, 0.75, 0.87). Run and out must be unit
    // vectors along two different level axes. Abs keeps the size positive when they point the
    // negative way, and the 3 cm taken off the length leaves a gap at each end.
    const Vec3 center = run * (length / 2) + axis::up * (height / 2) + out * 0.02f;
    const Vec3 size = glm::abs(run) * (length - 0.03f) + Vec3{0, height, 0} + glm::abs(out) * 0.04f;
    s.Paint(paint).Box(center, size, 0.015f);
    return s.Finish();
}

// The wheels hang from the root, while doors, seat and steering wheel hang from the body, so
// moving the body on its own carries those along and leaves the wheels in place.
void BuildBus(Object& root) {
    Object& body = kit::AddPart(root, "Body", kit::Shared(&BusBody));
    // The box starts at the slab's floor, 0.35 m up, so the space around the wheels below it is
    // left free.
    kit::AddBoxCollider(root, {{-busWidth / 2, 0.35f, -busLength / 2}, {busWidth / 2, busHeight, busLength / 2}});
    const WheelMeshes wheel = Wheel("Bus/Wheel", busWheel, 0.34f, steel);
    // With a wheel 0.34 m wide this leaves the tyre's outer face 3 cm inside the bus's side.
    const float x = busWidth / 2 - 0.2f;
    AddWheel(root, "FrontLeft", {-x, busWheel, busAxles[0]}, wheel);
    AddWheel(root, "FrontRight", {x, busWheel, busAxles[0]}, wheel);
    AddWheel(root, "RearLeft", {-x, busWheel, busAxles[1]}, wheel);
    AddWheel(root, "RearRight", {x, busWheel, busAxles[1]}, wheel);
    // The hinge is at z = 5.15, so the front door covers 4.0 to 5.1 behind it.
    kit::AddPart(body, "DoorRight", kit::Shared(&FoldingDoor), {busWidth / 2, 0, busLength / 2 - 0.35f});
    kit::AddPart(body, "DoorRightRear", kit::Shared(&FoldingDoor), {busWidth / 2, 0, 0.3f});
    AddDriverSeat(body, {-0.7f, 1.05f, busLength / 2 - 1.3f}, charcoal);
    AddSteeringWheel(body, {-0.7f, 1.45f, busLength / 2 - 0.75f}, 60);
}

// The parts hang together as on the bus, but the doors are hinged panels and the light bar hangs
// from the root.
void BuildAmbulance(Object& root) {
    Object& body = kit::AddPart(root, "Body", kit::Shared(&VanBody));
    kit::AddBoxCollider(root, {{-vanWidth / 2, 0.35f, -vanLength / 2}, {vanWidth / 2, vanHeight, vanLength / 2}});
    const WheelMeshes wheel = Wheel("Van/Wheel", vanWheel, 0.28f, steel);
    const float x = vanWidth / 2 - 0.18f;
    AddWheel(root, "FrontLeft", {-x, vanWheel, vanAxles[0]}, wheel);
    AddWheel(root, "FrontRight", {x, vanWheel, vanAxles[0]}, wheel);
    AddWheel(root, "RearLeft", {-x, vanWheel, vanAxles[1]}, wheel);
    AddWheel(root, "RearRight", {x, vanWheel, vanAxles[1]}, wheel);
    // The hinges are at z = 2.1 and the doors reach back to the box at 1.2. The makers below
    // repeat this length as 0.9, so the two have to be changed together.
    const float cabDoor = 0.9f;  // m
    kit::AddPart(
        body, "DoorLeft",
        kit::Shared("Van/DoorLeft", [] { return Door(axis::back, 0.9f, 0.75f, white.Shaded(0.96f), axis::left); }),
        {-vanWidth / 2, 0.42f, vanCabRear + cabDoor});
    kit::AddPart(
        body, "DoorRight",
        kit::Shared("Van/DoorRight", [] { return Door(axis::back, 0.9f, 0.75f, white.Shaded(0.96f), axis::right); }),
        {vanWidth / 2, 0.42f, vanCabRear + cabDoor});
    // Each rear door is hinged at an outer corner and reaches half the width inwards, so the pair
    // meets in the middle with a 3 cm gap. Both lie just outside the tail face.
    kit::AddPart(body, "DoorRearLeft",
                 kit::Shared("Van/RearLeft",
                             [] { return Door(axis::right, vanWidth / 2, 1.9f, white.Shaded(0.94f), axis::back); }),
                 {-vanWidth / 2, 0.5f, -vanLength / 2});
    kit::AddPart(body, "DoorRearRight",
                 kit::Shared("Van/RearRight",
                             [] { return Door(axis::left, vanWidth / 2, 1.9f, white.Shaded(0.94f), axis::back); }),
                 {vanWidth / 2, 0.5f, -vanLength / 2});
    AddDriverSeat(body, {-0.45f, 0.8f, 1.35f}, charcoal);
    AddSteeringWheel(body, {-0.45f, 1.25f, 1.85f}, 40);
    Object& lights = kit::AddPart(root, "LightBar", kit::Shared(&VanLights), {0, vanHeight, vanCabRear - 0.2f});
    kit::AddPart(lights, "LightRed", kit::Shared("Van/Red", [] { return Lamp(signalRed); }), {-0.42f, 0.06f, 0});
    kit::AddPart(lights, "LightBlue", kit::Shared("Van/Blue", [] { return Lamp(policeBlue); }), {0.42f, 0.06f, 0});
}

}  // namespace

// The tank is added from here, so the caller that collects the vehicles must not add it again.
void AddHeavyVehicles(std::vector<Model>& models) {
    models.insert(models.end(), {{"Bus", &BuildBus}, {"Ambulance", &BuildAmbulance}});
    AddTank(models);
}

}  // namespace kestrun::content::art

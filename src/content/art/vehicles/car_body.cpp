/*
 * Builds a complete car, whole or burnt out, under a given root from the measurements in a
 * CarShape. A side outline with the wheel arches cut out is extruded to the car's width, and the
 * cabin, trim and lamps are added to the same mesh. Doors, wheels, seat and steering wheel become
 * separate parts. The root carries the wheels and the collider, while doors, seat and steering
 * wheel hang on the body and so follow its sink and tilt. Lengths run along z with the front at
 * positive z, and heights are measured from the ground.
 */
#include "content/art/vehicles/car_body.h"

#include <algorithm>

#include "content/art/kit/modelling.h"
#include "content/art/vehicles/vehicle_parts.h"

namespace kestrun::content::art {
namespace {

constexpr float archClearance = 0.07f;  // m between a tyre and its arch
// Shared by the door panels and the pillar in Cabin that stands near the doors' rear edge, so the
// two move together.
constexpr float doorLength = 1.05f;     // m
constexpr float seatedHeadroom = 0.9f;  // m from a seated driver's hips up to over his hair

/// The side view of the lower body, wheel arches cut out, as (z, y).
std::vector<Vec2> SideOutline(const CarShape& c) {
    // The outline is one loop: up the tail, forward over the top, down the nose and back along the
    // underside. Points must keep that order, or the loop crosses itself.
    const float rear = -c.length / 2, front = c.length / 2, arch = c.wheelRadius + archClearance;
    std::vector<Vec2> outline = {{rear, c.floor + 0.12f},
                                 {rear, c.belt - c.tailDrop - 0.1f},
                                 {rear + 0.08f, c.belt - c.tailDrop},
                                 {c.cabinRear - 0.05f, c.belt},
                                 {c.cabinFront + 0.05f, c.belt},
                                 {front - 0.3f, c.belt - c.noseDrop},
                                 {front, c.belt - c.noseDrop - 0.14f},
                                 {front, c.floor + 0.12f},
                                 {front - 0.12f, c.floor}};
    // Front axle first, because the underside is traced from nose to tail.
    for (const float axle : {c.wheelBase / 2, -c.wheelBase / 2}) {
        outline.push_back({axle + arch, c.floor});
        for (int step = 0; step <= 6; ++step) {
            const float angle = 30.f * float(step);
            // The arch is a half circle about the hub, from its front (0 degrees) over the top
            // (90) to its rear (180). A wheel radius of 0.35 gives an arch of 0.42 whose top is at
            // 0.77 m.
            const float y = c.wheelRadius + Sin(angle) * arch;
            // Drops points at or below the floor, which would fold the outline under the car: with
            // a floor at 0.4 and that wheel, 0 degrees gives 0.35 and is skipped, while 30 gives
            // 0.56 and stays.
            if (y > c.floor) outline.push_back({axle + Cos(angle) * arch, y});
        }
        outline.push_back({axle - arch, c.floor});
    }
    outline.push_back({rear + 0.12f, c.floor});
    return outline;
}

void Cabin(Sculpt& s, const CarShape& c, Color frame) {
    const float low = c.width / 2 - 0.06f, high = c.width / 2 - 0.2f;
    // `foot` and `top` list the corners in the same order around the cabin, since panes and
    // pillars join equal indices.
    const Vec3 foot[] = {{-low, c.belt, c.cabinRear},
                         {-low, c.belt, c.cabinFront},
                         {low, c.belt, c.cabinFront},
                         {low, c.belt, c.cabinRear}};
    const Vec3 top[] = {{-high, c.roof, c.roofRear},
                        {-high, c.roof, c.roofFront},
                        {high, c.roof, c.roofFront},
                        {high, c.roof, c.roofRear}};
    // The cabin's centre. A pane's own centre minus this points outwards, which tells Quad the
    // side it faces.
    const Vec3 middle{0, (c.belt + c.roof) / 2, (c.cabinRear + c.cabinFront + c.roofRear + c.roofFront) / 4};
    if (c.burnt) {
        s.Paint(soot);
    } else {
        s.Paint(glassLight, Surface::Glass);
    }
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        s.Quad(foot[i], top[i], top[next], foot[next], (foot[i] + foot[next] + top[i] + top[next]) / 4.f - middle);
    }
    s.Paint(frame);
    for (int i = 0; i < 4; ++i) s.Rod(foot[i], top[i], 0.045f, 4);
    s.Mirrored([&] {
        s.Rod({low, c.belt, c.cabinFront - doorLength}, {high, c.roof, (c.roofRear + c.roofFront) / 2}, 0.04f, 4);
    });
    s.Box({0, c.roof + 0.025f, (c.roofRear + c.roofFront) / 2},
          {2 * high + 0.08f, 0.05f, c.roofFront - c.roofRear + 0.08f}, 0.02f);
}

std::shared_ptr<Mesh> BodyMesh(const CarShape& c) {
    Sculpt s;
    const auto outline = SideOutline(c);
    const Color paint = c.burnt ? soot : c.paint;
    // The outline's x is the car's z, so it is turned by -90 degrees; the extrusion then spans the
    // width, centred on x = 0.
    s.Paint(paint).With(Place({}, {0, -90, 0}), [&] { s.Extrude(outline, c.width); });
    // A darker skirt along the sills and the bumpers.
    const Color trim = c.burnt ? ash : charcoal;
    s.Paint(trim).Box({0, c.floor + 0.1f, c.length / 2 - 0.02f}, {c.width + 0.02f, 0.16f, 0.1f}, 0.03f);
    s.Paint(trim).Box({0, c.floor + 0.1f, -c.length / 2 + 0.02f}, {c.width + 0.02f, 0.16f, 0.1f}, 0.03f);
    // Set 1 mm ahead of the nose so that it does not flicker against it.
    s.Paint(trim).Panel({0, c.floor + 0.28f, c.length / 2 + 0.001f}, {c.width * 0.45f, 0.14f}, axis::forward);
    s.Paint(plastic).Panel({0, c.floor + 0.1f, c.length / 2 + 0.075f}, {0.5f, 0.11f}, axis::forward);
    s.Paint(plastic).Panel({0, c.floor + 0.1f, -c.length / 2 - 0.075f}, {0.5f, 0.11f}, axis::back);
    if (!c.burnt) {
        Lamps(s, {c.width / 2 - 0.25f, c.belt - c.noseDrop - 0.2f, c.length / 2 + 0.002f}, {0.34f, 0.13f},
              axis::forward, headLight);
        Lamps(s, {c.width / 2 - 0.2f, c.belt - c.tailDrop - 0.16f, -c.length / 2 - 0.002f}, {0.3f, 0.14f}, axis::back,
              tailLight);
    }
    s.Mirrored([&] {
        s.Paint(trim).Box({c.width / 2 + 0.06f, c.belt + 0.05f, c.cabinFront - 0.12f}, {0.12f, 0.1f, 0.06f}, 0.02f);
    });
    Cabin(s, c, c.burnt ? ash : paint.Shaded(0.85f));
    // Optional. It draws into this same mesh, so it has to come before Finish.
    if (c.decorate) c.decorate(s, c);
    return s.Finish();
}

// Modelled around its hinge: z = 0 is the front edge and the panel runs backwards, so turning the
// part swings the door. `side` is -1 for left and 1 for right, and puts the 4 cm thickness outside
// the body.
std::shared_ptr<Mesh> DoorMesh(const CarShape& c, float side) {
    Sculpt s;
    const float height = c.belt - c.floor - 0.14f;
    s.Paint((c.burnt ? soot : c.paint).Shaded(0.97f))
        .Box({side * 0.02f, c.floor + 0.08f + height / 2, -doorLength / 2}, {0.04f, height, doorLength - 0.03f},
             0.015f);
    s.Paint(c.burnt ? ash : chrome).Box({side * 0.05f, c.belt - 0.12f, -doorLength + 0.2f}, {0.03f, 0.04f, 0.16f});
    return s.Finish();
}

}  // namespace

void BuildCar(const CarShape& c, Object& root) {
    const std::string name(c.name);
    const float sink = c.burnt ? 0.1f : 0;  // a burnt car sits on its rims
    // Mesh keys hold the name alone, not the paint or `burnt`, so shapes that differ need
    // different names.
    Object& body = kit::AddPart(root, "Body", kit::Shared(name + "/Body", [&c] { return BodyMesh(c); }), {0, -sink, 0},
                                c.burnt ? Euler(0, 0, 2.5f) : Quat{});
    // On the root, so the box sinks with a burnt car but does not take on the body's 2.5 degree
    // tilt.
    kit::AddBoxCollider(root,
                        {{-c.width / 2, c.floor - sink, -c.length / 2}, {c.width / 2, c.roof - sink, c.length / 2}});

    const WheelMeshes wheel = Wheel(name + "/Wheel", c.wheelRadius, 0.26f, c.burnt ? rust : c.rim, !c.burnt);
    // Lowering the hub by `sink` puts a burnt car's wheels partly below ground: a radius of 0.35
    // gives a hub at 0.25 m.
    const float hubHeight = c.wheelRadius - sink, x = c.track / 2, z = c.wheelBase / 2;
    AddWheel(root, "FrontLeft", {-x, hubHeight, z}, wheel);
    AddWheel(root, "FrontRight", {x, hubHeight, z}, wheel);
    AddWheel(root, "RearLeft", {-x, hubHeight, -z}, wheel);
    AddWheel(root, "RearRight", {x, hubHeight, -z}, wheel);

    const float hinge = c.cabinFront + 0.05f;
    kit::AddPart(body, "DoorLeft", kit::Shared(name + "/DoorLeft", [&c] { return DoorMesh(c, -1); }),
                 {-c.width / 2, 0, hinge});
    kit::AddPart(body, "DoorRight", kit::Shared(name + "/DoorRight", [&c] { return DoorMesh(c, 1); }),
                 {c.width / 2, 0, hinge});

    const float driverX = -c.width / 4 + 0.05f, seatZ = (c.cabinRear + c.cabinFront) / 2 - 0.1f;
    // Low enough under a low roof that the driver's hair stays inside.
    const float seatHeight = std::min(c.floor + 0.25f, c.roof - seatedHeadroom);
    // With a floor at 0.2 and a roof at 1.3 the seat goes to min(0.45, 0.4) = 0.4 m.
    AddDriverSeat(body, {driverX, seatHeight, seatZ}, c.burnt ? ash : charcoal);
    if (!c.burnt) AddSteeringWheel(body, {driverX, c.belt + 0.02f, seatZ + 0.55f});
    // Optional, and last, so it finds the body, wheels and doors already under the root.
    if (c.addParts) c.addParts(root, c);
}

}  // namespace kestrun::content::art

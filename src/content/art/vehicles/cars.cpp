// The cars: four bodies for traffic, the taxi, the police car and a burnt wreck.
#include "content/art/kit/modelling.h"
#include "content/art/vehicles/car_body.h"
#include "content/art/vehicles/vehicle_list.h"
#include "content/art/vehicles/vehicle_parts.h"

namespace kestrun::content::art {
namespace {

// The bed runs from the tail to 0.1 m behind the cabin's foot: with the pickup's numbers from z =
// -2.4 to -0.6. The floor lies 0.2 m below the belt and is kept narrower and shorter than the
// walls, so that its edges end inside them.
void PickupBed(Sculpt& s, const CarShape& c) {
    const float rear = -c.length / 2, start = c.cabinRear - 0.1f;
    s.Paint(charcoal).Box({0, c.belt - 0.2f, (rear + start) / 2}, {c.width - 0.16f, 0.04f, start - rear - 0.1f});
    s.Mirrored([&] {
        // Half the 0.08 m thickness is taken off the x, so that the outer face is flush with the
        // body's side; the centre at belt + 0.12 with a height of 0.24 makes the wall stand on the
        // belt line.
        s.Paint(c.paint).Box({c.width / 2 - 0.04f, c.belt + 0.12f, (rear + start) / 2}, {0.08f, 0.24f, start - rear});
    });
    s.Paint(c.paint).Box({0, c.belt + 0.12f, rear + 0.04f}, {c.width, 0.24f, 0.08f});
    s.Paint(c.paint.Shaded(0.85f)).Box({0, c.belt + 0.12f, start}, {c.width - 0.08f, 0.24f, 0.06f});
}

// For the sports car the wing's middle is at z = -2.0. The struts rise from 2 cm below the belt to
// the wing's underside at belt + 0.18, so changing the wing's height means changing theirs too.
void Spoiler(Sculpt& s, const CarShape& c) {
    const float z = -c.length / 2 + 0.2f;
    s.Paint(charcoal).Box({0, c.belt + 0.2f, z}, {c.width - 0.1f, 0.04f, 0.3f}, 0.01f);
    s.Mirrored([&] { s.Paint(charcoal).Box({c.width / 2 - 0.25f, c.belt + 0.08f, z + 0.05f}, {0.05f, 0.2f, 0.12f}); });
    // The strip is 1 cm wider than the body, so it shows 5 mm proud on both flanks from a single
    // box.
    s.Paint(heroGold).Box({0, c.belt - 0.2f, 0}, {c.width + 0.01f, 0.06f, c.length * 0.6f});
}

// Twelve squares of 0.3 m set 0.3 m apart make an unbroken row from z = -1.8 to 1.8. These are
// fixed lengths, not shares of the car's, so they suit the 4.2 m body of the taxi and would
// overhang one shorter than 3.6 m.
void Checkers(Sculpt& s, const CarShape& c) {
    for (int i = 0; i < 12; ++i) {
        const float z = -1.65f + 0.3f * float(i);
        s.Mirrored([&] {
            // The 3 mm stand-off keeps the panel from lying in the same plane as the body's side,
            // where the two would flicker.
            s.Paint(i % 2 ? charcoal : white)
                .Panel({c.width / 2 + 0.003f, c.belt - 0.22f, z}, {0.3f, 0.1f}, axis::right);
        });
    }
}

// Painted into the body's own mesh, unlike the light bar. The roof plate is centred under the bar
// and is larger, 1.3 by 0.5 m against 1.1 by 0.26 m, so a white border shows around it.
void PoliceLivery(Sculpt& s, const CarShape& c) {
    s.Mirrored([&] {
        s.Paint(white).Panel({c.width / 2 + 0.003f, (c.belt + c.floor) / 2 + 0.05f, 0.1f}, {2.4f, 0.3f}, axis::right);
    });
    s.Paint(white).Box({0, c.roof + 0.06f, (c.roofRear + c.roofFront) / 2}, {c.width - 0.5f, 0.02f, 0.5f});
}

// The mesh is modelled with its foot at y = 0 and takes nothing from the shape; the roof's height
// and middle come in only where the part is placed. For the taxi that is y = 1.5, z = -0.55.
void TaxiSign(Object& root, const CarShape& c) {
    const auto& mesh = kit::Shared("Taxi/Sign", [] {
        Sculpt s;
        s.Paint(charcoal).Box({0, 0.02f, 0}, {0.5f, 0.04f, 0.2f});
        s.Paint(cream, Surface::Glow).Block({0, 0.04f, 0}, {0.56f, 0.18f}, {0.5f, 0.06f}, 0.16f);
        return s.Finish();
    });
    kit::AddPart(root, "TaxiSign", mesh, {0, c.roof + 0.05f, (c.roofRear + c.roofFront) / 2});
}

/// The light bar, its two lamps apart so that they can flash in turn.
void LightBar(Object& root, const CarShape& c) {
    const auto& bar = kit::Shared("Police/LightBar", [] {
        Sculpt s;
        s.Paint(charcoal).Box({0, 0.04f, 0}, {1.1f, 0.08f, 0.26f}, 0.02f);
        s.Paint(chrome).Box({0, 0.1f, 0}, {0.2f, 0.06f, 0.22f}, 0.02f);
        return s.Finish();
    });
    // The mesh carries its colour, so each lamp needs a mesh and a key of its own. The makers
    // below borrow this function by reference and therefore have to run before LightBar returns.
    const auto lamp = [](Color color) {
        Sculpt s;
        s.Paint(color, Surface::Glow).Box({0, 0.06f, 0}, {0.42f, 0.12f, 0.22f}, 0.03f);
        return s.Finish();
    };
    Object& lights = kit::AddPart(root, "LightBar", bar, {0, c.roof + 0.05f, (c.roofRear + c.roofFront) / 2});
    // The lamps are children of the bar, so they move with it. Each spans 0.12 to 0.54 m from the
    // middle, which clears the chrome block and stays inside the bar's half width of 0.55 m. At y
    // = 0.06 their feet sink 2 cm into the bar, leaving no gap.
    kit::AddPart(lights, "LightRed", kit::Shared("Police/Red", [&] { return lamp(signalRed); }), {-0.33f, 0.06f, 0});
    kit::AddPart(lights, "LightBlue", kit::Shared("Police/Blue", [&] { return lamp(policeBlue); }), {0.33f, 0.06f, 0});
}

// The roof ends only 0.15 m ahead of the cabin's foot, which gives the steep tail; on the default
// shape that distance is 0.3 m. Fields left out, such as the floor, keep the defaults of CarShape.
const CarShape hatchback{.name = "Hatchback",
                         .paint = coral,
                         .length = 3.7f,
                         .width = 1.72f,
                         .wheelBase = 2.45f,
                         .track = 1.5f,
                         .wheelRadius = 0.32f,
                         .belt = 0.92f,
                         .roof = 1.5f,
                         .cabinRear = -1.7f,
                         .cabinFront = 0.45f,
                         .roofRear = -1.55f,
                         .roofFront = -0.25f,
                         .tailDrop = 0};
// This is the default shape with a name and a colour. The taxi, the police car and the wreck rest
// on the same defaults, so changing a length in CarShape changes all four.
const CarShape sedan{.name = "Sedan", .paint = heroBlue};
// The cabin sits forward to leave room for the bed, whose start is worked out from cabinRear.
// Designated initialisers have to follow the order in which CarShape declares its fields.
const CarShape pickup{.name = "Pickup",
                      .paint = lime.Shaded(0.85f),
                      .length = 4.8f,
                      .width = 1.9f,
                      .wheelBase = 3,
                      .track = 1.66f,
                      .wheelRadius = 0.4f,
                      .floor = 0.42f,
                      .belt = 1.1f,
                      .roof = 1.75f,
                      .cabinRear = -0.5f,
                      .cabinFront = 1.0f,
                      .roofRear = -0.45f,
                      .roofFront = 0.35f,
                      .noseDrop = 0.05f,
                      .tailDrop = 0,
                      .decorate = &PickupBed};
const CarShape sportsCar{.name = "SportsCar",
                         .paint = heroRed,
                         .length = 4.4f,
                         .width = 1.92f,
                         .wheelBase = 2.6f,
                         .track = 1.66f,
                         .wheelRadius = 0.34f,
                         .floor = 0.22f,
                         .belt = 0.78f,
                         .roof = 1.15f,
                         .cabinRear = -1.2f,
                         .cabinFront = 0.55f,
                         .roofRear = -0.75f,
                         .roofFront = -0.25f,
                         .noseDrop = 0.2f,
                         .rim = charcoal,
                         .decorate = &Spoiler};
const CarShape taxi{.name = "Taxi", .paint = taxiYellow, .decorate = &Checkers, .addParts = &TaxiSign};
const CarShape police{.name = "PoliceCar", .paint = navy, .decorate = &PoliceLivery, .addParts = &LightBar};
const CarShape wreck{.name = "Wreck", .paint = soot, .burnt = true};

// A model's builder takes nothing but the root, so the shape goes in as a template argument, and
// each car gets a plain function of its own. The argument is a reference, which is why the shapes
// have to be objects with static storage.
template <const CarShape& shape>
void Build(Object& root) {
    BuildCar(shape, root);
}

}  // namespace

// The names here are written separately from those in the shapes, so a rename has to be made in
// both places.
void AddCars(std::vector<Model>& models) {
    models.insert(models.end(), {{"Hatchback", &Build<hatchback>},
                                 {"Sedan", &Build<sedan>},
                                 {"Pickup", &Build<pickup>},
                                 {"SportsCar", &Build<sportsCar>},
                                 {"Taxi", &Build<taxi>},
                                 {"PoliceCar", &Build<police>},
                                 {"Wreck", &Build<wreck>}});
}

}  // namespace kestrun::content::art

// The six guns and the grenade. Each is held at its grip, at the origin, and points along z.
#include "content/art/kit/modelling.h"
#include "content/art/kit/parts.h"
#include "content/art/models.h"

namespace kestrun::content::art {
namespace {

// The box's centre drops by half of `length`, so its top stays 0.02 above the origin before the
// tilt whatever the length: 0.11 spans y -0.09 to 0.02, and the shotgun's 0.09 spans -0.07 to
// 0.02. A longer grip therefore grows downward only and does not push up into the body.
void Grip(Sculpt& s, Color color, float length = 0.11f) {
    s.Paint(color).With(Place({0, -length / 2 + 0.02f, -0.01f}, {-14, 0, 0}), [&] {
        s.Box({}, {0.032f, length, 0.045f}, 0.008f);
    });
}

// The blade stands at `z`, and the thin bar under it guards it. The bar is centred 0.01 ahead and
// is 0.07 long, so for `z` 0.03 it runs from 0.005 to 0.075 and covers more of the front than of
// the back.
void Trigger(Sculpt& s, float z) {
    s.Paint(iron).Box({0, -0.01f, z}, {0.008f, 0.03f, 0.008f});
    s.Paint(iron).Box({0, -0.03f, z + 0.01f}, {0.012f, 0.006f, 0.07f});
}

/// A barrel from `from` to `to` along z at height `y`, ending in a short muzzle ring.
void Barrel(Sculpt& s, float y, float from, float to, float radius, Color color = iron) {
    s.Paint(color).Rod({0, y, from}, {0, y, to}, radius, 6);
    // The ring reaches 0.005 past `to`, so the gun really ends there and not at `to`. The Muzzle
    // points in `Weapons` allow for this.
    s.Paint(charcoal).Rod({0, y, to - 0.02f}, {0, y, to + 0.005f}, radius * 1.3f, 6);
}

std::shared_ptr<Mesh> PistolMesh() {
    Sculpt s;
    s.Paint(charcoal).Box({0, 0.045f, 0.06f}, {0.03f, 0.035f, 0.19f}, 0.006f);
    s.Paint(steelDark).Box({0, 0.02f, 0.05f}, {0.028f, 0.02f, 0.15f}, 0.004f);
    Grip(s, iron);
    Trigger(s, 0.03f);
    // The front sight's underside, at y 0.062, sinks just below the slide's top at 0.0625, so that
    // no gap shows between them.
    s.Paint(heroGold).Box({0, 0.066f, 0.14f}, {0.006f, 0.008f, 0.008f});
    return s.Finish();
}

std::shared_ptr<Mesh> SmgMesh() {
    Sculpt s;
    s.Paint(charcoal).Box({0, 0.04f, 0.08f}, {0.045f, 0.06f, 0.28f}, 0.008f);
    // Starts 0.02 inside the body, whose front face is at z 0.22, to hide the join. The barrels of
    // the shotgun, rifle and sniper overlap their bodies in the same way.
    Barrel(s, 0.045f, 0.2f, 0.3f, 0.012f);
    s.Paint(iron).Box({0, -0.07f, 0.1f}, {0.025f, 0.14f, 0.035f});
    Grip(s, charcoal);
    Trigger(s, 0.035f);
    s.Paint(steelDark).Rod({0, 0.05f, -0.05f}, {0, 0.03f, -0.2f}, 0.008f, 4);
    s.Paint(steelDark).Box({0, 0.0f, -0.21f}, {0.03f, 0.08f, 0.015f});
    s.Paint(sky, Surface::Glow).Box({0, 0.08f, 0.05f}, {0.02f, 0.012f, 0.03f});
    return s.Finish();
}

std::shared_ptr<Mesh> ShotgunMesh() {
    Sculpt s;
    s.Paint(charcoal).Box({0, 0.035f, 0.08f}, {0.045f, 0.06f, 0.2f}, 0.008f);
    Barrel(s, 0.05f, 0.15f, 0.75f, 0.016f);
    // The tube's radius of 0.014 and the barrel's 0.016 add up to the 0.03 between their axes, so
    // the two lie against each other. Change one radius and the height must follow.
    s.Paint(steelDark).Rod({0, 0.02f, 0.15f}, {0, 0.02f, 0.65f}, 0.014f, 6);
    s.Paint(woodDark).Box({0, 0.02f, 0.4f}, {0.045f, 0.04f, 0.18f}, 0.01f);
    Grip(s, wood, 0.09f);
    Trigger(s, 0.04f);
    s.Paint(wood).Block({0, -0.06f, -0.3f}, {0.04f, 0.04f}, {0.045f, 0.1f}, 0.09f, {0, 0.18f});
    s.Paint(wood).With(Place({0, 0.0f, -0.16f}, {-8, 0, 0}), [&] {
        s.Block({0, -0.06f, -0.15f}, {0.045f, 0.32f}, {0.04f, 0.3f}, 0.1f);
    });
    return s.Finish();
}

std::shared_ptr<Mesh> RifleMesh() {
    Sculpt s;
    s.Paint(charcoal).Box({0, 0.04f, 0.1f}, {0.05f, 0.07f, 0.3f}, 0.008f);
    s.Paint(olive).Box({0, 0.045f, 0.36f}, {0.055f, 0.06f, 0.22f}, 0.012f);
    Barrel(s, 0.05f, 0.45f, 0.68f, 0.011f);
    s.Paint(iron).Box({0, 0.095f, 0.12f}, {0.02f, 0.03f, 0.14f});
    // The box hangs below the pivot, from local y 0.01 down to -0.11, so the 12 degrees swing the
    // magazine's foot while its top stays nearly in place.
    s.Paint(charcoal).With(Place({0, -0.04f, 0.18f}, {12, 0, 0}), [&] {
        s.Box({0, -0.05f, 0}, {0.03f, 0.12f, 0.05f});
    });
    Grip(s, charcoal);
    Trigger(s, 0.04f);
    s.Paint(olive).Block({0, -0.05f, -0.28f}, {0.04f, 0.05f}, {0.045f, 0.1f}, 0.11f, {0, 0.02f});
    // Runs from z -0.22 to -0.02 and so overlaps the receiver, whose back face is at -0.05, to tie
    // the stock to it.
    s.Paint(charcoal).Box({0, 0.03f, -0.12f}, {0.035f, 0.05f, 0.2f}, 0.008f);
    return s.Finish();
}

std::shared_ptr<Mesh> SniperMesh() {
    Sculpt s;
    s.Paint(charcoal).Box({0, 0.04f, 0.1f}, {0.05f, 0.06f, 0.32f}, 0.008f);
    Barrel(s, 0.05f, 0.25f, 1.0f, 0.013f);
    // This thicker sleeve swallows the ring that `Barrel` adds, 0.0169 in radius, except for the
    // ring's last 0.005 in front.
    s.Paint(charcoal).Rod({0, 0.05f, 0.9f}, {0, 0.05f, 1.0f}, 0.022f, 6);
    // Pairs of radius and distance along the axis. `Lathe` turns them about y, and the 90 degrees
    // about x lay that axis along z, so the scope runs from z 0 to 0.31 and the glass at 0.311
    // closes its front.
    const Vec2 scope[] = {{0.02f, 0},      {0.03f, 0.02f},  {0.022f, 0.05f},
                          {0.022f, 0.25f}, {0.032f, 0.29f}, {0.032f, 0.31f}};
    s.Paint(iron).With(Place({0, 0.12f, 0}, {90, 0, 0}), [&] { s.Lathe(scope, 8); });
    s.Paint(sky, Surface::Glass).With(Place({0, 0.12f, 0.311f}, {90, 0, 0}), [&] {
        s.Cylinder({}, 0.028f, 0.004f, 8);
    });
    // Each mount spans y 0.07 to 0.11, from the receiver's top to inside the scope tube, whose
    // underside is at 0.12 - 0.022 = 0.098. Raising the scope needs taller mounts.
    for (const float z : {0.08f, 0.22f}) s.Paint(iron).Box({0, 0.09f, z}, {0.015f, 0.04f, 0.015f});
    s.Mirrored([&] { s.Paint(iron).Rod({0.01f, 0.02f, 0.6f}, {0.06f, -0.18f, 0.68f}, 0.006f, 4); });
    // The bolt handle is drawn outside `Mirrored`, unlike the legs above, so it stands out on the
    // +x side alone.
    s.Paint(steel).Rod({0.03f, 0.05f, 0.02f}, {0.07f, 0.04f, 0.02f}, 0.008f, 4);
    Grip(s, khaki);
    Trigger(s, 0.04f);
    s.Paint(khaki).Block({0, -0.07f, -0.35f}, {0.045f, 0.06f}, {0.05f, 0.12f}, 0.14f, {0, 0.02f});
    s.Paint(khaki).Box({0, 0.02f, -0.15f}, {0.04f, 0.06f, 0.24f}, 0.01f);
    return s.Finish();
}

/// The wheel's prize: a blaster whose coils glow.
std::shared_ptr<Mesh> BlasterMesh() {
    Sculpt s;
    s.Paint(white).Box({0, 0.05f, 0.05f}, {0.06f, 0.08f, 0.24f}, 0.02f);
    s.Paint(heroGold).Block({0, 0.09f, 0.05f}, {0.05f, 0.2f}, {0.03f, 0.12f}, 0.03f);
    const Vec2 emitter[] = {{0.025f, 0}, {0.03f, 0.12f}, {0.045f, 0.16f}, {0.02f, 0.2f}};
    s.Paint(steelDark).With(Place({0, 0.05f, 0.15f}, {90, 0, 0}), [&] { s.Lathe(emitter, 8); });
    // The coils sit at z 0.18, 0.215 and 0.25. Their radius of 0.038 clears the emitter, which is
    // under 0.03 there, so that they show all round.
    for (int i = 0; i < 3; ++i)
        s.Paint(teal, Surface::Glow).With(Place({0, 0.05f, 0.18f + 0.035f * float(i)}, {90, 0, 0}), [&] {
            s.Cylinder({}, 0.038f, 0.012f, 8);
        });
    s.Paint(heroRed, Surface::Glow).Ball({0, 0.05f, 0.36f}, Vec3(0.03f), 0);
    s.Mirrored([&] {
        s.Paint(heroGold).With(Place({0.04f, 0.07f, 0}, {0, 0, -20}), [&] { s.Box({}, {0.04f, 0.01f, 0.1f}); });
    });
    Grip(s, white);
    Trigger(s, 0.04f);
    return s.Finish();
}

// Unlike the guns it stands upright along y with its base at the origin, and it has no grip or
// trigger.
std::shared_ptr<Mesh> GrenadeMesh() {
    Sculpt s;
    const Vec2 body[] = {{0.01f, 0},      {0.028f, 0.01f}, {0.034f, 0.035f},
                         {0.032f, 0.06f}, {0.022f, 0.08f}, {0.016f, 0.085f}};
    s.Paint(olive).Lathe(body, 8);
    // The bands are 0.0005 wider than the body's widest radius, 0.034, so that they are not buried
    // in it.
    for (const float y : {0.025f, 0.05f}) s.Paint(oliveDark).Cylinder({0, y, 0}, 0.0345f, 0.006f, 8);
    s.Paint(steel).Cylinder({0, 0.085f, 0}, 0.012f, 0.015f, 6);
    s.Paint(steel).Rod({0.01f, 0.095f, 0}, {0.03f, 0.04f, 0}, 0.004f, 4);
    s.Paint(chrome).With(Place({-0.02f, 0.095f, 0}, {0, 0, 90}), [&] { s.Cylinder({}, 0.01f, 0.003f, 6); });
    return s.Finish();
}

// Gives each weapon its mesh as "Body" and an empty child "Muzzle". The point is not derived from
// the mesh, so a change to a barrel's length needs a matching change in `Weapons`.
void BuildGun(Object& root, MeshMaker mesh, Vec3 muzzle) {
    kit::AddPart(root, "Body", kit::Shared(mesh));
    root.AddChild("Muzzle", muzzle);
}

}  // namespace

// The list is made on the first call and kept, so the reference stays valid. Its lambdas model
// nothing until one is run with a root to fill.
const std::vector<Model>& Weapons() {
    static const std::vector<Model> models = {
        {"Pistol",
         [](Object& root) {
             BuildGun(root, &PistolMesh, {0, 0.045f, 0.16f});
         },
         false},
        {"Smg",
         [](Object& root) {
             BuildGun(root, &SmgMesh, {0, 0.045f, 0.31f});
         },
         false},
        {"Shotgun",
         [](Object& root) {
             // The barrel goes to 0.75, its ring to 0.755, and the point lies 0.005 beyond that.
             // The Smg, AssaultRifle and SniperRifle follow the same sum.
             BuildGun(root, &ShotgunMesh, {0, 0.05f, 0.76f});
         },
         false},
        {"AssaultRifle",
         [](Object& root) {
             BuildGun(root, &RifleMesh, {0, 0.05f, 0.69f});
         },
         false},
        {"Blaster",
         [](Object& root) {
             BuildGun(root, &BlasterMesh, {0, 0.05f, 0.38f});
         },
         false},
        {"SniperRifle",
         [](Object& root) {
             BuildGun(root, &SniperMesh, {0, 0.05f, 1.01f});
         },
         false},
        {"Grenade",
         [](Object& root) {
             // With no barrel to end, the grenade has its "Muzzle" at the origin, but it still
             // gets the child as the guns do.
             BuildGun(root, &GrenadeMesh, {0, 0, 0});
         },
         false},
    };
    return models;
}

}  // namespace kestrun::content::art

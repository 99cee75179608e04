/*
 * Builds the yard's meshes from painted boxes, panels and rods, and sets them out along +z with
 * simple boxes to collide with. Each mesh function works in its part's own space with the ground
 * at height 0, except the ring, which is built about its middle. What is drawn and what is solid
 * are separate, so a change of size has to reach both, and most sizes are shared constants for
 * that reason. The spawn mark made here is looked up by the scene right afterwards to place the
 * hero.
 */
#include "content/scenes/tutorial_yard.h"

#include <fmt/format.h>

#include "content/art/kit/parts.h"
#include "content/city/city_scene.h"
#include "content/city/time_of_day.h"
#include "engine/render/environment.h"

namespace kestrun::content::scenes {
namespace {

using kit::Sculpt;
using kit::Surface;

// Centred on the origin, so it reaches 22 m to each side and 52 m each way along. The tower's far
// face, at 49.5, still clears the end fence.
constexpr Vec2 yardSize{44, 104};  // m across and along
constexpr float groundDepth = 1;   // m of the ground's slab under the paving
constexpr float grassSize = 400;   // m each way of the field round the yard, walled in at its edge
constexpr float wallHeight = 600;  // m of those walls, above the reach of a flight
constexpr float fenceHeight = 1.2f;
constexpr float fenceThickness = 0.3f;
constexpr float padRadius = 2.5f;
constexpr float trackWidth = 5;
constexpr float stripeStep = 4;    // m between the track's stripes
constexpr float crateSize = 0.8f;  // m: a hop up
constexpr Vec2 towerFoot{7, 7};
constexpr float ringRadius = 3.5f;
constexpr float ringTube = 0.35f;

std::shared_ptr<Mesh> GroundMesh() {
    Sculpt sculpt;
    // The grass tops out at -0.05 and the paving at 0, so the two never share a plane where they
    // overlap.
    sculpt.Paint(palette::grassDark).Box({0, -groundDepth / 2 - 0.05f, 0}, {grassSize, groundDepth, grassSize});
    sculpt.Paint(palette::pavement).Box({0, -groundDepth / 2, 0}, {yardSize.x, groundDepth, yardSize.y});
    // A chequer of paving, each square a little proud of the slab so that none flickers.
    for (float x = -yardSize.x / 2 + 2; x < yardSize.x / 2; x += 4) {
        for (float z = -yardSize.y / 2 + 2; z < yardSize.y / 2; z += 4) {
            // Adding 100 keeps both sums positive, so that the division rounds the same way on
            // either side of zero. At x -20, z -50 it gives 20 + 12, even, and the square is
            // skipped; at z -46 it gives 20 + 13 and is laid.
            if ((int(x + 100) / 4 + int(z + 100) / 4) % 2 == 0) continue;
            sculpt.Paint(palette::concrete).Panel({x, 0.01f, z}, {3.9f, 3.9f}, axis::up, axis::forward);
        }
    }
    // The pad: a gold ring on dark stone, each layer proud of the one beneath.
    sculpt.Paint(palette::charcoal).Cylinder(yard::start, padRadius, 0.06f, 32);
    sculpt.Paint(palette::heroGold, Surface::Glow)
        .Cylinder(yard::start + Vec3{0, 0.06f, 0}, padRadius - 0.3f, 0.02f, 32);
    // Radii of 2.5, 2.2 and 1.9 m leave a band of gold 0.3 m wide in view.
    sculpt.Paint(palette::charcoal).Cylinder(yard::start + Vec3{0, 0.08f, 0}, padRadius - 0.6f, 0.02f, 32);
    return sculpt.Finish();
}

std::shared_ptr<Mesh> TrackMesh() {
    Sculpt sculpt;
    const float length = yard::trackEndZ - yard::trackStartZ;
    const float middle = (yard::trackEndZ + yard::trackStartZ) / 2;
    sculpt.Paint(palette::asphalt).Panel({0, 0.03f, middle}, {trackWidth, length}, axis::up, axis::forward);
    for (float side : {-1.f, 1.f}) {
        sculpt.Paint(palette::roadLine)
            .Panel({side * (trackWidth / 2 - 0.15f), 0.04f, middle}, {0.2f, length}, axis::up, axis::forward);
    }
    // Starts one step in and stops short of the end: stripes at -22, -18 and so on to 26, leaving
    // the last metre for the gold band.
    for (float z = yard::trackStartZ + stripeStep; z < yard::trackEndZ; z += stripeStep) {
        sculpt.Paint(palette::roadYellow).Panel({0, 0.04f, z}, {1.2f, 0.5f}, axis::up, axis::forward);
    }
    sculpt.Paint(palette::heroGold).Panel({0, 0.05f, yard::trackEndZ - 0.5f}, {trackWidth, 1}, axis::up, axis::forward);
    return sculpt.Finish();
}

// These four boxes are repeated as colliders in BuildTutorialYard; change both together.
std::shared_ptr<Mesh> FenceMesh() {
    Sculpt sculpt;
    const Vec2 half = yardSize / 2.f;
    sculpt.Paint(palette::steelDark);
    sculpt.Box({-half.x, fenceHeight / 2, 0}, {fenceThickness, fenceHeight, yardSize.y});
    sculpt.Box({half.x, fenceHeight / 2, 0}, {fenceThickness, fenceHeight, yardSize.y});
    sculpt.Box({0, fenceHeight / 2, -half.y}, {yardSize.x, fenceHeight, fenceThickness});
    sculpt.Box({0, fenceHeight / 2, half.y}, {yardSize.x, fenceHeight, fenceThickness});
    sculpt.Paint(palette::heroGold);
    // Runs from -22 to 22 inclusive, so a cap lands on each corner.
    for (float x = -half.x; x <= half.x; x += 4) {
        for (float z : {-half.y, half.y}) sculpt.Box({x, fenceHeight + 0.1f, z}, Vec3{0.4f, 0.2f, 0.4f});
    }
    return sculpt.Finish();
}

std::shared_ptr<Mesh> CrateMesh() {
    Sculpt sculpt;
    sculpt.Paint(palette::wood).Box({0, crateSize / 2, 0}, Vec3{crateSize}, 0.06f);
    sculpt.Paint(palette::woodDark);
    for (float side : {-1.f, 1.f}) {
        // Centred on the crate's faces, so half of each batten's 0.05 m stands out.
        sculpt.Box({0, crateSize / 2, side * crateSize / 2}, {crateSize * 0.9f, 0.18f, 0.05f});
        sculpt.Box({side * crateSize / 2, crateSize / 2, 0}, {0.05f, 0.18f, crateSize * 0.9f});
    }
    return sculpt.Finish();
}

std::shared_ptr<Mesh> TowerMesh() {
    Sculpt sculpt;
    const float h = yard::towerHeight;
    sculpt.Paint(palette::concrete).Box({0, h / 2, 0}, {towerFoot.x, h, towerFoot.y}, 0.2f);
    // Window rows are centred at 2, 5, 8, 11 and 14 m; 17 is already too near the roof.
    for (float floor = 2; floor < h - 1; floor += 3) {
        for (Vec3 outward : {-axis::forward, axis::forward, axis::right, -axis::right}) {
            // The foot's x serves all four faces, which holds while the foot is square. The extra
            // 0.02 keeps the glass in front of the concrete.
            const Vec3 face = outward * (towerFoot.x / 2 + 0.02f);
            sculpt.Paint(palette::glass, Surface::Glass)
                .Panel(face + Vec3{0, floor, 0}, {towerFoot.x - 1.6f, 1.3f}, outward);
        }
    }
    sculpt.Paint(palette::steelDark).Box({0, h + 0.2f, 0}, {towerFoot.x + 0.4f, 0.4f, towerFoot.y + 0.4f});
    // The mast that holds the ring.
    sculpt.Paint(palette::iron).Rod({0, h, 0}, {0, yard::ringHeight - ringRadius, 0}, 0.15f);
    return sculpt.Finish();
}

std::shared_ptr<Mesh> RingMesh() {
    Sculpt sculpt;
    constexpr int segments = 24;
    std::vector<Vec3> path;
    // Counts to 24 inclusive, 15 degrees a step, so the last point falls on the first and closes
    // the ring. Turning about the forward axis stands it upright, facing the hero's way in.
    for (int i = 0; i <= segments; ++i) {
        const float angle = 360.f * i / segments;
        path.push_back(AngleAxis(angle, axis::forward) * Vec3{ringRadius, 0, 0});
    }
    const std::vector<Vec2> section = kit::Circle(ringTube, 8);
    sculpt.Paint(palette::heroGold, Surface::Glow).Loft(section, path);
    return sculpt.Finish();
}

// The box is in the part's own space, so it moves with the part.
void Solid(Object& part, const Bounds& box) { kit::AddBoxCollider(part, box); }

}  // namespace

void BuildTutorialYard(Object& root) {
    Object& yardRoot = root.AddChild("Yard");
    Object& ground = kit::AddPart(yardRoot, "Ground", kit::Shared(GroundMesh));
    // One flat box with its top at 0 carries both paving and grass.
    Solid(ground, Bounds::Around({0, -groundDepth / 2, 0}, {grassSize, groundDepth, grassSize}));
    city::AddWorldEdge(yardRoot,
                       {{-grassSize / 2, -groundDepth, -grassSize / 2}, {grassSize / 2, wallHeight, grassSize / 2}});
    kit::AddPart(yardRoot, "Track", kit::Shared(TrackMesh));
    Object& fence = kit::AddPart(yardRoot, "Fence", kit::Shared(FenceMesh));
    const Vec2 half = yardSize / 2.f;
    Solid(fence, Bounds::Around({-half.x, fenceHeight / 2, 0}, {fenceThickness, fenceHeight, yardSize.y}));
    Solid(fence, Bounds::Around({half.x, fenceHeight / 2, 0}, {fenceThickness, fenceHeight, yardSize.y}));
    Solid(fence, Bounds::Around({0, fenceHeight / 2, -half.y}, {yardSize.x, fenceHeight, fenceThickness}));
    Solid(fence, Bounds::Around({0, fenceHeight / 2, half.y}, {yardSize.x, fenceHeight, fenceThickness}));

    // Three crates side by side across the way, to hop onto and walk off the far side of.
    Object& crates = yardRoot.AddChild("Crates", {0, 0, yard::cratesZ});
    // Offsets of one crate's width make the row continuous, 2.4 m across.
    const Vec3 crateSpots[] = {{-crateSize, 0, 0}, {0, 0, 0}, {crateSize, 0, 0}};
    for (size_t i = 0; i < std::size(crateSpots); ++i) {
        Object& crate = kit::AddPart(crates, fmt::format("Crate{}", i + 1), kit::Shared(CrateMesh), crateSpots[i]);
        Solid(crate, Bounds::Around({0, crateSize / 2, 0}, Vec3{crateSize}));
    }
    yardRoot.AddChild("TrackEnd", {0, 0, yard::trackEndZ});

    Object& tower = kit::AddPart(yardRoot, "Tower", kit::Shared(TowerMesh), yard::tower);
    Solid(tower, Bounds::Around({0, yard::towerHeight / 2, 0}, {towerFoot.x, yard::towerHeight, towerFoot.y}));
    // The middle sits at 24 m, so the tube's lowest centre line is at 20.5, just where the mast
    // ends.
    kit::AddPart(yardRoot, "Ring", kit::Shared(RingMesh), yard::tower + Vec3{0, yard::ringHeight, 0});

    // Hangs from the root, and the scene reads its pose for both of the hero's bodies.
    root.AddChild("PlayerSpawn", yard::start);
    Object& sun = root.AddChild("Sun");
    sun.Add<Light>();
    sun.Add<city::DaylightKeeper>();
}

}  // namespace kestrun::content::scenes

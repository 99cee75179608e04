/// Every model of the game, listed by name: street props, trees, vehicles and weapons. The templates that the game
/// loads by name are registered from these lists; the game adds its own components to the copies.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/template.h"

namespace kestrun::content::art {

using MeshMaker = std::shared_ptr<Mesh> (*)();

/// A kind of street prop. Its copy holds two forms: "Intact", shown, and "Broken" (toppled, bent or burst),
/// hidden until the game swaps them. Each form has a box collider; a loose prop's root carries a body.
struct PropKind {
    std::string_view name;
    std::string_view tag;
    int type = 0;  ///< its place among the kinds of the same tag, counted from 0
    MeshMaker intact = nullptr;
    MeshMaker broken = nullptr;
    /// m, the solid part's size, standing on the ground at the origin; zero wraps the whole mesh.
    Vec3 solid{0};
    /// m, the same for the broken form. A pole that falls into the lane keeps only its foot solid, which stands
    /// within the intact pole's box and so never comes up around the car that broke it.
    Vec3 brokenSolid{0};
    float mass = 0;  ///< kg; above 0 the prop is loose and gets knocked about
    /// Adds parts that move on their own to the broken form, such as a hydrant's jet of water.
    void (*addToBroken)(Object& broken) = nullptr;
    /// m above the ground where a tree's leaves begin; above 0 the intact form gets a crown, a trigger box from there
    /// to the top of the mesh on `crownLayer`, which the cameras keep out of and nothing else meets.
    float leavesFrom = 0;
};

/// Of the trees' crowns: it meets no layer, so that people, cars and bullets pass through the leaves.
inline constexpr int crownLayer = 29;

const std::vector<PropKind>& PropKinds();
void BuildProp(const PropKind& kind, Object& root);

/// A model that is not a prop: vehicles and weapons, built as trees of named parts.
struct Model {
    std::string_view name;
    void (*build)(Object& root);
    bool standsOnGround = true;  ///< false for what is held, worn or flies
};

/// Vehicles: each root holds "Body" and its moving parts. Wheels are named "Wheel" + FrontLeft, FrontRight,
/// RearLeft or RearRight (a motorbike's WheelFront and WheelRear): they spin about their x axis, and front ones steer
/// about y; a motorbike steers its "FrontFork" about the fork's own y axis. "DoorLeft" and "DoorRight"
/// turn about y at their hinge. "SteeringWheel" turns about its z axis. "DriverSeat" carries the point "Driver",
/// where the driver's hips go. Rotors ("MainRotor", "TailRotor") spin about their own y and x axes; a tank's "Turret"
/// turns about y and its "Barrel" about x, with the point "Muzzle" at the barrel's end. Police vehicles carry
/// "LightBar" with the lamps "LightRed" and "LightBlue"; the jetpack's "NozzleLeft" and "NozzleRight" each hold a
/// hidden "Flame".
const std::vector<Model>& Vehicles();

/// The guns in the order that the game counts them, then the grenade. Each is held at the origin (its grip),
/// points along z, and has the point "Muzzle" where shots leave it.
const std::vector<Model>& Weapons();

/// The prop kinds, vehicles and weapons as templates by name.
void RegisterModels();

}  // namespace kestrun::content::art

/// Parts that many vehicles share: wheels, seats with their driver's point, steering wheels and lamps.
#pragma once

#include <string>
#include <string_view>

#include "content/art/kit/parts.h"

namespace kestrun::content::art {

/// m from the camera beyond which a vehicle's small parts are plain or not drawn: a wheel is a drum of a dozen
/// pixels there, and the seat and steering wheel lie out of sight behind the glass.
inline constexpr float farPartsFrom = 45;

/// A wheel about the x axis, centred on the origin, as tyre, rim and hub with holes in the rim so that it is seen to
/// turn; and the plain drum that stands for it from `farPartsFrom`.
struct WheelMeshes {
    std::shared_ptr<Mesh> near, far;
};
/// Made once for each `key`, such as "Bus/Wheel".
WheelMeshes Wheel(std::string_view key, float radius, float width, Color rim, bool tyre = true);
/// A wheel part at `hub`, named "Wheel" + `place`, such as "WheelFrontLeft".
Object& AddWheel(Object& root, std::string_view place, Vec3 hub, const WheelMeshes& wheel);
/// "DriverSeat", with the point "Driver" where the hips go, at `hips`.
Object& AddDriverSeat(Object& root, Vec3 hips, Color cushion);
/// "SteeringWheel" at `center`, its column tilted `tilt` degrees down from level.
Object& AddSteeringWheel(Object& root, Vec3 center, float tilt = 27);
/// A slab of body `width` m across, from `floor` up to `top`, `length` m long about z = 0, with arches cut out over
/// wheels of `wheelRadius` on the axles at `axles` (z, front first).
void ArchedSlab(kit::Sculpt& s, float length, float width, float floor, float top, std::span<const float> axles,
                float wheelRadius);
/// A pair of lamps mirrored across x, facing along `out` (forward or back).
void Lamps(kit::Sculpt& s, Vec3 right, Vec2 size, Vec3 out, Color color);

}  // namespace kestrun::content::art

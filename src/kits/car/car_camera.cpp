#include "kits/car/car_camera.h"

#include "engine/input/controls.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

namespace kestrun::car {
namespace {

constexpr float headingSpeed = 2;      // m/s above which it follows the way the vehicle moves rather than faces
constexpr float roofClearance = 1.2f;  // m over the vehicle's top that it looks down from when backed up to a wall

/// Whether the point lies within the box seen from above.
bool Over(const Bounds& box, Vec3 point) {
    return !box.IsEmpty() && point.x >= box.min.x && point.x <= box.max.x && point.z >= box.min.z &&
           point.z <= box.max.z;
}

}  // namespace

void CarCamera::Created() { view = Self().Get<Camera>(); }

void CarCamera::SetTarget(Ref<Object> followed) {
    target = followed;
    lookYaw = 0;
    if (target) Snap();
}

Vec3 CarCamera::Pivot() const { return target->Position() + axis::up * lookHeight; }

Bounds CarCamera::Body() const {
    Bounds body;
    target->Root().ForTree([&](const Object& part) {
        if (!part.IsActive()) return;
        if (const Ref<MeshRenderer> renderer = part.Get<MeshRenderer>(); renderer && renderer->IsEnabled()) {
            body.Include(renderer->WorldBounds());
        }
    });
    return body;
}

float CarCamera::Room(Vec3 from, Vec3 way, float reach) const {
    const auto hit = ViewCast(from, 0, way, reach, {obstructionLayers, screenLayers}, &target->Root());
    return hit ? std::max(0.f, hit->distance - wallMargin) : reach;
}

Vec3 CarCamera::Place(Vec3 pivot) const {
    const Vec3 wanted = pivot - Heading(yaw + lookYaw) * distance + axis::up * (height - lookHeight);
    const Vec3 toward = wanted - pivot;
    const float reach = Length(toward);
    const float room = Room(pivot, toward, reach);
    if (room >= reach) return wanted;
    Vec3 at = pivot + Normalized(toward) * room;
    // Backed up against something, there is no room behind: the camera rises over the roof, as far as what hangs
    // above allows, rather than look out from inside the vehicle.
    if (const Bounds body = Body(); Over(body.Grown(wallMargin), at)) {
        if (const float rise = body.max.y + roofClearance - at.y; rise > 0) at.y += Room(at, axis::up, rise);
    }
    return at;
}

void CarCamera::Snap() {
    yaw = target->Yaw();
    lastTarget = target->Position();
    const Vec3 pivot = Pivot();
    Self().SetPosition(Place(pivot));
    Self().LookAt(pivot);
}

void CarCamera::LateTick() {
    if (!target) return;
    const float seconds = Time::Delta();
    const Vec3 moved = Flat(target->Position() - lastTarget);
    lastTarget = target->Position();
    float heading = target->Yaw();
    const float speed = seconds > 0 ? Length(moved) / seconds : 0;
    // Going backwards it keeps looking ahead of the car, not at its driver's face.
    if (speed > headingSpeed && Dot(moved, target->Forward()) > 0) heading = YawOf(moved);

    const float look = Controls::Axis(lookAxis);
    if (look != 0) {
        lookYaw = Repeat(lookYaw + look * lookSpeed + 180, 360) - 180;
        sinceLook = 0;
    } else {
        sinceLook += seconds;
    }
    if (autoFocus && sinceLook > springBack) lookYaw = LerpAngle(lookYaw, 0, Damping(followRate, seconds));
    yaw = LerpAngle(yaw, heading, Damping(followRate, seconds));

    const Vec3 pivot = Pivot();
    Self().SetPosition(Place(pivot));
    Self().LookAt(pivot);
    if (view) view->fieldOfView = Lerp(restFieldOfView, fastFieldOfView, speed / fastSpeed);
}

}  // namespace kestrun::car

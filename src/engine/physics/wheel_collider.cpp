/*
 * Simulates a wheel as a ray cast down from its object, with a spring, a damper and tyre grip.
 * Probe finds the body and the ground, sets the suspension's length and pushes the body up. Push
 * then needs the body, hit and suspension force that Probe left, so it may follow only a Probe
 * that returned true. Both update spin and turned, from which WheelPose draws the wheel.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/core/fault.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/casts.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace kestrun {

using detail::PhysicsWorld;
using detail::ToBullet;

namespace {

Vec3 GroundVelocity(const WheelHit& hit) {
    const Rigidbody* ground = hit.collider ? hit.collider->Body().Get() : nullptr;
    return ground ? ground->VelocityAt(hit.point) : Vec3{};
}

}  // namespace

bool WheelCollider::Probe(float seconds) {
    const float inputs[] = {radius, restLength,    travel,  stiffness,   damping,     maxForce,
                            grip,   rollInfluence, inertia, motorTorque, brakeTorque, steerAngle};
    body = Self().GetInParents<Rigidbody>();
    hit = {};
    if (!std::ranges::all_of(inputs, [](float value) { return std::isfinite(value); }) || radius <= 0 || inertia <= 0) {
        Faults::Report(
            fmt::format("{}: a wheel's settings must be finite, and its radius and inertia positive", Self().Path()));
        return false;
    }
    if (!body || !body->IsRunning() || body->IsKinematic()) return false;
    const Vec3 top = Self().Position();
    const Vec3 down = body->Rotation() * axis::down;
    const float reach = restLength + travel + radius;
    detail::QueryFilter filter{Physics::CollisionMask(body->Self().Layer())};
    // The ray starts within reach of the vehicle's own shape, so the body is left out of the
    // search.
    filter.skip = PhysicsWorld::ObjectOf(*body);
    const auto hits = detail::CastRay(ToBullet(top), ToBullet(top + down * reach), filter, true);
    // With no ground found, the wheel hangs at full droop and turns under motor and brake alone.
    length = restLength + travel;
    if (hits.empty()) {
        Spin(seconds, 0);
        turned = std::fmod(turned + spin * seconds, 2 * pi);
        return false;
    }
    // With rest 0.5, travel 0.2 and radius 0.3, a hit at 0.7 gives a length of 0.4. A hit at 0.5
    // would give 0.2, so it is held at the shortest length, 0.3.
    length = std::max(hits.front().distance - radius, restLength - travel);
    hit.grounded = true;
    hit.point = hits.front().point;
    hit.normal = hits.front().normal;
    hit.collider = hits.front().collider;
    const Vec3 up = -down;
    // Positive when the body moves up from the ground, which lowers the force below, and negative
    // when it sinks, which raises it.
    const float closing = Dot(body->VelocityAt(hit.point) - GroundVelocity(hit), up);
    // A spring of 30000 N/m pressed in by 0.1 m gives 3000 N before damping. The lower limit of 0
    // keeps the wheel from pulling the body down.
    hit.suspensionForce = Clamp(stiffness * (restLength - length) - damping * closing, 0, maxForce);
    body->AddForceAt(up * hit.suspensionForce, hit.point);
    return true;
}

void WheelCollider::Push(float seconds, int groundedWheels) {
    const Vec3 up = body->Rotation() * axis::up;
    const Vec3 steered = body->Rotation() * (YawRotation(steerAngle) * axis::forward);
    const Vec3 forward = Normalized(ProjectOnPlane(steered, hit.normal));
    const Vec3 side = Normalized(Cross(hit.normal, forward));
    const Vec3 slide = body->VelocityAt(hit.point) - GroundVelocity(hit);
    const float along = Dot(slide, forward), across = Dot(slide, side);
    // The force that would stop the sideways slide within the step, shared with the other wheels on the ground.
    const float share = body->Mass() / static_cast<float>(std::max(1, groundedWheels));
    float sideways = -across * share / seconds;
    // The brake is limited to what stops the wheel's share of the body within this step, as more
    // would drive it backwards.
    const float brakeMost = std::min(brakeTorque / radius, std::abs(along) * share / seconds);
    float lengthways = motorTorque / radius - Sign(along) * brakeMost;
    const float wanted = std::hypot(lengthways, sideways);
    const float most = grip * hit.suspensionForce;
    const bool slipping = wanted > most;
    // Both parts shrink by the same factor, which keeps the direction. Forces of 3000 and 4000 N
    // make 5000, and with a limit of 2500 they become 1500 and 2000.
    if (slipping) {
        lengthways *= most / wanted;
        sideways *= most / wanted;
    }
    if (slipping) {
        Spin(seconds, lengthways);
    } else {
        // A wheel that grips rolls with the ground, so its forward slip below is 0.
        spin = along / radius;
    }
    hit.forwardSlip = spin * radius - along;
    hit.sidewaysSlip = across;
    // Sideways grip pushes nearer the centre of mass, so that it rolls the body less.
    const Vec3 centre = body->Position();
    // A rollInfluence of 1 pushes at the contact point and 0 at the centre's height. With the
    // centre 0.6 m up and 0.25, the point is raised by 0.45 m.
    const Vec3 gripPoint = hit.point + up * (Dot(centre - hit.point, up) * (1 - rollInfluence));
    body->AddForceAt(side * sideways, gripPoint);
    body->AddForceAt(forward * lengthways, hit.point);
    if (Rigidbody* ground = hit.collider ? hit.collider->Body().Get() : nullptr; ground && !ground->IsKinematic()) {
        // The ground body takes the opposite of all three forces, the suspension's included.
        ground->AddForceAt(-(side * sideways + forward * lengthways + up * hit.suspensionForce), hit.point);
    }
    turned = std::fmod(turned + spin * seconds, 2 * pi);
}

void WheelCollider::Spin(float seconds, float groundForce) {
    // The torques left once the ground has taken its share turn the wheel alone.
    const float driven = spin + (motorTorque - groundForce * radius) / inertia * seconds;
    const float braked = brakeTorque / inertia * seconds;
    // Brakes can stop the wheel but not reverse it: with a braking of 5 rad/s, a spin of 3 becomes
    // 0 and one of 8 becomes 3.
    spin = std::abs(driven) <= braked ? 0 : driven - Sign(driven) * braked;
}

Pose WheelCollider::WheelPose() const {
    const Pose top = Self().WorldPose();
    // Before the first Probe there is no body, so the wheel's own object gives the rotation.
    const Quat bodyRotation = body ? body->Self().Rotation() : top.rotation;
    // Applied from right to left: the wheel rolls about its axle, then steers, then turns with the
    // body.
    const Quat rotation = bodyRotation * YawRotation(steerAngle) * AngleAxis(Degrees(turned), axis::right);
    return {top.position + bodyRotation * axis::down * length, rotation};
}

void WheelCollider::Enabled() { PhysicsWorld::Get().Add(*this); }

void WheelCollider::Disabled() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
    hit = {};
}

}  // namespace kestrun

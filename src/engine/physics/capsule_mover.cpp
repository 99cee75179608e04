#include "engine/physics/capsule_mover.h"

#include "engine/core/fault.h"
#include "engine/physics/detail/casts.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/detail/state.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace kestrun {

using detail::FromBullet;
using detail::PhysicsWorld;
using detail::ToBullet;

namespace {

/// Enough turns to slide into a corner and out along it.
constexpr int slideTurns = 4;
/// A move shorter than this goes nowhere, in m.
constexpr float shortestMove = 1e-5f;
/// The cosine past which a sweep begun touching a surface meets it: anything more than a glance. Let through at a
/// slant, a capsule sliding along a wall in short steps creeps a little further into it each step until it is inside
/// and passes through.
constexpr float intoSurface = 0.01f;

}  // namespace

uint8_t CapsuleMover::Move(Vec3 displacement) {
    if (!IsFinite(displacement)) {
        Faults::Report(fmt::format("{}: a capsule was asked to move by a value that is not finite", Self().Path()));
        return free;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    const Vec3 start = Self().Position();
    if (!IsInWorld()) {
        Self().SetPosition(start + displacement);
        return free;
    }
    world.Contacts().NoteMoved(*this);
    displacement += Carried();
    uint8_t blocked = free;
    const Vec3 across = Flat(displacement);
    const bool climbs = grounded && Length(across) > shortestMove;
    const float rise = std::max(displacement.y, 0.f), fall = std::max(-displacement.y, 0.f);
    const Sweep up = Cast(start, axis::up * ((climbs ? stepOffset : 0) + rise));
    if (up.hit) blocked |= above;
    const float stepped = std::max(0.f, up.reached.y - start.y - rise);
    Vec3 over = Slide(up.reached, across, blocked);
    Sweep down = Cast(over, axis::down * (stepped + fall));
    if (stepped > 0 && MeetsLedge(down, start, across)) {
        // The round foot came down on the edge of a step ahead, which a short move does: carry on over the edge
        // until the foot stands on it, or a character stopped against a step would never climb it.
        over = Slide(over, Normalized(across) * OverhangToStand(down), blocked);
        down = Cast(over, axis::down * (stepped + fall));
    }
    const bool tooHigh = down.hit && down.point.y > Foot(start) + stepOffset + skinWidth;
    if (stepped > 0 && down.hit && (tooHigh || !StandsOn(down, down.reached))) {
        // Stepped onto ground too steep to stand on: take the move again without the step.
        blocked = up.hit ? above : free;
        down = Cast(Slide(start + axis::up * (up.reached.y - start.y - stepped), across, blocked), axis::down * fall);
    }
    if (down.hit) blocked |= StandsOn(down, down.reached) ? below : sides;
    const Vec3 end = down.reached;
    NotePassedTriggers(start, end);
    Self().SetPosition(end);
    const float seconds = Time::Delta();
    velocity = seconds > 0 ? (end - start) / seconds : Vec3{};
    FindGround(end);
    return blocked;
}

void CapsuleMover::Resize(float newHeight, Vec3 newCenter) {
    if (Height() == newHeight && Center() == newCenter) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    const bool placed = IsInWorld();
    const Vec3 at = Self().Position();
    const float footBefore = placed ? Foot(at) : 0;
    SetHeight(newHeight);
    SetCenter(newCenter);
    if (!placed) return;
    world.Sync();
    const float lowered = footBefore - Foot(at);
    if (lowered < shortestMove) return;
    // The new shape with its foot where the old one's was, swept down to where it now reaches.
    const Sweep down = Cast(at + axis::up * lowered, axis::down * lowered, false);
    if (!down.hit) return;
    Self().SetPosition(down.reached);
    FindGround(down.reached);
}

void CapsuleMover::NotePassedTriggers(Vec3 from, Vec3 to) {
    detail::QueryFilter filter{Physics::CollisionMask(Self().Layer())};
    filter.onlyTriggers = true;
    filter.skip = PhysicsWorld::ObjectOf(*this);
    const btConvexShape& shape = PhysicsWorld::ConvexOf(*this);
    for (const RaycastHit& passed : detail::CastShape(shape, PhysicsWorld::ShapePose(*this, from),
                                                      PhysicsWorld::ShapePose(*this, to), filter, false)) {
        PhysicsWorld::Get().Contacts().NotePassed(*passed.collider, *this, passed.point);
    }
}

CapsuleMover::Sweep CapsuleMover::Cast(Vec3 from, Vec3 motion, bool touches) const {
    const float distance = Length(motion);
    if (distance < shortestMove) return {from};
    detail::QueryFilter filter{Physics::CollisionMask(Self().Layer())};
    filter.skip = PhysicsWorld::ObjectOf(*this);
    filter.headOn = intoSurface;
    const btConvexShape& shape = PhysicsWorld::ConvexOf(*this);
    const Vec3 direction = motion / distance;
    // The sweep reaches a skin further, so that what lies within the skin is met too.
    const auto hits =
        detail::CastShape(shape, PhysicsWorld::ShapePose(*this, from),
                          PhysicsWorld::ShapePose(*this, from + direction * (distance + skinWidth)), filter, true);
    if (hits.empty()) return {from + motion};
    const RaycastHit& hit = hits.front();
    if (touches) {
        const Rigidbody* body = hit.body.Get();
        const Vec3 otherVelocity = body ? body->VelocityAt(hit.point) : Vec3{};
        PhysicsWorld::Get().Contacts().NoteTouch(
            {const_cast<CapsuleMover*>(this), hit.collider.Get(), hit.point, hit.normal, otherVelocity - velocity});
    }
    const float open = std::min(distance, std::max(0.f, hit.distance - skinWidth));
    return {from + direction * open, true, hit.normal, hit.collider, hit.point, hit.distance};
}

Vec3 CapsuleMover::Slide(Vec3 from, Vec3 motion, uint8_t& blocked) {
    Vec3 at = from;
    const Vec3 wanted = motion;
    for (int turn = 0; turn < slideTurns && Length(motion) > shortestMove; ++turn) {
        const Sweep sweep = Cast(at, motion);
        const Vec3 gone = sweep.reached - at;
        at = sweep.reached;
        if (!sweep.hit) break;
        blocked |= Walkable(sweep.normal) ? below : sides;
        // A wall is no ramp: it turns the move aside, never upwards.
        const Vec3 wall = Normalized(Flat(sweep.normal));
        const Vec3 plane = Walkable(sweep.normal) || wall == Vec3{} ? sweep.normal : wall;
        motion = ProjectOnPlane(motion - gone, plane);
        // Never slide back against the way that was asked for.
        if (Dot(motion, wanted) <= 0) break;
    }
    return at;
}

void CapsuleMover::FindGround(Vec3 at) {
    Sweep below = Cast(at, axis::down * groundReach, false);
    // Against a kerb the round foot meets the kerb's edge, too high on it to stand on, before the street it rests on:
    // what lies right under the foot is its ground then.
    if (below.hit && !StandsOn(below, at)) below = UnderFoot(at).value_or(below);
    grounded = StandsOn(below, at);
    groundNormal = grounded ? SurfaceNormal(below) : axis::up;
    ground = grounded ? below.collider : nullptr;
    if (ground) groundPose = ground->Self().WorldPose();
}

std::optional<CapsuleMover::Sweep> CapsuleMover::UnderFoot(Vec3 at) const {
    detail::QueryFilter filter{Physics::CollisionMask(Self().Layer())};
    filter.skip = PhysicsWorld::ObjectOf(*this);
    const Vec3 foot{Middle(at).x, Foot(at), Middle(at).z};
    const Vec3 from = foot + axis::up * skinWidth, to = foot + axis::down * (groundReach + skinWidth);
    const auto hits = detail::CastRay(ToBullet(from), ToBullet(to), filter, true);
    if (hits.empty()) return std::nullopt;
    const RaycastHit& hit = hits.front();
    return Sweep{at, true, hit.normal, hit.collider, hit.point, hit.distance - skinWidth};
}

Vec3 CapsuleMover::Middle(Vec3 at) const { return FromBullet(PhysicsWorld::ShapePose(*this, at).getOrigin()); }

float CapsuleMover::Foot(Vec3 at) const { return Middle(at).y - Height() * Self().WorldScale().y / 2; }

float CapsuleMover::FootReach() const {
    // The highest that ground within the slope limit can touch the round foot.
    return Radius() * Self().WorldScale().x * (1 - Cos(slopeLimit)) + skinWidth;
}

bool CapsuleMover::StandsOn(const Sweep& sweep, Vec3 at) const {
    return WalkableHit(sweep) && sweep.point.y <= Foot(at) + FootReach();
}

bool CapsuleMover::MeetsLedge(const Sweep& sweep, Vec3 start, Vec3 across) const {
    if (!WalkableHit(sweep) || StandsOn(sweep, sweep.reached)) return false;
    const float rise = sweep.point.y - Foot(start);
    return rise > skinWidth && rise <= stepOffset + skinWidth &&
           Dot(Flat(sweep.point - Middle(sweep.reached)), across) > 0;
}

float CapsuleMover::OverhangToStand(const Sweep& sweep) const {
    constexpr float margin = 0.01f;  // m past the least, so that the foot is surely on
    const float radius = Radius() * Self().WorldScale().x;
    const float centreAbove = radius - FootReach();
    // How far from the axis an edge may touch the round foot and still be stood on.
    const float standable = std::sqrt(std::max(0.f, radius * radius - centreAbove * centreAbove));
    return std::max(0.f, Length(Flat(sweep.point - Middle(sweep.reached))) - standable) + margin;
}

Vec3 CapsuleMover::SurfaceNormal(const Sweep& sweep) const {
    // A short ray just inside the edge, from above, finds the face there.
    constexpr float probe = 0.05f;  // m
    const Vec3 inwards = Normalized(Flat(-sweep.normal)) * (probe / 5);
    const Vec3 from = sweep.point + inwards + axis::up * probe;
    detail::QueryFilter filter{LayerBit(sweep.collider->Self().Layer())};
    filter.skip = PhysicsWorld::ObjectOf(*this);
    for (const RaycastHit& face :
         detail::CastRay(ToBullet(from), ToBullet(from + axis::down * (2 * probe)), filter, true)) {
        if (face.collider == sweep.collider) return face.normal;
    }
    return sweep.normal;
}

Vec3 CapsuleMover::Carried() {
    if (!grounded || !ground || !ground->IsInWorld()) return {};
    const Pose now = ground->Self().WorldPose();
    const Vec3 at = Self().Position();
    const Vec3 carried = now.ToWorld(groundPose.ToLocal(at)) - at;
    const float turned = DeltaAngle(EulerAngles(groundPose.rotation).y, EulerAngles(now.rotation).y);
    if (std::abs(turned) > 0) Self().SetRotation(YawRotation(turned) * Self().Rotation());
    groundPose = now;
    return carried;
}

float CapsuleMover::GroundDistance(float within) const {
    // A size or centre changed since the latest move must reach the world first.
    PhysicsWorld::Get().Sync();
    if (!IsInWorld() || !(within > 0)) return std::numeric_limits<float>::infinity();
    const Sweep below = Cast(Self().Position(), axis::down * within, false);
    return below.hit ? below.distance : std::numeric_limits<float>::infinity();
}

}  // namespace kestrun

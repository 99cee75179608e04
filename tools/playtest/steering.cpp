#include "playtest/steering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "content/templates/people.h"
#include "engine/core/engine.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"
#include "game/vehicles/drive_abilities.h"
#include "playtest/fingers.h"
#include "playtest/hero.h"
#include "playtest/road_route.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/view_turning.h"
#include "playtest/world.h"

namespace playtest {

using namespace kestrun;

namespace {

constexpr float arrival = 1.5f;        // m beyond an object's bounds, or from a marker, that counts as there
constexpr float abreast = 4;           // m from a place that a vehicle which has driven past it counts as there
constexpr float atDoor = 0.8f;         // m from a vehicle's door at which the hero on foot stands by it
constexpr float cornerPassed = 0.6f;   // m from a path's corner at which the next is steered for
constexpr double replanEvery = 1;      // s between fresh paths, so that a shove off the path is mended
constexpr double stuckAfter = 1.5;     // s of little progress, after which the hero jumps as a player would
constexpr float stuckDistance = 0.5f;  // m that counts as little progress in that time
constexpr float fullSteer = 35;        // degrees off the way at which a vehicle steers fully
constexpr float cruiseSpeed = 20;      // m/s that a vehicle keeps to on a straight way
constexpr float turnSpeed = 8;         // m/s into a turn
constexpr float turnAngle = 25;        // degrees off the way at which it slows for a turn
constexpr float brakeMargin = 3;       // m/s over the wanted speed before the stick pulls back
constexpr float lookAhead = 18;        // m ahead of a vehicle that its driver watches for what is in the way
constexpr float keepBack = 9;          // m from what is ahead at which it stops gaining on it
constexpr float sameWay = 0.7f;        // of the cosine between two headings that go the same way
constexpr double queueFor = 10;        // s that it waits behind a car that stands in its way before going round it
constexpr float personWatch = 35;      // m ahead within which it watches for someone on foot in its path
constexpr float personGap = 5;         // m short of him at which it stands
constexpr float personBrake = 5;       // m/s² that it slows at for him
constexpr float sideWatch = 1;         // m to each side of a vehicle's middle that its driver watches ahead of
constexpr float watchHeight = 0.6f;    // m above the road that it watches at, below the roofs of cars and bikes
constexpr float edgeAngle = 15;        // degrees off the way at which it edges round what stands in one side of it
constexpr float leadDistance = 9;      // m along the road ahead at most that a driver steers for
constexpr float leadTime = 0.6f;       // s ahead at its speed that it steers for, so that it keeps to a tight bend
constexpr float leadLeast = 4.5f;      // m ahead at least
constexpr float bendWatch = 30;        // m along the road ahead within which a driver slows for a bend
constexpr float offRoad = 25;          // m from the goal within which a driver leaves the road for it
constexpr float rejoinRoad = 40;       // m from the goal beyond which a driver who left the road takes it again
constexpr float backUpAngle = 120;     // degrees off the heading beyond which a near goal is backed up to
constexpr double reverseFor = 1.2;     // s that a stuck vehicle backs off for
constexpr double passFor = 2;          // s after backing off that it drives past what held it up
constexpr float passAngle = 30;        // degrees to the side of the way that it passes at
constexpr float sameHold = 4;          // m from where it was last held up within which it is held up there again
constexpr int sideTries = 4;           // times in a row that it is held up at one place before it tries the other side
constexpr float passLean = 5;          // degrees off the way past which it passes on the side it turns to
constexpr float padClearance = 3.2f;   // m from a mission start pad's middle that a walk elsewhere keeps
constexpr float padMargin = 0.5f;      // m further out that it goes round one
constexpr double sidestepFor = 1;      // s that a stuck hero on foot walks aside, past what stands in his way
constexpr double reaimEvery = 0.5;     // s between turns of the view in the air
constexpr float aimTolerance = 0.4f;   // degrees
constexpr int aimSteps = 2;         // steps aside, each the other way and longer, past what stands in the way of a shot
constexpr double aimStep = 0.6;     // s of the first
constexpr float aimRange = 1000;    // m that the cross-hair's ray reaches
constexpr float sideStep = 3;       // m to the side of a stopped vehicle that the hero steps to, out of its way
constexpr float pathHalf = 1.5f;    // m to each side of a vehicle's middle that its path covers
constexpr float meetWatch = 40;     // m from his spot within which the hero sees what he hails coming
constexpr float meetAhead = 12;     // m ahead of it at least, that he may step into its path in time
constexpr float meetClose = 4;      // m ahead of it at least, when its path runs through his spot
constexpr float meetReach = 6;      // m off its path at most, that he steps across
constexpr float onSpot = 0.3f;      // m from where he means to stand that counts as there
constexpr float letBy = 8;          // m from his spot that a vehicle let by has gone before he steps back
constexpr float restSlack = 0.05f;  // m that a vehicle standing for the hero may sway
constexpr double restFor = 0.5;     // s within that of one spot after which it counts as standing

/// The nearest of that name that still lives, as a player makes for a guard who stands rather than one who fell.
Ref<Object> NeedLiving(const std::string& name) {
    const Ref<Object> object = FindLiving(name);
    if (!object) throw Failure("there is no " + name);
    return object;
}

/// Where the hero gets into the vehicle from: the door nearest `at`; none for what is not a vehicle.
std::optional<Vec3> DoorOf(const Object& vehicle, Vec3 at) {
    std::optional<Vec3> door;
    for (const Object* child : vehicle.Children()) {
        if (child->Name() != game::DriveAbility::startMarker) continue;
        if (!door || FlatDistance(child->Position(), at) < FlatDistance(*door, at)) door = child->Position();
    }
    return door;
}

/// The stick that pushes the hero along a level direction, given the view's heading.
Vec2 StickFor(Vec3 direction) {
    const Vec3 local = Inverse(YawRotation(ViewAngles().x)) * Normalized(Flat(direction));
    return Normalized(Vec2{local.x, local.z});
}

/// Two corners that take a straight stretch of the way, running along `along`, round a start pad on the side `side`;
/// none where the walkable mesh does not reach round that way.
std::optional<std::array<Vec3, 2>> RoundPad(const NavMesh& mesh, Vec3 from, Vec3 to, Vec3 pad, Vec3 along, Vec3 side) {
    const float reach = padClearance + padMargin;
    std::array<Vec3, 2> round;
    Vec3 last = from;
    for (size_t i = 0; i < round.size(); ++i) {
        const Vec3 wanted = Flat(pad) + axis::up * from.y + (side + along * (i ? 1.f : -1.f)) * reach;
        const std::optional<Vec3> point = mesh.NearestPoint(wanted);
        if (!point || FlatDistance(*point, wanted) > padMargin) return std::nullopt;
        const std::optional<NavRayHit> walk = mesh.Raycast(last, *point);
        if (!walk || walk->hit) return std::nullopt;
        last = round[i] = *point;
    }
    const std::optional<NavRayHit> walk = mesh.Raycast(last, to);
    if (!walk || walk->hit) return std::nullopt;
    return round;
}

/// Takes the way round the mission start pads that it crosses, as a player steps onto one only to start its mission:
/// all but one that it ends on and one that it starts from.
void KeepOffPads(const NavMesh& mesh, std::vector<Vec3>& way) {
    if (way.size() < 2) return;
    for (const Ref<Object>& diamond : FindAll("Diamond")) {
        const Vec3 pad = diamond->Position();
        if (FlatDistance(pad, way.front()) < padClearance || FlatDistance(pad, way.back()) < padClearance) continue;
        for (size_t i = 0; i + 1 < way.size(); ++i) {
            const Vec3 stretch = Flat(way[i + 1] - way[i]);
            const float length = Length(stretch);
            if (length <= 0) continue;
            const Vec3 along = stretch / length;
            const Vec3 nearest = Flat(way[i]) + along * Clamp(Dot(Flat(pad - way[i]), along), 0, length);
            const Vec3 off = nearest - Flat(pad);
            if (Length(off) >= padClearance) continue;
            const Vec3 side = Length(off) > 0 ? Normalized(off) : Vec3{along.z, 0, -along.x};
            auto round = RoundPad(mesh, way[i], way[i + 1], pad, along, side);
            if (!round) round = RoundPad(mesh, way[i], way[i + 1], pad, along, -side);
            if (!round) continue;
            way.insert(way.begin() + static_cast<std::ptrdiff_t>(i) + 1, round->begin(), round->end());
            break;
        }
    }
}

/// Follows paths on the walkable mesh, asked for afresh now and then.
class PathFollower {
public:
    Vec2 Stick(Session& session, Vec3 from, Vec3 to) {
        if (corners.empty() || session.Now() >= nextPlan) Plan(session, from, to);
        while (corners.size() > 1 && FlatDistance(corners.front(), from) < cornerPassed) corners.erase(corners.begin());
        return StickFor((corners.empty() ? to : corners.front()) - from);
    }

private:
    void Plan(Session& session, Vec3 from, Vec3 to) {
        nextPlan = session.Now() + replanEvery;
        const NavigationSystem* navigation = Engine::Find<NavigationSystem>();
        const NavMesh* mesh = navigation ? navigation->Mesh() : nullptr;
        if (!mesh) throw Failure("there is no walkable mesh to find a way on");
        const NavPath path = mesh->FindPath(from, to);
        if (path.status == PathStatus::Failed) throw Failure("there is no way there from where the hero stands");
        std::vector<Vec3> way = path.corners;
        KeepOffPads(*mesh, way);
        corners.assign(way.begin() + 1, way.end());
    }

    std::vector<Vec3> corners;
    double nextPlan = 0;
};

/// The car, bike or tank, driven or not, that the part belongs to; none for what is not a vehicle.
Ref<Object> VehicleOf(Ref<Object> part) {
    for (; part; part = part->Parent()) {
        if (part->HasTag(game::tag::trafficCar)) return part;
    }
    return {};
}

/// What the driver sees along a ray ahead: m to the nearest thing, whether that is a vehicle, and whether a vehicle
/// that heads its way, which it may queue behind.
struct Seen {
    float clear;
    bool vehicle = false;
    bool ahead = false;
};

/// What lies nearest the driven vehicle along a level direction, out to `reach`, leaving out what it is driven at:
/// from its left side, its middle and its right side, for a car parked half in the lane is run into all the same.
std::array<Seen, 3> ClearRays(const Object& vehicle, const Object& target, Vec3 direction, float reach) {
    const Vec3 way = Normalized(Flat(direction)), right = Vec3{way.z, 0, -way.x};
    const float lift = HeightAboveGround(vehicle);
    const Vec3 middle = vehicle.Position() + axis::up * ((std::isfinite(lift) ? -lift : 0) + watchHeight);
    std::array<Seen, 3> seen{Seen{reach}, Seen{reach}, Seen{reach}};
    for (size_t ray = 0; ray < seen.size(); ++ray) {
        const Vec3 from = middle + right * (float(ray) - 1) * sideWatch;
        for (const RaycastHit& hit : RaycastAll(from, way, reach)) {
            if (hit.object->IsWithin(vehicle) || hit.object->IsWithin(target)) continue;
            const Ref<Object> other = VehicleOf(hit.object);
            seen[ray] = {hit.distance, bool(other), other && Dot(Flat(other->Forward()), way) > sameWay};
            break;
        }
    }
    return seen;
}

/// m ahead of the vehicle's middle to the nearest person on foot in its path, out to `reach`, leaving out what it is
/// driven at: one who stands or walks between the rays ahead is run down all the same.
float PersonAhead(const Object& vehicle, const Object& target, Vec3 direction, float reach) {
    const Vec3 way = Normalized(Flat(direction)), right = Vec3{way.z, 0, -way.x};
    float nearest = personWatch;
    for (const Ref<Collider>& collider :
         OverlapSphere(vehicle.Position(), personWatch, LayerBit(content::templates::peopleLayer))) {
        if (collider->Self().IsWithin(target)) continue;
        const Vec3 offset = Flat(collider->Self().Position() - vehicle.Position());
        const float along = Dot(offset, way);
        if (along > 0 && along < reach && std::abs(Dot(offset, right)) < pathHalf) nearest = std::min(nearest, along);
    }
    return nearest;
}

float Nearest(const std::array<Seen, 3>& seen) { return std::ranges::min(seen, {}, &Seen::clear).clear; }

float ClearAlong(const Object& vehicle, const Object& target, Vec3 direction, float reach) {
    return Nearest(ClearRays(vehicle, target, direction, reach));
}

/// The shapes of the object that stand in the world and stop what runs into them.
std::vector<Ref<Collider>> SolidShapes(Object& object) {
    std::vector<Ref<Collider>> solid;
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        if (!collider->IsTrigger() && collider->IsInWorld()) solid.push_back(collider);
    }
    return solid;
}

/// Whether one of the vehicle's shapes has come up against one of these, into the box around it and no nearer than
/// that: with room to spare it would count a hit the vehicle stops short of.
bool Touches(const Object& vehicle, const std::vector<Ref<Collider>>& shapes) {
    for (const Ref<Collider>& shape : shapes) {
        const Bounds box = shape->WorldBounds();
        if (box.IsEmpty()) continue;
        for (const Ref<Collider>& near : OverlapBox(box.Center(), box.Size() / 2.f)) {
            if (near->Self().IsWithin(vehicle)) return true;
        }
    }
    return false;
}

/// The first thing that the cross-hair's ray meets past the hero; none when it meets nothing.
Ref<Object> OnCrossHair() {
    const Ref<Camera> camera = Camera::Main();
    const auto& hub = game::GameplayController::Instance;
    const Vec2 point = hub && hub->crossHair ? hub->crossHair->ScreenCenter() : Screen::Size() / 2.f;
    const Ray ray = camera->ScreenToRay(point);
    const Ref<Object> body = HeroBody();
    for (const RaycastHit& hit : RaycastAll(ray.origin, ray.direction, aimRange)) {
        if (body && hit.object->IsWithin(*body)) continue;
        return hit.object;
    }
    return {};
}

/// The view angles that put the cross-hair on a point, for the cross-hair may lie off the middle.
Vec2 AimAt(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    const auto& hub = game::GameplayController::Instance;
    const Vec2 mark = hub && hub->crossHair ? hub->crossHair->ScreenCenter() : Screen::Size() / 2.f;
    const Vec2 offset = AnglesOf(camera->ScreenToRay(mark).direction) - ViewAngles();
    return AnglesOf(point - camera->Self().Position()) - offset;
}

/// The point on the ground beneath the body, where a way is planned from: mid-jump the hero is out of reach of the
/// walkable mesh below him.
Vec3 FeetOnGround(const Object& body) {
    const float height = HeightAboveGround(body);
    return std::isfinite(height) ? body.Position() - axis::up * height : body.Position();
}

Vec3 MiddleOf(Object& object) {
    const Bounds bounds = BoundsOf(object);
    return bounds.IsEmpty() ? object.Position() : bounds.Center();
}

}  // namespace

void Go(Session& session, const std::string& name, double seconds) {
    const Ref<Object> target = NeedLiving(name);
    const Bounds bounds = BoundsOf(*target);
    const float reach = (bounds.IsEmpty() ? 0 : Length(Flat(bounds.Size())) / 2) + arrival;
    const double end = session.Now() + seconds;
    // A vehicle is driven at something solid until it runs into it, or until that breaks and its shapes leave the
    // world; passing beside it is not hitting it. Places and markers are reached by distance.
    const bool solid = !SolidShapes(*target).empty();
    PathFollower path;
    RoadRoute road;
    bool routed = false;
    Vec3 progressFrom{};
    double progressSince = session.Now(), lastAim = -reaimEvery, reverseUntil = 0, passUntil = 0;
    // The side it goes past on, right positive: the way it means to turn when that is well off, or else the other
    // side from the time before.
    float passSide = 1, lastOff = 0;
    // Where it was last held up, and how many times in a row there.
    Vec3 heldAt{1e9f, 0, 1e9f};
    int tries = 0;
    bool backingUp = false, turnsRound = false, leftRoad = false;
    double queuedSince = -1;  // since when it has stood behind a car in its way; negative while it has not
    while (target && target->IsActiveInScene()) {
        const Ref<Object> body = HeroBody();
        if (!body) throw Failure("there is no hero");
        const std::string mode = HeroMode();
        const bool driving = mode == "car" || mode == "tank" || mode == "bike";
        const Vec3 at = body->Position(), middle = bounds.IsEmpty() ? target->Position() : bounds.Center();
        // On foot a vehicle is walked up to by its door, where the action button takes that one and not another
        // that stands by.
        const std::optional<Vec3> door = mode == "foot" ? DoorOf(*target, at) : std::nullopt;
        const Vec3 goal = door ? *door : middle;
        const float distance = FlatDistance(at, goal);
        // Beside the vehicle the last steps to its door go straight, for the walkable mesh need not reach where the
        // vehicle stands, on a roof or a pad.
        const bool besideVehicle = door && FlatDistance(at, middle) <= reach;
        if (driving && solid) {
            const std::vector<Ref<Collider>> shapes = SolidShapes(*target);
            if (shapes.empty() || Touches(*body, shapes)) break;
        } else if (distance <= (door ? atDoor : reach)) {
            break;
        } else if (driving && distance <= abreast && Dot(Flat(goal - at), body->Forward()) < 0) {
            // Driven past it a lane to the side, round what stood on it, as through a wide gate.
            break;
        }
        if (session.Now() >= end) {
            HoldStick(session, {});
            throw Failure(fmt::format("{} is still {:.1f} m away after {:g} s", name, distance, seconds));
        }
        if (Distance(at, progressFrom) > stuckDistance) {
            progressFrom = at;
            progressSince = session.Now();
        } else if (driving && session.Now() - progressSince > stuckAfter &&
                   (queuedSince < 0 || session.Now() - queuedSince > queueFor)) {
            // Against a wall, or waiting on someone who waits on it: back off with the nose swinging out, then go
            // past to one side, as a driver would. The time to get going again counts from the end of the reverse,
            // so that a car boxed in behind is given its full try ahead. Held up again where it was before, it keeps
            // to the side it went past on, which takes it a little further round each time, and at length tries the
            // other.
            tries = FlatDistance(at, heldAt) < sameHold ? tries + 1 : 0;
            heldAt = at;
            if (tries == 0) {
                passSide = std::abs(lastOff) > passLean ? (lastOff > 0 ? 1.f : -1.f) : -passSide;
            } else if (tries % sideTries == 0) {
                passSide = -passSide;
            }
            // Held up backing to a goal behind, it turns round forwards instead, and backs up to it no more.
            reverseUntil = session.Now() + (backingUp ? 0 : reverseFor);
            turnsRound = turnsRound || backingUp;
            backingUp = false;
            passUntil = reverseUntil + passFor;
            progressSince = reverseUntil;
        } else if (session.Now() - progressSince > stuckAfter && FindWidget("Jump") &&
                   ui::Interface::Get().WhyNotTappable(FindWidget("Jump")->Self()).empty()) {
            // Up over a kerb, and aside round a parked car that the walkable mesh does not know of; the other side
            // next time.
            progressSince = session.Now();
            Tap(session, "Jump");
            passSide = -passSide;
            passUntil = session.Now() + sidestepFor;
        }
        if (mode == "foot") {
            const Vec3 way = Flat(goal - at);
            HoldStick(session, session.Now() < passUntil ? StickFor(Vec3{way.z, 0, -way.x} * passSide + way * 0.3f)
                               : besideVehicle           ? StickFor(goal - at)
                                                         : path.Stick(session, FeetOnGround(*body), goal));
        } else if (driving) {
            // Along the lanes, and off them only for the last stretch.
            if (!routed) {
                routed = true;
                road = RoadRoute::Find(at, body->Forward(), goal);
            }
            // A near goal behind is backed up to, for turning round on a street runs into what lines it.
            const float offBack = DeltaAngle(body->Yaw() + 180, YawOf(goal - at));
            if (distance < offRoad && std::abs(offBack) < 180 - backUpAngle && !turnsRound) backingUp = true;
            if (distance >= offRoad || std::abs(offBack) > 90) backingUp = false;
            // Near the goal it leaves the road once nothing stands between, as a tree on the pavement would, or to
            // back up to it; and it keeps off the road while it turns round for it, unless that takes it well away.
            if (distance >= rejoinRoad) leftRoad = false;
            if (distance < offRoad && !leftRoad) {
                leftRoad = backingUp || turnsRound || ClearAlong(*body, *target, goal - at, distance) >= distance;
            }
            const bool onRoad = !road.IsEmpty() && !leftRoad && !road.Finished(at);
            const float speed = static_cast<float>(HeroProbe("speed").value_or(0));
            const Vec3 corner = onRoad ? road.Lead(at, Clamp(speed * leadTime, leadLeast, leadDistance)) : goal;
            const bool passing = session.Now() >= reverseUntil && session.Now() < passUntil;
            // A vehicle in one side of the way only, such as a car parked half in the lane, is edged round on the other
            // side, slowly, rather than waited behind; never with someone or something else on that side.
            const std::array<Seen, 3> rays = ClearRays(*body, *target, body->Forward(), lookAhead);
            const auto open = [&](const Seen& side) { return side.clear >= lookAhead; };
            const bool edging =
                !passing && open(rays[1]) && ((rays[0].vehicle && open(rays[2])) || (rays[2].vehicle && open(rays[0])));
            const float edge = edging ? (rays[0].vehicle ? edgeAngle : -edgeAngle) : 0;
            const float off = DeltaAngle(body->Yaw(), YawOf(corner - at) + (passing ? passSide * passAngle : 0) + edge);
            lastOff = off;
            const float steer = Clamp(off / fullSteer, -1.f, 1.f);
            const float clear = edging ? lookAhead : Nearest(rays);
            // Slowed for a bend while still on the straight before it, for taken at cruise speed it runs wide onto the
            // pavement; slowed near a place it is to stop at, though not near what it is to run into; and slowed while
            // it edges round a car.
            const bool bendAhead = onRoad && std::abs(DeltaAngle(YawOf(corner - at),
                                                                 YawOf(road.Lead(at, bendWatch) - corner))) > turnAngle;
            const bool arriving = distance < offRoad && !solid;
            float wanted = std::abs(off) > turnAngle || bendAhead || arriving || edging ? turnSpeed : cruiseSpeed;
            // Behind slower traffic it hangs back rather than running into it, and waits a while in a queue behind a
            // car that stands, though not for one that waits for it; and it stops short of someone on foot in its way,
            // going past what held it up as well, though not of one who stands by what it is driven at.
            if (clear < lookAhead && !passing) wanted = std::min(wanted, std::max(0.f, clear - keepBack));
            const bool queued = !passing && rays[1].ahead && rays[1].clear < lookAhead;
            if (!queued) queuedSince = -1;
            if (queued && queuedSince < 0) queuedSince = session.Now();
            const float person =
                PersonAhead(*body, *target, body->Forward(), solid ? distance - personGap : personWatch);
            wanted = std::min(wanted, std::sqrt(2 * personBrake * std::max(0.f, person - personGap)));
            const float throttle = speed < wanted ? 1.f : speed > wanted + brakeMargin ? -0.6f : 0.f;
            if (backingUp && session.Now() >= passUntil) {
                // Going backwards the steering turns the tail the other way.
                HoldStick(session, {Clamp(-offBack / fullSteer, -1.f, 1.f), speed < turnSpeed ? -1.f : 0.f});
            } else if (session.Now() < reverseUntil) {
                HoldStick(session, {-passSide, -1});
            } else {
                HoldStick(session, {steer, throttle});
            }
        } else {
            // Swimming and flying go straight: in the air the stick flies where the view points.
            if (mode != "water" && session.Now() - lastAim >= reaimEvery) {
                lastAim = session.Now();
                TurnView(
                    session, [&] { return AnglesOf(goal - Camera::Main()->Self().Position()); }, 2);
            }
            HoldStick(session, mode == "water" ? StickFor(goal - at) : Vec2{0, 1});
        }
    }
    HoldStick(session, {});
}

namespace {

/// Where the hero, standing at `spot`, steps into the path of a `name` coming along a near lane, and what it is; the
/// one he went for is kept until it has passed that point or turned off.
struct Meeting {
    Ref<Object> vehicle;
    Vec3 point{};
};

/// How far ahead of `vehicle`, along its heading, `point` lies, and how far off its path.
std::pair<float, float> OnPath(const Object& vehicle, Vec3 point) {
    const Vec3 ahead = Normalized(Flat(vehicle.Forward()));
    const Vec3 offset = Flat(point - vehicle.Position());
    const float along = Dot(offset, ahead);
    return {along, Length(offset - ahead * along)};
}

/// The spot itself when the vehicle's path runs through it, else the nearest point of its path.
Vec3 MeetingPoint(const Object& vehicle, Vec3 spot) {
    const auto [along, off] = OnPath(vehicle, spot);
    if (off < pathHalf) return spot;
    return Flat(vehicle.Position()) + Normalized(Flat(vehicle.Forward())) * along + axis::up * spot.y;
}

void Meet(Meeting& meeting, const std::string& name, Vec3 spot) {
    if (meeting.vehicle && meeting.vehicle->IsActiveInScene()) {
        const auto [along, off] = OnPath(*meeting.vehicle, meeting.point);
        // Followed through its turn while it is still far enough off, held once it is near.
        if (along > 0 && off < meetReach) {
            if (OnPath(*meeting.vehicle, spot).first >= meetClose) meeting.point = MeetingPoint(*meeting.vehicle, spot);
            return;
        }
    }
    meeting = {};
    float best = meetWatch;
    for (const Ref<Object>& vehicle : FindAll(name)) {
        const auto [along, off] = OnPath(*vehicle, spot);
        const float distance = FlatDistance(vehicle->Position(), spot);
        if (along < (off < pathHalf ? meetClose : meetAhead) || off > meetReach || distance >= best) continue;
        best = distance;
        meeting = {vehicle, MeetingPoint(*vehicle, spot)};
    }
}

}  // namespace

void Hail(Session& session, const std::string& name, double seconds) {
    const Ref<Object> hero = HeroBody();
    if (!hero || HeroMode() != "foot") throw Failure("the hero hails a vehicle on foot");
    const Vec3 spot = hero->Position();
    const double end = session.Now() + seconds;
    // What stopped for him and is let by, and where he stands aside from it; the one he is to stop, if it is coming;
    // and the nearest vehicle, where it has stood since when.
    Ref<Object> letting, candidate;
    Meeting meeting;
    Vec3 aside{}, candidateWas{};
    double candidateSince = 0;
    while (session.Now() < end) {
        const Ref<Object> body = HeroBody();
        if (!body || HeroMode() != "foot") throw Failure("the hero left his feet while hailing " + name);
        const Vec3 at = body->Position();
        // Out of the way of what he lets by until it has gone; into the path of the one he wants as it comes; else
        // back to where he stood.
        if (letting && (!letting->IsActiveInScene() || FlatDistance(letting->Position(), at) > letBy)) letting = {};
        Meet(meeting, name, spot);
        const Vec3 post = letting ? aside : meeting.vehicle ? meeting.point : spot;
        const bool walking = FlatDistance(at, post) > onSpot;
        HoldStick(session, walking ? StickFor(post - at) : Vec2{});
        if (letting) continue;
        const Ref<ui::PointerTarget> action = FindWidget("Action");
        const Ref<Object> stopped = FindObject(std::string("tag:") + game::tag::trafficCar);
        // Still coming up, it may yet stop elsewhere than where it is now.
        if (stopped != candidate || (stopped && FlatDistance(stopped->Position(), candidateWas) > restSlack)) {
            candidate = stopped;
            candidateWas = stopped ? stopped->Position() : Vec3{};
            candidateSince = session.Now();
        }
        const bool standing = stopped && session.Now() - candidateSince >= restFor;
        if (action && standing && ui::Interface::Get().WhyNotTappable(action->Self()).empty()) {
            // The action button takes the nearest: one of another kind that stopped for him is let by, once he
            // stands where he meant to, the hero stepping to its kerb. One that waits for something else beside
            // him is no matter.
            if (stopped->Name() == name) return HoldStick(session, {});
            const auto [along, off] = OnPath(*stopped, at);
            if (walking || along < 0 || off > pathHalf) continue;
            letting = stopped;
            aside = post + Flat(stopped->Right()) * sideStep;
        }
    }
    throw Failure(fmt::format("no {} stopped for the hero in {:g} s", name, seconds));
}

void Aim(Session& session, const std::string& name) {
    const Ref<Object> target = NeedLiving(name);
    const bool solid = !BoundsOf(*target).IsEmpty();
    // Its middle, and then lower down, for someone may stand between the hero and a vehicle's middle. Either is
    // where it is at each drag, so that the view follows someone on the move. With something in the way of both,
    // the hero on foot steps to one side, and then the other, and looks again.
    Vec3 point = MiddleOf(*target);
    std::string inTheWay;
    for (int look = 0; look <= aimSteps; ++look) {
        if (look > 0) {
            if (HeroMode() != "foot") break;
            HoldStick(session, {look % 2 ? 1.f : -1.f, 0});
            session.Wait(aimStep * look);
            HoldStick(session, {});
        }
        for (const float lower : {0.f, 0.25f}) {
            const bool turned = TurnView(
                session,
                [&] {
                    if (target) point = MiddleOf(*target) - axis::up * BoundsOf(*target).Size().y * lower;
                    return AimAt(point);
                },
                aimTolerance);
            if (!target) throw Failure(name + " went away while the view turned to it");
            if (!solid && turned) return;
            if (!solid) {
                throw Failure(fmt::format("the view turns no nearer to {} than {:.1f}°", name,
                                          Length(AimAt(point) - ViewAngles())));
            }
            const Ref<Object> first = OnCrossHair();
            if (first && first->IsWithin(*target)) return;
            inTheWay = first ? first->Name() : "nothing";
        }
    }
    throw Failure(inTheWay + " lies on the cross-hair before " + name);
}

void Pitch(Session& session, float degrees) {
    if (!TurnView(
            session,
            [&] {
                return Vec2{ViewAngles().x, degrees};
            },
            aimTolerance)) {
        throw Failure(fmt::format("the view of {} pitches no further than {:.1f}°", Camera::Main()->Self().Name(),
                                  ViewAngles().y));
    }
}

}  // namespace playtest

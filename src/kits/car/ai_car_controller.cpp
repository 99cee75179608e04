#include "kits/car/ai_car_controller.h"

#include "engine/core/engine.h"
#include "engine/navigation/navigation_system.h"
#include "engine/time/time.h"
#include "kits/car/car_controller.h"

namespace kestrun::car {
namespace {

constexpr float stillSpeed = 1;       // m/s below which a car with its throttle down counts as stuck
constexpr float brakeMargin = 3;      // m/s over the wanted speed at which it brakes rather than coasts
constexpr float slowingShare = 0.8f;  ///< m/s of wanted speed for each m left to the target

const NavMesh* Mesh() { return SystemOf<NavigationSystem>().Mesh(); }

}  // namespace

void AICarController::Created() { controller = Self().Get<CarController>(); }

void AICarController::Disabled() {
    if (controller) controller->input = {};
    path = {};
    stuckFor = reversing = 0;
    forwardsOnly = false;
}

NavPath AICarController::PathTo(Vec3 point) const {
    const NavMesh* mesh = Mesh();
    return mesh ? mesh->FindPath(Self().Position(), point) : NavPath{};
}

bool AICarController::IsOnMesh() const {
    const NavMesh* mesh = Mesh();
    return mesh && mesh->NearestPoint(Self().Position());
}

Vec3 AICarController::Aim(Vec3 from) const {
    for (size_t i = 1; i < path.corners.size(); ++i) {
        if (FlatDistance(path.corners[i], from) > cornerReach) return path.corners[i];
    }
    return target->Position();
}

void AICarController::PhysicsTick() {
    if (!controller || !target || controller->readsControls) return;
    const float seconds = Time::Delta();
    const Vec3 from = Self().Position();
    sincePlan += seconds;
    if (sincePlan >= repathInterval || path.corners.empty()) {
        sincePlan = 0;
        path = PathTo(target->Position());
    }
    DriveInput& input = controller->input;
    const float speed = controller->ForwardSpeed();
    if (reversing > 0) {
        reversing -= seconds;
        // Held up behind, as by a car queued there, it turns round forwards instead of backing into it again.
        if (reversing > reverseTime / 2 || speed < -stillSpeed) {
            input = {.throttle = -1, .steer = reverseSteer};
            return;
        }
        reversing = 0;
        forwardsOnly = true;
    }
    const Vec3 local = Self().DirectionToLocal(Aim(from) - from);
    const float angle = Degrees(std::atan2(local.x, local.z));
    const float left = FlatDistance(target->Position(), from);
    const float turn = Clamp01(std::abs(angle) / 90);
    const float wanted =
        left < arriveDistance ? 0 : std::min(Lerp(cruiseSpeed, cornerSpeed, turn), left * slowingShare);
    input.steer = Clamp(angle / fullSteerAngle, -1.f, 1.f);
    input.throttle = speed < wanted ? 1.f : 0.f;
    input.braking = speed > wanted + brakeMargin || wanted == 0;
    input.boosting = false;
    stuckFor = input.throttle > 0 && std::abs(speed) < stillSpeed ? stuckFor + seconds : 0;
    // A way that lies behind a slow car is found by backing round, as a driver would, not by a turn that a street
    // is too narrow for.
    if (std::abs(angle) <= turnAroundAngle) forwardsOnly = false;
    const bool behind = !forwardsOnly && std::abs(angle) > turnAroundAngle && speed < cornerSpeed;
    if (stuckFor < stuckTime && !behind) return;
    stuckFor = 0;
    reversing = reverseTime;
    reverseSteer = -input.steer;
}

}  // namespace kestrun::car

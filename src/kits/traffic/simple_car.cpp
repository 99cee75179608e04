/*
 * Links a traffic car's mind to its body: each physics step hands the AI the body's rotation and
 * the free distance, then moves the kinematic body to the pose the AI wants.
 */
#include "kits/traffic/simple_car.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "kits/traffic/traffic_ai.h"

namespace kestrun::traffic {

void TSSimpleCar::Created() {
    ai = Self().Get<TSTrafficAI>();
    body = Self().Get<Rigidbody>();
    // A missing wheel still gets an entry, so both lists share their indices.
    for (const Ref<Object>& wheel : wheels) wheelRest.push_back(wheel ? wheel->LocalRotation() : Quat{});
    // Starting from the id spreads the raycasts: at interval 3, ids 1, 2 and 3 look on different
    // steps.
    steps = ai ? ai->Id() : 0;
}

void TSSimpleCar::Enabled() {
    if (body) body->SetKinematic(true);
}

float TSSimpleCar::LookAhead() const {
    if (sensorLayers == 0) return 1e9f;
    const Object& self = Self();
    for (const RaycastHit& hit :
         RaycastAll(self.PointToWorld(sensorOrigin), self.Forward(), sensorReach, sensorLayers)) {
        // The ray may hit the car's own parts, which must not stop it.
        if (hit.object && !hit.object->IsWithin(self)) return hit.distance;
    }
    return 1e9f;
}

void TSSimpleCar::PhysicsTick() {
    if (!ai || !body || !ai->IsEnabled()) return;
    if (++steps % sensorInterval == 0) freeAhead = LookAhead();
    ai->Sense(body->Rotation(), freeAhead);
    const Pose wanted = ai->WantedPose();
    body->MovePosition(wanted.position);
    body->MoveRotation(wanted.rotation);
}

void TSSimpleCar::Tick() {
    if (!ai || wheels.empty()) return;
    // Distance over radius is radians: 0.7 m on a 0.35 m wheel turns it by 2, about 115 degrees.
    wheelAngle = Repeat(wheelAngle + Degrees(ai->Speed() * Time::Delta() / wheelRadius), 360);
    for (size_t i = 0; i < wheels.size(); ++i) {
        if (wheels[i]) wheels[i]->SetLocalRotation(wheelRest[i] * Euler(wheelAngle, 0, 0));
    }
}

}  // namespace kestrun::traffic

/*
 * Looks for the nearest valid object in a sphere placed in the character's frame. Each `CanStart`
 * searches afresh, and `Update` drops the find once it is no longer active in the scene.
 */
#include "kits/walker/detect_object_ability.h"

#include "engine/physics/queries.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::walker {

void DetectObjectAbility::Detect() {
    detected = {};
    if (detectLayers == 0) return;
    const Object& character = Character();
    const Vec3 center = character.PointToWorld(detectOffset);
    // A collider can reach into the sphere while its object's position lies outside, so positions
    // nearer than twice the radius count, 4 m for 2.
    float nearest = detectRadius * 2;
    for (const Ref<Collider>& collider :
         OverlapSphere(center, detectRadius, detectLayers, detectTriggers ? Triggers::Include : Triggers::Ignore)) {
        Object& object = collider->Self();
        if (object.IsWithin(character)) continue;
        const float distance = Distance(object.Position(), center);
        if (distance < nearest && ValidateObject(object)) {
            nearest = distance;
            detected = object;
        }
    }
}

bool DetectObjectAbility::ValidateObject(Object& object) { return object.IsActiveInScene(); }

bool DetectObjectAbility::CanStart() {
    Detect();
    return bool(detected);
}

void DetectObjectAbility::Update() {
    if (detected && !detected->IsActiveInScene()) detected = {};
}

}  // namespace kestrun::walker

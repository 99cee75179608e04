/// A base for abilities that need an object near the character, as a drive ability needs a vehicle: it finds the
/// nearest valid one on its layers around a point ahead, and may start only while it has one.
#pragma once

#include "engine/physics/physics.h"
#include "kits/walker/ability.h"

namespace kestrun::walker {

class DetectObjectAbility : public Ability {
public:
    LayerMask detectLayers = 0;
    Vec3 detectOffset{0, 1, 0.5f};  // m from the character's feet, in its own frame
    float detectRadius = 2;         // m
    bool detectTriggers = true;

    /// What it found in the latest look, or empty.
    const Ref<Object>& DetectedObject() const { return detected; }
    /// Looks around again, as `CanStart` does each time it is asked.
    void Detect();

protected:
    /// Whether the object will do; the game checks for its drive source here.
    virtual bool ValidateObject(Object& object);
    bool CanStart() override;
    void Update() override;

    Ref<Object> detected;
};

}  // namespace kestrun::walker

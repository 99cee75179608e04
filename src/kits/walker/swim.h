/// Swimming: in deep enough water the character floats at the surface and swims by the stick; it climbs out where the
/// ground comes up. The game hooks its effects on the start, the stop and `ExitedWater`.
#pragma once

#include "engine/physics/collider.h"
#include "kits/walker/ability.h"

namespace kestrun::walker {

class Swim : public Ability {
public:
    int waterLayer = 4;       ///< of the water volumes' triggers
    float startDepth = 1.2f;  // m of water above the feet before it swims
    float floatDepth = 1.3f;  // m of the feet below the surface while swimming
    float exitDepth = 1.0f;   // m of water above standing feet under which it walks out
    float swimSpeed = 2.5f;   // m/s at a full stick
    float riseSpeed = 1.5f;   // m/s towards the floating depth

    Swim();

    /// For whoever tells the character about water other than by its triggers.
    void EnterWater(Collider& water);
    void ExitWater();
    /// m from the feet up to the surface; negative above it, or with no water.
    float Depth() const;

protected:
    bool CanStart() override;
    void Update() override;
    void ModifyMotion(Motion& motion) override;
    void Stopped(bool forced) override;
    bool BlocksStart(const Ability& other) const override;
    bool StopsOnStart(const Ability& other) const override;
    void TriggerEntered(const Contact& contact) override;
    void TriggerExited(const Contact& contact) override;
    /// The character has climbed out; stops the ability.
    virtual void ExitedWater();

    Ref<Collider> water;
};

}  // namespace kestrun::walker

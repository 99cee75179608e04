/// The ragdoll: the animator lets go and the limbs' bodies, held by their joints, fall as physics takes them; on the
/// stop the character stands up where its hips came to rest.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "kits/walker/ability.h"

namespace kestrun::walker {

/// The limbs are the bodies below the character, which the content builds kinematic; they stay so while animated.
class Ragdoll : public Ability {
public:
    std::string hipsBone = "Hips";  ///< the object whose resting place the character stands up at
    float settleSpeed = 0.3f;       // m/s under which every limb counts as at rest
    float minimumTime = 1;          // s before a settled ragdoll may stand up
    bool stopWhenSettled = false;   ///< stands up by itself once at rest

    Ragdoll();

    /// Pushes every limb, in m/s, as a hit does.
    void AddVelocity(Vec3 metresPerSecond);
    bool IsSettled() const;

protected:
    void Attached() override;
    void Started() override;
    void Update() override;
    void ModifyMotion(Motion& motion) override;
    void Stopped(bool forced) override;
    bool BlocksStart(const Ability& other) const override;
    bool StopsOnStart(const Ability& other) const override;

private:
    void SetLimbsFree(bool free);

    std::vector<Ref<Rigidbody>> limbs;
};

}  // namespace kestrun::walker

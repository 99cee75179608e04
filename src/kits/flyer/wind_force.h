/// A gust of wind around a flying character: it shows a ground or an air effect and pushes nearby bodies outwards,
/// once or every so often until stopped. Event lists of flight start and stop it. What can be pushed carries a
/// `zvWindForceTarget`, which says where on it the push acts.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace kestrun {
class MeshRenderer;
}

namespace kestrun::com::zarkel::games {

class zvWindForceTarget : public Component {
public:
    enum class ForceTargetType { CenterOfMass = 0, Pivot = 1, RendererBoundsCenter = 2 };

    ForceTargetType windStormApplyTarget = ForceTargetType::CenterOfMass;
    Ref<Rigidbody> targetRigidbody;
    Ref<MeshRenderer> targetRenderer;

    Vec3 Position() const;
    /// Pushes the body along `direction` by `power` N, at the point `origin`.
    void WindStorm(Vec3 origin, Vec3 direction, float power);

protected:
    void Created() override;
};

class zvWindForce : public Component {
public:
    bool usePhysicalForce = true;
    float forceRadius = 2;           // m around the wind
    int maxForceTargets = 10;        ///< the most bodies one gust pushes
    float force = 300;               // N
    float continuousForceDelay = 1;  // s of game time between the gusts of a lasting wind
    LayerMask forceTargetLayerMaks = 1;
    int defaultForceTargetCount = 20;  ///< colliders one search looks at
    Ref<Object> onGroundVfx, onAirVfx;

    void StartOneTimeForce(bool fromGround);
    void StartContinuousForce(bool fromGround);
    void StopWindForce();
    void SetForceMultiplier(float multiplier) { force *= multiplier; }
    void ResetForce() { force = originalForce; }
    void SetMaxForceTargetsMultiplier(float multiplier) { maxForceTargets = int(float(maxForceTargets) * multiplier); }
    void ResetMaxForceTargets() { maxForceTargets = originalMaxForceTargets; }

protected:
    void Started() override;
    void Disabled() override;

private:
    void ShowEffect(bool fromGround);
    bool SearchTargets();
    void Push();
    void Restore();
    Routine Blow();

    std::vector<Ref<zvWindForceTarget>> forceTargetList;
    float originalForce = 0;
    int originalMaxForceTargets = 0;
    RoutineHandle blowing;
};

}  // namespace kestrun::com::zarkel::games

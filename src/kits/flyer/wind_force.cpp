/*
 * Finds wind targets in a sphere around the object and pushes them level and outwards, in one gust
 * or in a repeating routine. Both ways of starting replay the effect even when usePhysicalForce is
 * off. SearchTargets fills forceTargetList and Push reads it, so a search comes before each push.
 * Stopping the wind or disabling the component ends the routine and undoes the multipliers.
 */
#include "kits/flyer/wind_force.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"

namespace kestrun::com::zarkel::games {

void zvWindForceTarget::Created() {
    targetRigidbody = Self().Get<Rigidbody>();
    targetRenderer = Self().GetInChildren<MeshRenderer>();
}

Vec3 zvWindForceTarget::Position() const {
    switch (windStormApplyTarget) {
        case ForceTargetType::CenterOfMass: return targetRigidbody ? targetRigidbody->Position() : Self().Position();
        case ForceTargetType::Pivot: return Self().Position();
        case ForceTargetType::RendererBoundsCenter: break;
    }
    // Reached for the renderer's bounds; without a renderer the pivot stands in.
    return targetRenderer ? targetRenderer->WorldBounds().Center() : Self().Position();
}

void zvWindForceTarget::WindStorm(Vec3 origin, Vec3 direction, float power) {
    if (targetRigidbody) targetRigidbody->AddForceAt(direction * power, origin);
}

void zvWindForce::Started() {
    // The multipliers scale the fields in place and compound: a force of 300 doubled twice stays
    // 1200 until it is restored from here.
    originalForce = force;
    originalMaxForceTargets = maxForceTargets;
    if (onGroundVfx) onGroundVfx->Hide();
    if (onAirVfx) onAirVfx->Hide();
}

void zvWindForce::Disabled() { StopWindForce(); }

void zvWindForce::Restore() {
    force = originalForce;
    maxForceTargets = originalMaxForceTargets;
}

bool zvWindForce::SearchTargets() {
    std::vector<Ref<Collider>> found = OverlapSphere(Self().Position(), forceRadius, forceTargetLayerMaks);
    // Caps the colliders looked at, while maxForceTargets below caps the targets kept; colliders
    // without a target use up only the first.
    if (int(found.size()) > defaultForceTargetCount) found.resize(defaultForceTargetCount);
    forceTargetList.clear();
    for (const Ref<Collider>& collider : found) {
        if (int(forceTargetList.size()) >= maxForceTargets) break;
        if (const Ref<zvWindForceTarget> target = collider->Self().GetInParents<zvWindForceTarget>()) {
            forceTargetList.push_back(target);
        }
    }
    return !forceTargetList.empty();
}

void zvWindForce::Push() {
    const Vec3 centre = Self().Position();
    for (const Ref<zvWindForceTarget>& target : forceTargetList) {
        if (target) target->WindStorm(centre, Normalized(Flat(target->Position() - centre)), force);
    }
}

void zvWindForce::ShowEffect(bool fromGround) {
    // Shown afresh, so that an effect that plays once plays again.
    if (const Ref<Object>& effect = fromGround ? onGroundVfx : onAirVfx) {
        effect->Hide();
        effect->Show();
    }
}

void zvWindForce::StartOneTimeForce(bool fromGround) {
    ShowEffect(fromGround);
    if (!usePhysicalForce || !SearchTargets()) return;
    Restore();
    Push();
}

void zvWindForce::StartContinuousForce(bool fromGround) {
    ShowEffect(fromGround);
    if (!usePhysicalForce) return;
    Restore();
    // Ends the earlier routine, so that two never blow at once.
    blowing.Stop();
    blowing = Run(Blow());
}

Routine zvWindForce::Blow() {
    // The first gust waits a frame, so a multiplier set right after the start already counts for
    // it.
    co_await NextFrame{};
    while (true) {
        if (SearchTargets()) Push();
        co_await Seconds{continuousForceDelay};
    }
}

void zvWindForce::StopWindForce() {
    Restore();
    blowing.Stop();
    blowing = {};
}

}  // namespace kestrun::com::zarkel::games

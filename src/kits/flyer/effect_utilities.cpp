/*
 * Frees an object from its parent, and sets the looping flag on the particle systems gathered when
 * their owner is enabled.
 */
#include "kits/flyer/effect_utilities.h"

namespace kestrun::com::zarkel::games {

void zvRemoveParent::RemoveParent() {
    Self().SetParent({}, Object::Keep::WorldPose);
    OnRemoved.Raise();
}

void zvResetParticleLoop::Enabled() {
    // Being enabled again would otherwise list each system twice.
    particleSystems.clear();
    for (const Ref<ParticleSystem>& system : Self().GetAllInChildren<ParticleSystem>())
        particleSystems.push_back(system);
    particleCount = int(particleSystems.size());
}

void zvResetParticleLoop::ResetParticleLoop(bool loop) {
    // The list and the count are both public and can drift apart, so the loop keeps within each.
    for (int i = 0; i < particleCount && i < int(particleSystems.size()); ++i) {
        if (particleSystems[i]) particleSystems[i]->looping = loop;
    }
}

}  // namespace kestrun::com::zarkel::games

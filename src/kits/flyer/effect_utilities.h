/// Two small helpers that flight's event lists drive on effects: one lets an effect stay where it was made while
/// the body that made it flies on, one switches the looping of an effect's particle systems on or off, so that an
/// effect can play out rather than vanish.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/particle_system.h"

namespace kestrun::com::zarkel::games {

class zvRemoveParent : public Component {
public:
    /// Raised once the object stands free.
    Event<> OnRemoved;

    /// Out from under its parent, where it is in the world.
    void RemoveParent();
};

class zvResetParticleLoop : public Component {
public:
    /// Those of the object and its children, found when it is shown.
    std::vector<Ref<ParticleSystem>> particleSystems;
    int particleCount = 0;

    void ResetParticleLoop(bool loop);

protected:
    void Enabled() override;
};

}  // namespace kestrun::com::zarkel::games

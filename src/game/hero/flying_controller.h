/// On the flying body: it turns the hero back into the walker when the body touches water, breaks the street props
/// it flies into, tells the hub while the body lies in the ragdoll, and flies on once the fall is over.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class FlyingController : public Component {
public:
    /// s after touching water by which the walker swims, unless it stands in the shallows.
    static constexpr float wadeCheckDelay = 2;

    /// Carried on the back in some missions, hidden otherwise.
    Ref<Object> Bag, bomb;

    /// The ragdoll's fall is over: flight goes on at once.
    void OnRagdollDamageEventCalled();

protected:
    void Created() override;
    void Disabled() override;
    void TriggerEntered(const Contact& contact) override;
    void Collided(const Contact& contact) override;

private:
    void RagdollDown();
    void RagdollUp();
    /// The walker stands in water too shallow to swim in: nothing else would give the controls back.
    void WadeOut();
};

}  // namespace kestrun::game

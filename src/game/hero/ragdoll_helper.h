/// On the flying body of the simpler fly mode: flying fast into street furniture or traffic throws it into its
/// ragdoll parts to fall, hurts the walker a little, and after a while lifts it back into the air over a nearby point.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun {
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace kestrun

namespace kestrun::game {

class RagdollHelper : public Component {
public:
    static constexpr float crashSpeed = 2;     // m/s above which a hit throws the body
    static constexpr float resetDelay = 3;     // s of falling before the body is lifted back
    static constexpr float scanInterval = 2;   // s between scans for reset points
    static constexpr float crashDamage = 3;    // points the walker takes
    static constexpr int crashSoundCount = 3;  ///< of `audioClips`, the first ones are the crash sounds

    /// Each with a collider and a rigid body.
    std::vector<Ref<Object>> RagdollObjects;
    std::vector<AudioClip> audioClips;
    /// The last scan's finds.
    std::vector<Ref<Collider>> positions;
    float radius = 30;  // m scanned for reset points
    LayerMask ignoreMask = everyLayer;

    void ResetPlayer();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void TriggerEntered(const Contact& contact) override;

private:
    void ScanPositions();
    void SetPartsFree(bool free);

    Ref<Rigidbody> rigid;
    Ref<AudioSource> audioSource;
};

}  // namespace kestrun::game

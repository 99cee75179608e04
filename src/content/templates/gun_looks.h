/// A gun's looks and sounds: the flash at its muzzle, tracers that streak to what it hits, sparks there, its shot,
/// reload and dry click, and the kick of the view. It answers the gun's events, so the gun itself knows nothing of
/// them. Tracers and sparks are a small ring of copies, shown again in turn.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"

namespace kestrun {
class AudioSource;
}
namespace kestrun::walker {
class ShootableWeapon;
}

namespace kestrun::content::templates {

class GunLooks : public Component {
public:
    static constexpr int ringSize = 6;  ///< copies of each tracer and spark, enough for the fastest gun

    Ref<Object> flash;
    Template tracer;
    Template impact;
    Ref<AudioSource> source;
    AudioClip shot, reload, dryFire;

protected:
    void Created() override;

private:
    struct Ring {
        std::vector<Ref<Object>> copies;
        size_t next = 0;
        /// The next copy, hidden, to place and show; empty without a template.
        Ref<Object> Take(const Template& source);
    };

    void Fired();
    void Hit(const RaycastHit& hit);
    void Kick(float degrees);
    void Sound(const AudioClip& clip);

    Ref<walker::ShootableWeapon> gun;
    Ring tracers, impacts;
    bool hitThisShot = false;
};

}  // namespace kestrun::content::templates

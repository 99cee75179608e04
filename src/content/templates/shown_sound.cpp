#include "content/templates/shown_sound.h"

namespace kestrun::content::templates {

AudioSource& AddShownSound(Object& at, const ShownSound& sound) {
    auto& source = at.AddChild(sound.clip).Add<AudioSource>();
    source.clip = AudioClip::Load(sound.clip);
    source.loop = sound.loop;
    source.volume = sound.volume;
    source.playWhenEnabled = true;
    source.spatialBlend = sound.spatialBlend;
    source.minDistance = sound.nearby;
    return source;
}

}  // namespace kestrun::content::templates

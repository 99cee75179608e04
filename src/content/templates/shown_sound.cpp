#include "content/templates/shown_sound.h"

#include <vector>

#include "content/sound/sounds.h"
#include "engine/math/random.h"

namespace kestrun::content::templates {
namespace {

constexpr uint64_t variantStream = 103;  ///< any number, as long as it is the variants' alone

/// Draws the source's clip among its family as its object is shown, before the source starts on it.
class VariantPick : public Component {
public:
    Ref<AudioSource> source;
    std::vector<AudioClip> clips;

protected:
    void Enabled() override {
        if (source && !clips.empty()) source->clip = draws.Pick(clips);
    }

private:
    /// Which one plays moves nothing else that the city draws.
    RandomSequence draws = RandomStream(variantStream);
};

}  // namespace

AudioSource& AddShownSound(Object& at, const ShownSound& sound) {
    Object& holder = at.AddChild(sound.clip);
    // Before the source, so that each showing draws its clip ahead of the source's start.
    VariantPick* pick = sound.family ? &holder.Add<VariantPick>() : nullptr;
    auto& source = holder.Add<AudioSource>();
    if (!sound.family) source.clip = AudioClip::Load(sound.clip);
    source.loop = sound.loop;
    source.volume = sound.volume;
    source.playWhenEnabled = true;
    source.spatialBlend = sound.spatialBlend;
    source.minDistance = sound.nearby;
    if (pick) {
        pick->source = source;
        pick->clips = sound::LoadFamily(sound.clip);
    }
    return source;
}

}  // namespace kestrun::content::templates

/// The character's steps on the ground: one of its clips for each step, in turn, the steps coming quicker as it
/// goes faster, and quicker still while it sprints. While it swims and moves, its strokes take the steps' place.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace kestrun {
class AudioSource;
}

namespace kestrun::walker {

class CharacterLocomotion;

class FootSteps : public Component {
public:
    std::vector<AudioClip> clips;
    Ref<AudioSource> source;         ///< the object's own when empty
    float walkCadence = 2;           // steps a second at the locomotion's walking speed
    float runCadence = 3;            // steps a second at its running speed and over
    float sprintCadence = 6;         // steps a second while `sprint` is on
    bool sprint = false;             ///< the character sprints: short, quick steps whatever its speed
    std::vector<AudioClip> strokes;  ///< heard in turn while it swims; none swims quietly
    float strokeCadence = 1.2f;      // strokes a second

protected:
    void Created() override;
    void Tick() override;

private:
    static constexpr float still = 0.3f;  // m/s under which it takes no steps

    Ref<CharacterLocomotion> locomotion;
    float untilStep = 0;  // s
    size_t next = 0;      ///< of `clips` or `strokes`
};

}  // namespace kestrun::walker

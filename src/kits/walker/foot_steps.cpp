#include "kits/walker/foot_steps.h"

#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/time/time.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::walker {

void FootSteps::Created() {
    locomotion = Self().Get<CharacterLocomotion>();
    if (!source) source = Self().Get<AudioSource>();
}

void FootSteps::Tick() {
    if (!locomotion || !source || clips.empty()) return;
    const Vec3 velocity = locomotion->Velocity();
    const float speed = Length(Vec3{velocity.x, 0, velocity.z});
    if (!locomotion->IsGrounded() || speed < still) {
        // The first step comes as soon as it sets off again.
        untilStep = 0;
        return;
    }
    untilStep -= Time::Delta();
    if (untilStep > 0) return;
    source->clip = clips[next];
    source->Play();
    next = (next + 1) % clips.size();
    const float pace = InverseLerp(locomotion->walkSpeed, locomotion->runSpeed, speed);
    untilStep += 1 / (sprint ? sprintCadence : Lerp(walkCadence, runCadence, pace));
}

}  // namespace kestrun::walker

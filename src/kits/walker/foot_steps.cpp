/*
 * Counts down to the next step or stroke while the character moves, and plays the next clip when
 * the time is up.
 */
#include "kits/walker/foot_steps.h"

#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/time/time.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/swim.h"

namespace kestrun::walker {

void FootSteps::Created() {
    locomotion = Self().Get<CharacterLocomotion>();
    if (!source) source = Self().Get<AudioSource>();
}

void FootSteps::Tick() {
    if (!locomotion || !source) return;
    const Ref<Swim> swim = locomotion->GetAbility<Swim>();
    const bool swimming = swim && swim->IsActive();
    const std::vector<AudioClip>& sounds = swimming ? strokes : clips;
    const Vec3 velocity = locomotion->Velocity();
    const float speed = Length(Vec3{velocity.x, 0, velocity.z});
    if (sounds.empty() || !(swimming || locomotion->IsGrounded()) || speed < still) {
        // The first step, or stroke, comes as soon as it sets off again.
        untilStep = 0;
        return;
    }
    untilStep -= Time::Delta();
    if (untilStep > 0) return;
    // Clips and strokes share `next` but may differ in number, so it is brought into range of the
    // list in use.
    next %= sounds.size();
    source->clip = sounds[next];
    source->Play();
    ++next;
    const float pace = InverseLerp(locomotion->walkSpeed, locomotion->runSpeed, speed);
    // Added rather than set, so lateness carries over: at 2 steps a second, -0.01 becomes 0.49 s
    // and the rhythm holds.
    untilStep += 1 / (swimming ? strokeCadence : sprint ? sprintCadence : Lerp(walkCadence, runCadence, pace));
}

}  // namespace kestrun::walker

/*
 * Both wrecks play the explosion when enabled and then share one push, which also schedules their
 * destruction.
 */
#include "game/core/wrecks.h"

#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "game/core/audio_manager.h"

namespace kestrun::game {

void MDestroyedCars::Enabled() {
    ZAudioManager::Instance->PlayCarExplosionClip();
    Blow(lifetime);
}

void ZDestroyedCars::Enabled() {
    if (ZAudioManager::Instance) ZAudioManager::Instance->PlayCarExplosionClip();
    Blow(DestroyTime);
}

void MDestroyedCars::Blow(float seconds) {
    const int sideways = Random().Int(-pushReach, pushReach);
    const int ahead = Random().Int(-pushReach, pushReach);
    // The offset is along the world's axes: draws of 12 and -5 push at 12 m along x and -5 m along
    // z from the object's position.
    const Vec3 at = Self().Position() + Vec3{float(sideways), 0, float(ahead)};
    Self().Get<Rigidbody>()->AddForceAt({0, force, 0}, at);
    Self().Destroy(seconds);
}

}  // namespace kestrun::game

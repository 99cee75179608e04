/// A plain police officer on foot: it walks to the player over the navigation mesh, and within range turns to the
/// player and fires a shot a second from its magazine, reloading when it is empty.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace kestrun {
class Animator;
class AudioSource;
class NavAgent;
}  // namespace kestrun

namespace kestrun::game {

class ZPoliceMan : public Component {
public:
    static constexpr float engageRange = 30;  // m within which it stops walking and shoots
    static constexpr float shotReach = 100;   // m
    static constexpr float exitDelay = 1;     // s of game time from leaving a car to standing at `p`

    Ref<NavAgent> agent;
    /// Bools "Walk" and "Shoot", trigger "Exit".
    Ref<Animator> anim;
    Ref<Object> target;
    float shootDelay = 1;  // s between shots
    float tempDelay = 0;   // s since the latest shot
    Ref<Object> shootPoint;
    AudioClip shootClip, reloadClip;
    Ref<AudioSource> audioSource;
    /// Added at random to each axis of a shot's unit direction; 0 shoots straight ahead.
    float spreadFactor = 100;
    int magazineSize = 30;
    int bulletCount = 0;
    float damage = 3;      // points a hit takes
    float reloadTime = 1;  // s of game time
    Ref<Object> muzzleFlash;
    /// Where it stands once out of a car.
    Vec3 p;
    Vec3 direction;
    bool isReloading = false;

    /// Leaves the car it sat in, and after `exitDelay` stands at `pos`.
    void PoliceDriver(Vec3 pos);
    void UpdateSpawnPosition();

protected:
    void Enabled() override;

private:
    void Tick() override;
    void Shoot();
    Routine Reload();
};

}  // namespace kestrun::game

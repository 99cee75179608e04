/*
 * Each tick advances one distance along the path, brings it back into range as the loop mode asks,
 * and has Place turn it into a position and heading.
 */
#include "kits/path/follower.h"

#include <cmath>

#include "engine/time/time.h"

namespace kestrun::path {

void PathFollower::Place() {
    if (!path) return;
    Self().SetPosition(path->PointAt(distance));
    const Vec3 way = path->DirectionAt(distance) * (backwards ? -1.f : 1.f);
    if (faceAlong && Length(way) > 0) Self().SetRotation(LookRotation(way));
}

void PathFollower::Restart() {
    distance = 0;
    arrived = paused = backwards = false;
    Place();
}

void PathFollower::Tick() {
    if (!path || paused || arrived) return;
    const float length = path->Length();
    // With a length of 0, fmod would give NaN and the ping-pong fold could run forever.
    if (length <= 0) return;
    distance += (backwards ? -speed : speed) * Time::Delta();
    switch (loop) {
        case Loop::Once:
            if (distance >= length) {
                distance = length;
                arrived = true;
            }
            break;
        case Loop::Repeat: distance = std::fmod(distance, length); break;
        case Loop::PingPong:
            // A long frame may cross both ends; fold the overshoot back until it lies on the path.
            while (distance > length || distance < 0) {
                // With length 10, 23 becomes -3 and then 3; two flips leave it going forwards.
                distance = distance > length ? 2 * length - distance : -distance;
                backwards = !backwards;
            }
            break;
    }
    Place();
    // Raised after Place, so handlers find the object at the end.
    if (arrived) onArrived.Raise();
}

}  // namespace kestrun::path

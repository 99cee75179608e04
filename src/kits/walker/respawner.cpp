/*
 * A death schedules a delayed call that resets the health, chooses a pose, moves the character
 * there, then shows it and announces the respawn. Enabled spawn points enter themselves in one
 * shared list, which a respawner filters by grouping and free space at the moment of placing. If
 * no point qualifies, the delayed call is scheduled again.
 */
#include "kits/walker/respawner.h"

#include <algorithm>

#include "engine/core/static.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/event_hub.h"
#include "kits/walker/health.h"
#include "kits/walker/locomotion_handler.h"

namespace kestrun::walker {
namespace {
Static<std::vector<Ref<SpawnPoint>>> spawnPoints;
constexpr float groundClearance = 0.1f;  // m between the ground and the space that must be clear
}  // namespace

void SpawnPoint::Enabled() { spawnPoints.push_back(*this); }

void SpawnPoint::Disabled() { std::erase(spawnPoints, Ref<SpawnPoint>(*this)); }

// Drops references whose points are gone, then returns a copy, so a caller's loop is unaffected by
// points enabled or disabled meanwhile.
std::vector<Ref<SpawnPoint>> SpawnPoint::All() {
    std::erase_if(spawnPoints, [](const Ref<SpawnPoint>& point) { return !point; });
    return spawnPoints;
}

bool SpawnPoint::IsFree(const Object& arriving) const {
    // Lifted clear of the ground the point stands on.
    const Vec3 center = Self().Position() + Vec3{0, size + groundClearance, 0};
    // With a size of 1 the centre lies 1.1 m above the point and the ball ends 0.1 m above it. The
    // arriving object's own colliders do not count, so a character already standing there does not
    // block itself.
    return std::ranges::none_of(OverlapSphere(center, size, blockingLayers),
                                [&](const Ref<Collider>& collider) { return !collider->Self().IsWithin(arriving); });
}

void Respawner::Created() {
    start = Self().WorldPose();
    if (const Ref<Health> health = Self().Get<Health>()) health->onDeath.Add(*this, &Respawner::OnDeath);
}

void Respawner::OnDeath() {
    if (respawnOnDeath) ScheduleRespawn();
}

void Respawner::ScheduleRespawn() {
    // A second request replaces the pending one and restarts the delay, so one death cannot lead
    // to two respawns.
    CancelCalls(&Respawner::Respawn);
    // The upper bound is raised to the lower one if it is smaller: 3 and 2 give a delay of 3 s.
    CallAfter(Random().Float(minRespawnTime, std::max(minRespawnTime, maxRespawnTime)), &Respawner::Respawn);
}

void Respawner::Respawn() {
    if (const Ref<Health> health = Self().Get<Health>()) health->ResetMe();
    // Placing comes before showing and the events, so a character without a free point is not
    // announced as back.
    if (!Place()) return ScheduleRespawn();
    Self().Show();
    if (const Ref<LocomotionHandler> handler = Self().Get<LocomotionHandler>()) handler->SetEnabled(true);
    onRespawn.Raise();
    EventHub::Of(Self()).Raise(event::respawn);
}

bool Respawner::Place() {
    Pose pose = Self().WorldPose();
    if (positioning == Positioning::StartLocation) pose = start;
    if (positioning == Positioning::SpawnPoint) {
        std::vector<Ref<SpawnPoint>> free;
        for (const Ref<SpawnPoint>& point : SpawnPoint::All()) {
            // A -1 on either side matches: a respawner of grouping 2 takes points of 2 and of -1.
            if ((grouping == -1 || point->grouping == -1 || point->grouping == grouping) && point->IsFree(Self())) {
                free.push_back(point);
            }
        }
        if (free.empty()) return false;
        pose = Random().Pick(free)->Self().WorldPose();
    }
    if (const Ref<CharacterLocomotion> locomotion = Self().Get<CharacterLocomotion>()) {
        // Abilities end before the move, so that none started at the old place carries on at the
        // new one.
        locomotion->StopAllAbilities();
        locomotion->SetPositionAndRotation(pose.position, pose.rotation);
    } else {
        Self().SetPose(pose);
    }
    return true;
}

}  // namespace kestrun::walker

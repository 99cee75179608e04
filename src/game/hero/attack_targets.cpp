/*
 * Decides what a hit of the hero's attacks counts as: which tag applies, whether it is the hero,
 * and which health it reaches. IsHero is the gate that the health lookup, the ray and the blast
 * pass through. HasKillTag and Kill do not consult it, so a caller that must spare the hero checks
 * first.
 */
#include "game/hero/attack_targets.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"
#include "kits/walker/health.h"

namespace kestrun::game {

bool HasKillTag(const Object& object, KillTags tags) {
    // A part with no tag of its own, such as the body of a car under the car, is struck as what it belongs to.
    const Object* tagged = &object;
    while (tagged->Tag().empty() && tagged->Parent()) tagged = tagged->Parent().Get();
    return std::ranges::any_of(tags, [&](std::string_view tag) { return tagged->HasTag(tag); });
}

bool IsHero(Object& object) {
    Object& root = object.Root();
    if (root.HasTag(tag::player)) return true;
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return false;
    // The hero's other bodies and car may stand under roots without the player tag; unset entries
    // are skipped.
    for (const Ref<Object>* body : {&hub->player, &hub->FlyPlayer, &hub->CarDrive, &hub->Superpower1Player,
                                    &hub->Superpower2Player, &hub->Superpower3Player}) {
        if (*body && object.IsWithin(**body)) return true;
    }
    return false;
}

Ref<walker::Health> StruckHealth(Object& object) {
    if (IsHero(object)) return {};
    return object.GetInParents<walker::Health>();
}

Ref<walker::Health> PickableHealth(Object& object) {
    Ref<walker::Health> health = StruckHealth(object);
    if (!health || !health->IsAlive() || health->invincible || health->isGoingDead) return {};
    return health;
}

void Kill(walker::Health& health, Vec3 position, Object& attacker) { health.Die(position, {}, Ref<Object>(attacker)); }

std::optional<RaycastHit> RaycastPastHero(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    // Returns the first acceptable hit in the order RaycastAll gives them, so getting the nearest
    // one depends on that order.
    for (RaycastHit& hit : RaycastAll(origin, direction, maxDistance, layers)) {
        if (hit.object && !IsHero(*hit.object)) return std::move(hit);
    }
    return {};
}

void KillAround(Vec3 centre, float radius, LayerMask layers) {
    for (const Ref<Collider>& collider : OverlapSphere(centre, radius, layers, Triggers::Include)) {
        // An earlier message in this loop may have destroyed a collider still on the list.
        if (!collider) continue;
        Object& struck = collider->Self();
        // Sent once per collider, so a body with three colliders in reach gets the message three
        // times.
        if (!IsHero(struck)) struck.SendMessageUpwards(walker::Health::immediateDeath);
    }
}

}  // namespace kestrun::game

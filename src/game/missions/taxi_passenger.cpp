/*
 * Walks the taxi's passenger to the door and picks the places of a mission. The passenger stands
 * still until the taxi's pick-up gives a target and starts the walk; each tick then steps toward
 * it until the door's trigger is touched, where the passenger becomes a child of the taxi. The
 * chooser works apart from this: soon after its mission is switched on it measures the candidate
 * points around the player and moves the pick-up and the drop point onto two of them.
 */
#include "game/missions/taxi_passenger.h"

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/missions/taxi_player.h"

namespace kestrun::game {

void FollowTarget::Created() { animator = Self().GetInChildren<Animator>(); }

// Clears the walk, so the passenger must be shown before StartFollowingTaxi is called, not after.
// The delayed reset moves only the pose, and a walk begun meanwhile goes on from the waiting
// place.
void FollowTarget::Enabled() {
    walking = false;
    CallAfter(0, &FollowTarget::ResetTransforms);
}

void FollowTarget::ResetTransforms() {
    if (PassengerInitialPos) Self().SetPose(PassengerInitialPos->WorldPose());
}

void FollowTarget::StartFollowingTaxi() {
    if (!target) return;
    const Vec3 toward = Flat(target->Position() - Self().Position());
    // A zero offset has no direction to turn to, so the old facing stays.
    if (Length(toward) > 0) Self().SetRotation(YawRotation(YawOf(toward)));
    if (animator) animator->SetTrigger("Walk");
    walking = true;
}

void FollowTarget::Tick() {
    if (!walking || !target) return;
    const Vec3 toward = Flat(target->Position() - Self().Position());
    const float step = walkSpeed * Time::Delta();
    // The last bit is covered in one go, which avoids overshooting and normalizing a zero vector.
    // At 1.4 m/s and a 0.02 s frame a step is 0.028 m.
    if (Length(toward) <= step) {
        Self().SetPosition(Self().Position() + toward);
        return;
    }
    Self().SetRotation(YawRotation(YawOf(toward)));
    Self().SetPosition(Self().Position() + Normalized(toward) * step);
}

void FollowTarget::TriggerEntered(const Contact& contact) {
    if (!walking || !contact.other || contact.other->Tag() != doorTag) return;
    // Cleared first, so a further contact with the door does not seat the passenger twice.
    walking = false;
    Self().SetPose(contact.other->WorldPose());
    if (animator) animator->SetTrigger("CarEnter");
    if (!taxiPlayer) return;
    taxiPlayer->OpenTaxiDoor();
    Show(taxiPlayer->EntryPointPassenger, false);
    // A body of its own would not simply ride along with the parent, and the capsule would push
    // against the taxi. TaxiPlayer::ResetPassenger puts both back.
    if (const Ref<Rigidbody> body = Self().Get<Rigidbody>()) body->Remove();
    if (const Ref<CapsuleCollider> capsule = Self().Get<CapsuleCollider>()) capsule->SetEnabled(false);
    Self().SetParent(taxiPlayer->Self(), Object::Keep::WorldPose);
}

void DecideTaxiPickDropPoints::Enabled() {
    if (MissionPoints) {
        MissionPoints->Show();
        // A candidate hidden under an earlier drop point counts again.
        for (Object* candidate : MissionPoints->Children()) candidate->Show();
    }
    CallAfter(chooseDelay, &DecideTaxiPickDropPoints::GetPoints);
    Show(TaxiCanvas, true);
}

void DecideTaxiPickDropPoints::Disabled() {
    Show(TaxiCanvas, false);
    Show(MissionPoints, false);
}

// Takes up to five colliders in the order the query returns them, then keeps the nearest for the
// pick-up and the farthest for the drop. For distances 120, 40, 250 and 90 the first sets both
// ends, 40 takes the pick-up, 250 takes the drop, and 90 changes nothing.
void DecideTaxiPickDropPoints::GetPoints() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->player) return;
    const Vec3 player = hub->player->Position();
    const std::vector<Ref<Collider>> found = OverlapSphere(player, radius, ignoreMask, Triggers::Include);
    positions = {};
    const size_t count = std::min(found.size(), positions.size());
    std::copy_n(found.begin(), count, positions.begin());
    t = static_cast<float>(count);
    // None in reach yet: a pick-up left where it last stood would send the taxi there, so look again a little later.
    if (count == 0) return CallAfter(retryDelay, &DecideTaxiPickDropPoints::GetPoints);
    MaxCol = {};
    for (size_t i = 0; i < count; ++i) {
        Object& candidate = positions[i]->Self();
        Dist = Distance(candidate.Position(), player);
        const Pose pose = candidate.WorldPose();
        if (i == 0) {
            min = max = Dist;
            if (PickPoint) PickPoint->SetPose(pose);
            if (DropPoint) DropPoint->SetPose(pose);
            MaxCol = positions[i];
        } else if (Dist < min) {
            min = Dist;
            if (PickPoint) PickPoint->SetPose(pose);
        } else if (Dist > max) {
            max = Dist;
            if (DropPoint) DropPoint->SetPose(pose);
            MaxCol = positions[i];
        }
    }
    if (MaxCol) MaxCol->Self().Hide();
    // Shown only after it has been moved, so the taxi cannot touch it at its former place.
    Show(PickPoint, true);
}

}  // namespace kestrun::game

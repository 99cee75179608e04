/*
 * Fits the animated pose to the world: feet onto the ground, head and right hand along the look
 * direction. PoseLimbs checks for the animator that PlaceFoot and AimHand then use unchecked, so
 * they must be reached through it. Feet and hand are goals given to the animator and cleared when
 * their conditions fail, while the head bone is turned directly.
 */
#include "kits/walker/character_ik.h"

#include "engine/physics/queries.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::walker {

// Walks child names down from this object: Hips/Spine looks for Hips here, then for Spine among
// its children. A missing name ends the walk with null; of children with the same name the last
// wins.
Object* CharacterIK::Bone(const std::string& path) const {
    Object* bone = &Self();
    for (size_t start = 0; bone && start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = std::string_view(path).substr(start, end - start);
        Object* next = nullptr;
        for (Object* child : bone->Children()) {
            if (child->Name() == name) next = child;
        }
        bone = next;
        start = end + 1;
    }
    return bone;
}

Vec3 CharacterIK::LookDirection() const {
    if (SquaredLength(lookDirection) > 0) return Normalized(lookDirection);
    const Ref<CharacterLocomotion> locomotion = Self().GetInParents<CharacterLocomotion>();
    return locomotion && locomotion->lookSource ? locomotion->lookSource->Forward() : Vec3{};
}

void CharacterIK::PoseLimbs() {
    const Ref<Animator> animator = Self().Get<Animator>();
    if (!animator) return;
    PlaceFoot(Limb::LeftFoot);
    PlaceFoot(Limb::RightFoot);
    TurnHead();
    AimHand();
}

void CharacterIK::PlaceFoot(Limb limb) {
    Animator& animator = *Self().Get<Animator>();
    const Ref<CharacterLocomotion> locomotion = Self().GetInParents<CharacterLocomotion>();
    const Object* foot = Bone(animator.limbs[int(limb)].end);
    if (!foot || (locomotion && !locomotion->IsGrounded())) return animator.ClearLimbGoal(limb);
    // Down from above the animated foot; the character's own colliders are on its layer and left out.
    const Vec3 animated = foot->Position();
    const LayerMask layers = groundLayers & ~LayerBit(Self().Root().Layer());
    const auto ground = Raycast(animated + Vec3{0, footReach, 0}, axis::down, footReach * 2, layers);
    if (!ground) return animator.ClearLimbGoal(limb);
    // The foot is only raised, not pulled down: with ground plus footHeight at 0.5, an animated
    // height of 0.3 becomes 0.5, while 0.7 stays.
    const Vec3 goal = WithY(animated, std::max(animated.y, ground->point.y + footHeight));
    const Quat tilt = LookRotation(ProjectOnPlane(foot->Forward(), ground->normal), ground->normal);
    // Taking the level heading out before applying the tilt avoids turning the foot by its heading
    // twice; on level ground the two cancel and the animated rotation stays.
    animator.SetLimbGoal(limb,
                         {goal, tilt * Inverse(LookRotation(Flat(foot->Forward()))) * foot->Rotation(), footWeight});
}

void CharacterIK::TurnHead() {
    const Vec3 look = LookDirection();
    if (headBone.empty() || lookWeight <= 0 || SquaredLength(look) == 0) return;
    Object* head = Bone(headBone);
    const Object& body = Self();
    if (!head || Angle(body.Forward(), look) > maxLookAngle) return;
    const Quat turn = FromToRotation(body.Forward(), look);
    // A weight of 0.5 with a look 60 degrees to the side turns the head by 30. This adds to the
    // bone's present rotation, so a second run on the same pose would turn it again.
    head->SetRotation(Slerp(Quat{}, turn, lookWeight) * head->Rotation());
}

void CharacterIK::AimHand() {
    Animator& animator = *Self().Get<Animator>();
    const Ref<CharacterLocomotion> locomotion = Self().GetInParents<CharacterLocomotion>();
    const Object* shoulder = Bone(animator.limbs[int(Limb::RightHand)].upper);
    const Vec3 aim = LookDirection();
    if (!shoulder || !locomotion || !locomotion->IsStrafing() || SquaredLength(aim) == 0) {
        return animator.ClearLimbGoal(Limb::RightHand);
    }
    animator.SetLimbGoal(Limb::RightHand, {shoulder->Position() + aim * aimReach, LookRotation(aim), aimWeight});
}

}  // namespace kestrun::walker

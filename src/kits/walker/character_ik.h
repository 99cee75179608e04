/// The character's inverse kinematics: feet set on the ground they stand over, the head turned to where the camera
/// looks, and the hands brought to the aim. On the object of the character's animator.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace kestrun::walker {

class CharacterIK : public Component {
public:
    LayerMask groundLayers = everyLayer;
    float footHeight = 0.08f;  // m from the sole up to the ankle
    float footReach = 0.45f;   // m above and below the animated foot in which ground is sought
    float footWeight = 1;      // 0..1
    float lookWeight = 0.6f;   // 0..1 of the turn to the look direction that the head takes
    float maxLookAngle = 70;   // degrees from the body's forward beyond which it does not look
    float aimWeight = 1;       // 0..1 of the right hand's reach to the aim while aiming
    float aimReach = 0.45f;    // m from the shoulder to the hand along the aim
    std::string headBone;      ///< path below the animator's object; empty for no looking

    /// Where the head looks and the hands aim; zero follows the camera that the character's locomotion looks by.
    Vec3 lookDirection;

protected:
    void PoseLimbs() override;

private:
    Object* Bone(const std::string& path) const;
    /// Unit, or zero when there is nothing to look by.
    Vec3 LookDirection() const;
    void PlaceFoot(Limb limb);
    void TurnHead();
    void AimHand();
};

}  // namespace kestrun::walker

/// The hero's rider body on a bike: its hands on the handlebar's grips, wherever the bar steers and the bike leans.
/// The character's own limb placing rests meanwhile, so that the two do not pull the same hands.
#pragma once

#include "engine/scene/component.h"

namespace kestrun {
class Animator;
}
namespace kestrun::walker {
class CharacterIK;
}

namespace kestrun::game {

/// On the object of the body's animator. The bike switches it on with its controller and hands it the grips.
class BikeHandleIK : public Component {
public:
    Ref<Object> leftHand, rightHand;
    Ref<walker::CharacterIK> m_characterIKBase;
    Ref<Animator> animator;
    /// The hands are placed only while it is set.
    bool activeIK = false;

    void UpdateBikeHanks(Ref<Object> lHand, Ref<Object> rHand);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void PoseLimbs() override;
};

}  // namespace kestrun::game

/// The walking hero's roll moves from the on-screen buttons: a button picks the roll, and the roll plays on its own
/// layer of the walker's animator while the buttons wait for it to end.
#pragma once

#include "engine/scene/component.h"

namespace kestrun {
class Animator;
}

namespace kestrun::game {

class FlyingController;

/// On the roll buttons' panel, above the button it hides.
class RollForwordBackword : public Component {
public:
    static constexpr float loadDelay = 0.2f;    // s after it is shown that it looks for the hero
    static constexpr float rollStart = 0.3f;    // s that the roll's number stays set
    static constexpr float rollFinish = 0.55f;  // s after that until the layer lets go
    static constexpr int rollLayer = 14;        ///< of the walker's animator
    static constexpr int noRoll = 1;            ///< the index that rolls nothing

    /// Taken from the hub when empty.
    Ref<Animator> anim;
    Ref<FlyingController> flyControl;
    int AnimIndex = 0;
    Ref<Object> RollOverBtn;

    void ChnageAnimIndex(int index) { AnimIndex = index; }
    void RollOver();

protected:
    void Enabled() override;
    /// A roll that the panel's hiding cuts short lets go of the pose and gives the button back.
    void Disabled() override;

private:
    void LoadAnim();
    void EndRoll();
    Routine Roll();
};

}  // namespace kestrun::game

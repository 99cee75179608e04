/// The flight add-on's layer over the kit's input: nothing unlocks the basic input in mid-flight, a roll may follow a
/// roll where the kit allows it, and the camera shows a crouch as well as a strafe.
#pragma once

#include "kits/flyer/third_person_input.h"

namespace kestrun::com::zarkel::games {

class zvThirdPersonInput : public flyer::ThirdPersonInput {
public:
    /// Ignored while the character flies: only flight itself locks and unlocks it then.
    void SetLockBasicInput(bool lock) override;

protected:
    /// On the ground with the stick moved, outside an action, a jump and a slide, with stamina for it.
    bool RollConditions() override;
    void UpdateCameraStates() override;
};

}  // namespace kestrun::com::zarkel::games

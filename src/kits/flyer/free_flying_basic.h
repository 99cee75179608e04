/// The flight controller that characters carry: free flight with its sprint, boosts and camera states.
#pragma once

#include "kits/flyer/free_flying.h"

namespace kestrun::com::zarkel::games {

class zvFreeFlyingBasic : public zvFreeFlying {
public:
    static constexpr float strafeSprintSideSpeed = 0.5f;   // m/s to the side under which a strafe may sprint
    static constexpr float strafeSprintAheadSpeed = 0.1f;  // m/s ahead over which it may

    /// Takes off, if need be, straight into a sprint: the game's sprint button.
    void StartSprintFast() { StartSprintImmediately(); }
    bool StartSprintImmediately() override;
    void FinishSprint() override;

protected:
    Routine StartUp() override;
    void UpdateCameraState() override;
    void Sprint(bool hasSprintInput) override;
    bool HasWeapon() override { return false; }
};

}  // namespace kestrun::com::zarkel::games

/// On a police unit on foot: once it has seen the player its police icon shows on the minimap, and once it has seen
/// the player and fallen far behind it takes itself out of the game a few seconds later.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kestrun::game {

class AIPlayerMotor;
class ZPoliceMan;

class PoliceMapActivation : public Component {
public:
    static constexpr float checkStep = 0.5f;     // s of real time between checks
    static constexpr float leaveDistance = 105;  // m behind the player beyond which it goes
    static constexpr float leaveDelay = 3;       // s of game time it must stay that far

    /// The unit's motor, whose sight tells when it has seen the player.
    Ref<AIPlayerMotor> playerMotor;
    /// Or, on a plain officer, its walk: it goes for the player from the moment it takes the player as its target.
    Ref<ZPoliceMan> officer;
    float wait_1s = checkStep;
    float DistanceToPlayer = 0;  // m
    bool CanBeDestroy = false;
    /// Shown on its minimap item once it has seen the player.
    TextureId MapIcon;

protected:
    void Started() override { Run(DistanceCheck(), "Distance"); }
    void Disabled() override;

private:
    Routine DistanceCheck();
    bool SeesPlayer() const;
    void Leave() { Self().Hide(); }
};

}  // namespace kestrun::game

/// Turns the engine's named controls into the character's input: the move stick into its locomotion's input vector,
/// and each ability's buttons into starts and stops. Switching it off leaves the character without input.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kestrun::walker {

class CharacterLocomotion;

class LocomotionHandler : public Component {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

protected:
    void Disabled() override;
    /// Before the locomotion's step, so that it moves on this frame's input.
    int Order() const override { return -10; }

private:
    void Tick() override;
};

}  // namespace kestrun::walker

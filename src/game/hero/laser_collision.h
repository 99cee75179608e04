/// The laser's reach: a trigger volume that holds whatever person, car or police unit it sweeps through, and kills it
/// a second later.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class LaserCollision : public Component {
public:
    static constexpr float Wait_2s = 1;  // s of game time from the touch to the kill

protected:
    void TriggerEntered(const Contact& contact) override;
};

}  // namespace kestrun::game

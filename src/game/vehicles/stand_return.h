/// On a vehicle that has a stand of its own (the tank, the taxi, the ambulance): once it has been switched off or
/// sent to a pool, it comes back to its stand a while later, so that it can always be found there. Waiting there it is
/// held still, so that traffic brushing past cannot shove it along the street; the hero's getting in frees it.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class StandReturn : public Component {
public:
    static constexpr float returnDelay = 15;  // s of game time after it was switched off

    Ref<Object> stand;

    void Return();

protected:
    void Started() override;
    void Disabled() override;

private:
    void Wait();
};

}  // namespace kestrun::game

/// The hero's rider body on his own bike: it leans into turns by the animator's "right", and its hands and feet go
/// to the grips and pegs. Only the left foot waits until the bike is under way, so that at a stop the rider stands
/// it on the ground as the riding clips have it.
#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/rider_points.h"

namespace kestrun::bike {
class BikeControl;
}

namespace kestrun::game {

/// On the object of the rider's animator; whoever seats the rider fills it in.
class MyBiker : public Component {
public:
    static constexpr float footUpSpeed = 3;    // m/s above which the left foot leaves the ground for its peg
    static constexpr float reverseSpeed = -1;  // m/s of signed speed at or below which the left foot stays down

    Ref<Animator> animator;
    /// The body whose animator must be enabled for the limbs to be placed.
    Ref<Object> player;
    RiderPoints IKPoints;
    bool ikActive = false;
    /// -1..1, positive into a right turn; the animator's "right" each frame.
    float steer = 0;
    /// m/s, negative while the bike is in reverse; worked out each frame.
    float speed = 0;
    Ref<bike::BikeControl> rmc;

protected:
    void Tick() override;
    void PoseLimbs() override;

private:
    bool PassRuns() const;

    /// The limbs that this placed in the latest pass: the engine keeps a goal until it is cleared.
    std::array<bool, 4> held{};
};

}  // namespace kestrun::game

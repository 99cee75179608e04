/// Walks the character to a point and turns it to a heading, as before getting into a car. The locomotion starts it
/// for an ability that has a start location, and starts that ability on arrival.
#pragma once

#include "kits/walker/ability.h"

namespace kestrun::walker {

class MoveTowards : public Ability {
public:
    float arriveDistance = 0.15f;  // m from the point that counts as there
    float arriveAngle = 10;        // degrees from the heading that count as facing it
    float speed = 1;               // of a full stick
    float timeout = 5;             // s after which it gives up
    /// s without coming `progressStep` closer after which the way counts as blocked, as by the car's own body; the
    /// character then steps onto the point, so that what it walked for still happens.
    float blockedTime = 0.5f;
    float progressStep = 0.05f;  // m

    MoveTowards();

    /// Walks to `target`; `then` starts on arrival, if set.
    bool MoveTo(const Pose& target, Ability* then = nullptr);

protected:
    bool CanStart() override { return hasTarget; }
    void Update() override;
    void ModifyMotion(Motion& motion) override;
    void Stopped(bool forced) override;
    bool StopsOnStart(const Ability& other) const override;

private:
    Pose target;
    Ref<Ability> next;
    bool hasTarget = false;
    bool arrived = false;
    float closest = 0;    // m: the nearest it has come
    float closestAt = 0;  // s: when it came that near
};

}  // namespace kestrun::walker

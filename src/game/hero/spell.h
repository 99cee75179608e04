/// A spell: a bolt that flies along its forward and strikes the first thing in its way, killing the person, car or
/// police unit it strikes. Its looks are the content's, shown on the strike.
#pragma once

#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kestrun::game {

class SpellProjectile : public Component {
public:
    static constexpr float lookAhead = 10;  // m of the ray cast each frame
    static constexpr float margin = 0.3f;   // m beyond this frame's step that still counts as a strike

    float speed = 25;  // m/s
    float life = 3;    // s of game time before it goes, struck or not
    LayerMask collidesWith = everyLayer;
    bool struck = false;

    /// Where it struck, and the surface's normal there.
    Event<Vec3, Vec3> onStrike;

protected:
    void Created() override { Self().Destroy(life); }

private:
    void Tick() override;
    void Strike(Object& target);
};

}  // namespace kestrun::game

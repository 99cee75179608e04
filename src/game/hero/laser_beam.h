/// The hero's energy beam: from the hand to whatever lies under the cross-hair, killing the person, car or police
/// unit it rests on a second after it first touches it. `LaserBeamPower` on the walking hero switches it; the hub's
/// laser power drives that.
#pragma once

#include "engine/physics/physics.h"
#include "game/hero/beam_drawing.h"

namespace kestrun::ui {
class RectTransform;
}
namespace kestrun::walker {
class Health;
}

namespace kestrun::game {

class MagicBeamScript : public BeamDrawing {
public:
    static constexpr float wait2s = 1;  // s of game time from the first touch to the kill

    /// The cross-hair is authored; otherwise it is the hub's.
    bool isGamePlay = false;
    Ref<ui::RectTransform> Crosshair;
    LayerMask layermask = everyLayer;
    /// The target picked last.
    Ref<walker::Health> health;

    void SetDefaultCrosshair();
    /// From `start` along `direction`, which need not be of unit length.
    void ShootBeamInDir(Vec3 start, Vec3 direction);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void Tick() override;
    void Pick(Object& struck);
};

class LaserBeamPower : public Component {
public:
    Ref<Object> BeamSpawn;
    Ref<MagicBeamScript> magicBeamScript;

    void EnableDisableLaserBeam(bool on);
};

}  // namespace kestrun::game

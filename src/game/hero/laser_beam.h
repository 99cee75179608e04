/// The hero's energy beam: from the hand to whatever lies under the cross-hair, killing the person, car or police
/// unit it rests on a second after it first touches it. `LaserBeamPower` on the walking hero switches it; the hub's
/// laser power drives that.
#pragma once

#include "game/hero/beam_drawing.h"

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

protected:
    void Created() override;
    void Disabled() override;
    Ref<ui::RectTransform> Aim() const override { return Crosshair; }
    std::optional<RaycastHit> Strike(Vec3 origin, Vec3 direction) const override;
    /// Picks what the beam kills.
    void Struck(Object& struck) override;
};

class LaserBeamPower : public Component {
public:
    Ref<Object> BeamSpawn;
    Ref<MagicBeamScript> magicBeamScript;

    void EnableDisableLaserBeam(bool on);
};

}  // namespace kestrun::game

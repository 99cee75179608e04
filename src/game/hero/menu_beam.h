/// The energy beam as the main menu's power preview draws it: the same beam from the hero's hands to the point of
/// the stage under a spot of the screen, with a glow where it leaves the hands, and harming nothing.
#pragma once

#include "game/hero/beam_drawing.h"

namespace kestrun::ui {
class RectTransform;
}

namespace kestrun::game {

class MagicBeamScriptMainMenu : public BeamDrawing {
public:
    std::vector<Template> beamStartPrefab;
    Ref<Object> beamStart;
    /// The spot of the screen that the beam lands under.
    Ref<ui::RectTransform> xyz;

    /// From `start` along `direction`, which need not be of unit length.
    void ShootBeamInDir(Vec3 start, Vec3 direction);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void Tick() override;
};

}  // namespace kestrun::game

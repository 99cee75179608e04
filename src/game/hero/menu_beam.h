/// The energy beam as the main menu's power preview draws it: the same beam from the hero's hands to the point of
/// the stage under a spot of the screen, with a glow where it leaves the hands, and harming nothing.
#pragma once

#include "game/hero/beam_drawing.h"

namespace kestrun::game {

class MagicBeamScriptMainMenu : public BeamDrawing {
public:
    std::vector<Template> beamStartPrefab;
    Ref<Object> beamStart;
    /// The spot of the screen that the beam lands under.
    Ref<ui::RectTransform> xyz;

protected:
    void Created() override;
    void Disabled() override;
    Ref<ui::RectTransform> Aim() const override { return xyz; }
    std::optional<RaycastHit> Strike(Vec3 origin, Vec3 direction) const override;
    void Laid(Vec3 start, Vec3 end) override;
};

}  // namespace kestrun::game

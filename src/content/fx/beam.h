/// A beam of light between two points, such as the energy beam and the laser: a bright core in a wider glow that
/// wavers and flickers, with a flash and sparks where it lands. Its parts are the children "Core", "Glow" and "End".
#pragma once

#include "engine/render/line_renderer.h"

namespace kestrun::game {
class BeamDrawing;
}

namespace kestrun::content::fx {

class Beam : public Component {
public:
    float reach = 60;         ///< m along the object's forward when the game has not aimed it
    int segments = 12;        ///< pieces of the wavering line
    float waver = 0.12f;      ///< m the middle of the glow strays from the straight line
    float waverSpeed = 9;     ///< waves per s that run along it
    float flicker = 0.25f;    ///< share of the width that comes and goes
    float flickerSpeed = 30;  ///< changes of width per s

    /// From where to where, in the world; until the next call.
    void Aim(Vec3 from, Vec3 to);
    /// Back to shining along the object's forward.
    void Release() { aimed = false; }

    Vec3 From() const;
    Vec3 To() const;

protected:
    void Created() override;

private:
    void LateTick() override;
    void Lay(LineRenderer& line, float width, float stray, Vec3 from, Vec3 to) const;

    Ref<LineRenderer> core, glow;
    Ref<Object> end;
    float coreWidth = 0, glowWidth = 0;  ///< m, as authored
    Vec3 from, to;
    bool aimed = false;
};

/// Lays the look that `beam` made of its line wherever the game lays the beam.
void FollowLaidBeam(game::BeamDrawing& beam);

}  // namespace kestrun::content::fx

/// The light and air of the world: the sun, the sky and the fog. Time of day is a matter of changing these.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrun {

/// The world's settings, which start at a clear afternoon with each new engine.
struct EnvironmentSettings {
    Color skyTop = Color::Hex(0x2d6bd4);
    Color skyHorizon = Color::Hex(0xaecdec);
    Color skyGround = Color::Hex(0x8e9aa6);      ///< below the horizon, where no ground hides it
    Color fogColor = Color::Hex(0xaecdec);       ///< keep near the horizon's colour, so that far things melt into it
    float fogDensity = 0.003f;                   ///< per m beyond the start
    float fogStart = 60;                         ///< m from the camera
    Color ambientSky = Color::Hex(0x86a9e2);     ///< light from above on surfaces out of the sun
    Color ambientGround = Color::Hex(0x8a7f72);  ///< light bounced up from the ground
    float ambientIntensity = 0.8f;
    /// 0 by day, 1 at night: how many lit windows glow.
    float windowLight = 0;
};

struct Environment {
    static EnvironmentSettings& Current();
};

/// The sun: it shines along its object's forward axis. The first one enabled lights the world.
class Light : public Component {
public:
    Color color = Color::Hex(0xfff1d6);
    float intensity = 1.15f;      ///< times the colour
    float shadowStrength = 0.8f;  ///< 0 casts no shadows, 1 leaves only sky light in them

    Vec3 Direction() const { return Self().Forward(); }
    /// The one that lights the world, or empty.
    static Ref<Light> Sun();

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun

/// The hero's energy beam: from the hand to whatever lies under the cross-hair, killing the person, car or police
/// unit it rests on a second after it first touches it. `LaserBeamPower` on the walking hero switches it; the hub's
/// laser power drives that.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"

namespace kestrun::ui {
class RectTransform;
}
namespace kestrun::walker {
class Health;
}

namespace kestrun::game {

class MagicBeamScript : public Component {
public:
    static constexpr float killDelay = 1;     // s of game time from the first touch
    static constexpr float reach = 5000;      // m: as far as anything can be seen
    static constexpr float missLength = 100;  ///< times the aim's length that a beam that meets nothing goes

    /// The beam's looks; those at `currentBeam` are made when it is created.
    std::vector<Template> beamLineRendererPrefab;
    std::vector<Template> beamEndPrefab;
    int currentBeam = 0;
    Ref<Object> beam;
    /// The beam's lines, which share one texture that runs along them.
    std::vector<Ref<LineRenderer>> line;
    Ref<Object> beamEnd;
    float beamEndOffset = 1;       // m short of what it strikes that the beam ends
    float textureScrollSpeed = 8;  // texture lengths per s that the picture runs from the hand outwards
    float textureLengthScale = 3;  // m of beam that one repeat of the texture covers
    /// The cross-hair is authored; otherwise it is the hub's.
    bool isGamePlay = false;
    Ref<ui::RectTransform> Crosshair;
    LayerMask layermask = everyLayer;
    /// The target picked last.
    Ref<walker::Health> health;

    /// Raised each frame with where the beam starts and ends, for its looks.
    Event<Vec3, Vec3> onBeamLaid;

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
    void ScrollTexture(float length);
};

class LaserBeamPower : public Component {
public:
    Ref<Object> BeamSpawn;
    Ref<MagicBeamScript> magicBeamScript;

    void EnableDisableLaserBeam(bool on);
};

}  // namespace kestrun::game

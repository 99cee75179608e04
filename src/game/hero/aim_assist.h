/// Aim assists: a fat ray along the aiming line that finds a target close to it, and a mark laid over that target on
/// the screen. `AimAssistLaserBeam` marks targets for the hero's beam; the rocket fire shares the search.
#pragma once

#include <optional>

#include "engine/physics/queries.h"
#include "engine/scene/component.h"

namespace kestrun {
class Camera;
namespace ui {
class RectTransform;
}
}  // namespace kestrun

namespace kestrun::game {

/// Targets this far off the aiming line or more are not taken.
inline constexpr float assistAngle = 30;  // degrees

/// What a sphere of that radius meets along `origin`'s forward within `range`.
std::optional<RaycastHit> AssistCast(const Object& origin, float radius, float range, LayerMask layers);

/// One look of an aim assist along `origin`'s forward.
struct AssistSearch {
    enum class Outcome { Nothing, OffLine, Found };

    Outcome outcome = Outcome::Nothing;
    Ref<Object> target;
    float angle = 0;  ///< degrees off the line
};
/// `OffLine` for a target at `assistAngle` or more off the line, which leaves the assist as it was.
AssistSearch SearchAssist(const Object& origin, float radius, float range, LayerMask layers);
/// Degrees between the two; 0 when either has no length.
float AngleBetween(Vec3 a, Vec3 b);
/// Shows the mark over that point of the world, as `camera` sees it.
void MarkOnScreen(ui::RectTransform& mark, const Camera& camera, Vec3 point);
void HideMark(const Ref<ui::RectTransform>& mark);

class AimAssistLaserBeam : public Component {
public:
    /// The aiming origin and line.
    Ref<Object> orgionalFireRotation;
    float aimAssistSize = 2;  // m, the radius of the search
    float range = 100;        // m
    LayerMask ignoreMask = everyLayer;
    /// Taken from the hub when it is created: its player camera and its target mark.
    Ref<Camera> cam;
    Ref<ui::RectTransform> enemyIdicator;
    bool isAimAssistFire = false;
    float angleToPlayer = 0;  ///< degrees between the aiming line and the latest target found

protected:
    void Created() override;
    void Disabled() override { HideMark(enemyIdicator); }

private:
    void Tick() override;
};

}  // namespace kestrun::game

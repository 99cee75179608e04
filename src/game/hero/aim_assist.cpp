/*
 * Searches along an aiming line with a sphere cast and lays a mark on a target close enough to it.
 * SearchAssist sorts each look into nothing met, met but too far off the line, or found; Tick
 * turns that into the mark and the isAimAssistFire flag. The component switches itself off on
 * creation, so it searches only once something enables it.
 */
#include "game/hero/aim_assist.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/gameplay_controller.h"

namespace kestrun::game {

std::optional<RaycastHit> AssistCast(const Object& origin, float radius, float range, LayerMask layers) {
    return SphereCast(origin.Position(), radius, origin.Forward(), range, layers);
}

AssistSearch SearchAssist(const Object& origin, float radius, float range, LayerMask layers) {
    const std::optional<RaycastHit> hit = AssistCast(origin, radius, range, layers);
    if (!hit) return {};
    // An untagged part of a model stands for the body it belongs to.
    const Ref<Object> target = hit->body && hit->object->Tag().empty() ? Ref<Object>(hit->body->Self()) : hit->object;
    // The angle goes to the target's own position, not the point struck: the sphere may touch the
    // edge of a body whose position is 4 m ahead and 3 m aside, about 37 degrees, which is
    // OffLine.
    AssistSearch search{AssistSearch::Outcome::Found, target,
                        AngleBetween(origin.Forward(), target->Position() - origin.Position())};
    if (search.angle >= assistAngle) search.outcome = AssistSearch::Outcome::OffLine;
    return search;
}

float AngleBetween(Vec3 a, Vec3 b) {
    if (Length(a) < shortestDirection || Length(b) < shortestDirection) return 0;
    // Rounding can push the dot product just past 1, where acos gives NaN; NaN would slip through
    // the assistAngle test as Found.
    return glm::degrees(std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.f, 1.f)));
}

void MarkOnScreen(ui::RectTransform& mark, const Camera& camera, Vec3 point) {
    mark.Self().Show();
    const Vec3 screen = camera.WorldToScreen(point);
    const Ref<Object> parent = mark.Self().Parent();
    const Ref<ui::RectTransform> area = parent ? parent->Get<ui::RectTransform>() : Ref<ui::RectTransform>();
    if (!area) return;
    const ScreenRect rect = area->LocalRect();
    // The mark's position counts from its anchor, not from the area's origin: with min (-400,
    // -300), size (800, 600) and anchorMin (0, 0), the local point (0, 0) becomes (400, 300).
    const Vec2 anchor = rect.min + mark.anchorMin * rect.size;
    mark.position = area->ScreenToLocal({screen.x, screen.y}) - anchor;
}

void HideMark(const Ref<ui::RectTransform>& mark) {
    if (mark && mark->Self().IsActive()) mark->Self().Hide();
}

void AimAssistLaserBeam::Created() {
    if (const Ref<GameplayController>& hub = GameplayController::Instance) {
        cam = hub->Camera_Player;
        enemyIdicator = hub->enemyIdicator;
    }
    SetEnabled(false);
}

void AimAssistLaserBeam::Tick() {
    if (!orgionalFireRotation) return;
    const AssistSearch search = SearchAssist(*orgionalFireRotation, aimAssistSize, range, ignoreMask);
    if (search.outcome == AssistSearch::Outcome::Nothing) {
        isAimAssistFire = false;
        return HideMark(enemyIdicator);
    }
    angleToPlayer = search.angle;
    // The flag and the mark stay as the last look left them, though angleToPlayer already holds
    // the new angle.
    if (search.outcome == AssistSearch::Outcome::OffLine) return;
    if (enemyIdicator && cam) MarkOnScreen(*enemyIdicator, *cam, search.target->Position());
    isAimAssistFire = true;
}

}  // namespace kestrun::game

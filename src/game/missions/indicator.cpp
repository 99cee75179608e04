/*
 * Keeps a HUD mark on a world target, or at the screen's border when the target is out of view.
 * Each `Tick` projects the target, switches the look when it enters or leaves the view, finds a
 * place clear of buttons and banner ads, and moves the mark there. The camera-change event
 * supplies the camera and the body that distances are measured from. Derived indicators add a
 * distance label and a turning animation by extending the two look methods and `UpdateLabel`. The
 * indicators under one parent also sort themselves by distance.
 */
#include "game/missions/indicator.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/input/look_area.h"
#include "engine/render/camera.h"
#include "engine/render/screen_batch.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/indicator_edge.h"

namespace kestrun::game {
namespace {

// A mark 100 pixels across keeps 15 pixels free on each side.
constexpr float clearance = 0.15f;  // of the mark's size kept between it and what it stays clear of

}  // namespace

void RotationHelperZDirection::EnableAnimation() {
    tween::RotateBy(Self(), {0, 0, float(rotation)}, duration).With(Ease::Linear).PingPong(2).Play();
}

// An indicator without a target destroys itself at its next `Tick`, so it needs one before its
// first.
void IndicatorBase::SetValues(Ref<Camera> c, Ref<Object> t) {
    cam = std::move(c);
    target = std::move(t);
}

void IndicatorBase::OnCameraChangedDone() {
    Log::Info("Camear Change");
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return;
    cam = hub->ActiveCamera();
    // The ability's body counts only when the player is in no vehicle; otherwise distances are
    // measured from `hub->player`.
    const bool heroFlight =
        !hub->isPlayerInCar && !hub->isPlayerOnBike && !hub->isPlayerFlying && hub->isPlayerFlyingAbility;
    player = heroFlight ? hub->FlyPlayer : hub->player;
}

void IndicatorBase::Enabled() {
    indicator = Self().Get<ui::RectTransform>();
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub) return;
    // A player or HUD root that is already set is kept; the hub only fills in what is empty.
    if (!player) player = hub->player;
    if (!keepClearOf) keepClearOf = hub->canvasGroup;
    GameplayController::onCameraChanged.Add(*this, &IndicatorBase::OnCameraChangedDone);
}

void IndicatorBase::Disabled() { GameplayController::onCameraChanged.Remove(*this); }

void IndicatorBase::ApplyOnScreenLook() {
    if (IndicatorImage) IndicatorImage->color = onScreenColor;
}

void IndicatorBase::ApplyOffScreenLook() {
    if (IndicatorImage) IndicatorImage->color = offScreenColor;
}

void IndicatorBase::Tick() {
    if (!target) {
        Self().Destroy();
        return;
    }
    if (!cam) return;
    const Vec2 screen = Screen::Size();
    const Vec3 projected = cam->WorldToScreen(target->Position());
    // A point behind the camera can still project inside the screen's width and height, so its
    // depth must be positive too.
    _isElementOnScreen =
        projected.z > 0 && projected.x > 0 && projected.x < screen.x && projected.y > 0 && projected.y < screen.y;
    if (player) _distance = FlatDistance(player->Position(), target->Position());
    Vec2 point{projected.x, projected.y};
    if (_isElementOnScreen) {
        // The two flags let a look be applied only when the target crosses the edge of the view.
        // Applied every frame, it would keep restarting the animation of `TurningIndicator`.
        if (!onScreenColorChanged) {
            onScreenColorChanged = true;
            offScreenColorChanged = false;
            ApplyOnScreenLook();
        }
    } else {
        if (!offScreenColorChanged) {
            offScreenColorChanged = true;
            onScreenColorChanged = false;
            ApplyOffScreenLook();
        }
        point = ClearOfButtons(EdgePoint(point, screen, BorderIn(screen)), screen);
    }
    if (indicator) {
        // A target at the edge of the view keeps its mark whole on the screen. A mark held there no longer stands on
        // its target, so it keeps clear of the HUD along the border as one for a target out of view does.
        const Vec2 half = indicator->ScreenBounds().size / 2.f;
        // On a 1920 by 1080 screen, a 100 pixel mark for a target at x 1900 is held at 1870. The
        // inner `max` keeps the upper limit from falling below the lower one when the mark is
        // larger than the screen.
        const Vec2 held = glm::clamp(point, half, glm::max(screen - half, half));
        // A mark that needed no holding stays on its target, even over a button; only a held one
        // is moved clear.
        point = _isElementOnScreen && held != point ? ClearOfButtons(EdgePoint(held, screen, BorderIn(screen)), screen)
                                                    : held;
    }
    UpdateLabel();
    MoveTo(point);
    PaintOverFartherOnes();
}

void IndicatorBase::MoveTo(Vec2 point) {
    if (!indicator) return;
    const Ref<Object> parent = Self().Parent();
    const Ref<ui::RectTransform> space = parent ? parent->Get<ui::RectTransform>() : Ref<ui::RectTransform>();
    if (space) {
        // The anchor goes to the parent's pivot, so that it and the converted point share an
        // origin.
        indicator->Anchor(space->pivot);
        indicator->position = space->ScreenToLocal(point);
    } else {
        // Without a parent rectangle, the screen point is used as it is, from the corner anchor.
        indicator->Anchor({0, 0});
        indicator->position = point;
    }
}

// A hidden branch holds none, and the HUD is mostly hidden panels, so those are passed by whole, as are the
// indicators themselves.
void IndicatorBase::CollectObstacles(const Object& object, std::vector<Obstacle>& found) {
    if (!object.IsActiveInScene() || object.Get<IndicatorBase>()) return;
    if (const Ref<ui::RectTransform> rect = object.Get<ui::RectTransform>()) {
        const Ref<ui::PointerTarget> widget = object.Get<ui::PointerTarget>();
        // The look area lies under the whole screen, and so would a stretched cover.
        const Ref<ui::Graphic> shown = object.Get<ui::Graphic>();
        // A running widget is stored without its graphic, so it blocks even while transparent. A
        // plain graphic is stored with it, and `ClearOfButtons` checks on each call whether it can
        // be seen.
        if (widget && widget->IsRunning() && !object.Get<LookArea>()) {
            found.push_back({rect, {}});
        } else if (shown && shown->IsRunning()) {
            found.push_back({rect, shown});
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectObstacles(object.Child(i), found);
}

Vec2 IndicatorBase::ClearOfButtons(Vec2 point, Vec2 screen) {
    if (!keepClearOf || !indicator) return point;
    // Walking the whole HUD is costly, so the list is kept until the root or its revision changes.
    // The bounds are not kept: they are read anew below, so a widget that moves is still avoided.
    if (obstaclesOf.Get() != keepClearOf.Get() || obstaclesRevision != keepClearOf->Revision()) {
        obstacles.clear();
        CollectObstacles(*keepClearOf, obstacles);
        obstaclesOf = keepClearOf;
        obstaclesRevision = keepClearOf->Revision();
    }
    std::vector<ScreenRect> blocked;
    for (const Obstacle& obstacle : obstacles) {
        const ui::RectTransform* rect = obstacle.rect.Get();
        // The widget may have been destroyed since the list was built.
        if (!rect) continue;
        // Differing anchors mean a graphic stretched with its parent, such as a full-screen cover;
        // counting it would leave the mark no free place.
        const bool seen = !obstacle.shown || (!obstacle.shown->IsClear() && rect->anchorMin == rect->anchorMax);
        if (seen) blocked.push_back(rect->ScreenBounds());
    }
    // Nor under the bands that banner ads take along the top and the bottom.
    const ScreenEdges taken = Screen::TakenEdges();
    // The edges are shares of the screen's height: 0.1 of 1080 pixels blocks the lowest 108, and
    // at the top everything from 972 up.
    if (taken.bottom > 0) blocked.push_back({{0, 0}, {screen.x, taken.bottom * screen.y}});
    if (taken.top > 0) blocked.push_back({{0, (1 - taken.top) * screen.y}, {screen.x, taken.top * screen.y}});
    // A gap between, so that it does not read as part of a button that it would touch.
    const Vec2 size = indicator->ScreenBounds().size;
    // The longer side sets the gap for both axes: a 100 by 60 mark is placed as if it were 130 by
    // 90.
    return ClearAlongEdge(point, size + 2 * clearance * std::max(size.x, size.y), screen, BorderIn(screen), blocked);
}

void IndicatorBase::PaintOverFartherOnes() {
    const Ref<Object> parent = Self().Parent();
    if (!parent) return;
    for (int i = Self().SiblingIndex() - 1; i >= 0; --i) {
        const Ref<IndicatorBase> before = parent->Child(i).Get<IndicatorBase>();
        if (!before || !before->Self().IsActiveInScene()) continue;
        // Later siblings are painted on top, so the farther mark goes below the nearer: at 80 m it
        // moves under one at 30 m. Equal distances stay put, which avoids swapping every frame.
        // Only the closest active indicator before this one is compared, so a longer list sorts
        // itself over several frames.
        if (before->_distance < _distance) Self().SetSiblingIndex(i);
        return;
    }
}

float IndicatorBase::BorderIn(Vec2 screen) const {
    const float border = BorderPixels(screen, indicatorOffscreenBorder);
    if (!indicator) return border;
    const Vec2 size = indicator->ScreenBounds().size;
    // At least half the longer side, so that a mark centred on the border is whole on the screen.
    // With a border of 40 pixels, a 120 by 90 mark gets 60.
    return std::max(border, std::max(size.x, size.y) / 2);
}

void DistanceIndicator::ShowLabel(bool shown) {
    if (distanceText) distanceText->Self().SetActive(shown);
    if (distanceBacking) distanceBacking->SetActive(shown);
}

void DistanceIndicator::ApplyOnScreenLook() {
    IndicatorBase::ApplyOnScreenLook();
    Self().SetLocalScale(Vec3{1});
    ShowLabel(true);
    IsDistanceActive = true;
}

void DistanceIndicator::ApplyOffScreenLook() {
    IndicatorBase::ApplyOffScreenLook();
    Self().SetLocalScale(indicatorOffsetSize);
    // Off the screen the label is hidden, and clearing the flag below also stops `UpdateLabel`
    // from formatting text that nobody sees.
    ShowLabel(false);
    IsDistanceActive = false;
}

void DistanceIndicator::UpdateLabel() {
    // The text is rewritten only every `cadence` frames, which must not be 0 because it divides
    // the frame count.
    if (!IsDistanceActive || !distanceText || Time::FrameCount() % cadence != 0) return;
    // The cast drops the fraction, so 99.9 shows as "99m".
    distanceText->text = fmt::format("{}m", int(_distance));
}

void TurningIndicator::ApplyOnScreenLook() {
    DistanceIndicator::ApplyOnScreenLook();
    // Runs once each time the target comes into view, as the base applies this look only on that
    // change.
    if (rotationHelper) rotationHelper->EnableAnimation();
}

}  // namespace kestrun::game

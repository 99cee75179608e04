/// What the screen indicators share: an interface element that follows one target in the world. While the camera
/// sees the target it stands on it in the on-screen look; otherwise it stands at the screen's border toward the
/// target in the off-screen look, clear of the HUD's buttons, panels and words. Of several, the nearer target's is
/// drawn over the farther ones'. It follows the player's camera through every change of mode, and goes when its
/// target does. The eight kinds differ in their looks and label (indicator_kinds.h).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kestrun {
class Camera;
namespace ui {
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace kestrun

namespace kestrun::game {

/// Turns the indicator's arrow there and back once about the screen's normal, as its target comes into view.
class RotationHelperZDirection : public Component {
public:
    float duration = 0.25f;  // s of game time each way
    int rotation = 30;       // degrees

    void EnableAnimation();
};

class IndicatorBase : public Component {
public:
    Ref<Camera> cam;
    Ref<Object> target;
    /// Whose distance from the target counts; the hub's walking hero when empty as it is shown.
    Ref<Object> player;
    Color onScreenColor = Color::Hex(0xffffff);
    Color offScreenColor = Color::Hex(0xffffff, 0.8f);
    float indicatorOffscreenBorder = 0.075f;  ///< of half the shorter screen side, kept free at the edge; 0..1
    Ref<ui::RectTransform> indicator;
    /// Tinted with the two colours.
    Ref<ui::Image> IndicatorImage;
    /// The shown pointer targets (buttons, sticks, sliders), pinned panels and words below it that it stays clear of
    /// at the border; the hub's HUD when empty.
    Ref<Object> keepClearOf;

    bool _isElementOnScreen = false;
    float _distance = 0;  // m on the ground between `player` and `target`
    /// Which look is applied; neither at first.
    bool onScreenColorChanged = false, offScreenColorChanged = false;

    void SetValues(Ref<Camera> c, Ref<Object> t);
    /// Takes the camera and the body of the player's mode.
    virtual void OnCameraChangedDone();

protected:
    void Enabled() override;
    void Disabled() override;

    virtual void ApplyOnScreenLook();
    virtual void ApplyOffScreenLook();
    /// Once a frame, after the look and before the move.
    virtual void UpdateLabel() {}

private:
    /// A widget below `keepClearOf` that may stand in the way.
    struct Obstacle {
        Ref<ui::RectTransform> rect;
        /// What it shows, a picture or words, which blocks while seen and pinned; none for a pointer target, which
        /// always blocks.
        Ref<ui::Graphic> shown;
    };

    void Tick() override;
    /// Screen pixels from the bottom left.
    void MoveTo(Vec2 point);
    Vec2 ClearOfButtons(Vec2 point, Vec2 screen);
    /// Pixels in from the edge that its middle keeps: the border, or more, so that the whole mark stays on the screen.
    float BorderIn(Vec2 screen) const;
    /// What the HUD shows at or below `object` that an indicator must not cover: the running pointer targets and the
    /// shown pictures and words, of which the pinned ones count, such as the clock, the gauges, the health's number
    /// and the radio's panel.
    static void CollectObstacles(const Object& object, std::vector<Obstacle>& found);
    /// Moves it before the indicator painted just before it when that one's target is nearer, so that over a few
    /// frames the nearest comes out on top.
    void PaintOverFartherOnes();

    /// Found again only when the tree below `keepClearOf` changes: the HUD is large, and mostly stays as it is.
    std::vector<Obstacle> obstacles;
    Ref<Object> obstaclesOf;
    uint64_t obstaclesRevision = 0;
};

/// An indicator with the distance in metres as its label, which shows on screen and refreshes every `cadence`
/// frames.
class DistanceIndicator : public IndicatorBase {
public:
    Ref<ui::Text> distanceText;
    /// Shown and hidden with the label, behind it, so that it reads over a bright wall as over the night.
    Ref<Object> distanceBacking;
    Vec3 indicatorOffsetSize{0.8f};  ///< its scale while off screen
    /// The label refreshes.
    bool IsDistanceActive = false;

protected:
    explicit DistanceIndicator(int cadence) : cadence(cadence) {}

    void ApplyOnScreenLook() override;
    void ApplyOffScreenLook() override;
    void UpdateLabel() override;
    void ShowLabel(bool shown);

private:
    int cadence;
};

/// A distance indicator whose arrow turns as its target comes into view.
class TurningIndicator : public DistanceIndicator {
public:
    Ref<RotationHelperZDirection> rotationHelper;

protected:
    using DistanceIndicator::DistanceIndicator;

    void ApplyOnScreenLook() override;
};

}  // namespace kestrun::game

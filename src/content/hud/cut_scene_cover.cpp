/*
 * Makes the parts a cut scene is put together from and returns them to the caller, who decides
 * when the camera shows, when the black runs and what Skip does.
 */
#include "content/hud/cut_scene_cover.h"

#include "content/hud/style/widgets.h"
#include "engine/render/camera.h"

namespace kestrun::content::hud {
namespace {

constexpr int cutPriority = 10;     ///< over every camera of play
constexpr float fadeLeg = 0.45f;    // s into black, and as long back out
constexpr Vec2 skipSize{260, 104};  // reference px

}  // namespace

// The camera comes back shown, so it takes the view from play until the caller hides it.
Object& AddCutCamera(Object& parent, std::string_view name, float fieldOfView) {
    Object& view = parent.AddChild(name);
    auto& camera = view.Add<Camera>();
    camera.priority = cutPriority;
    camera.fieldOfView = fieldOfView;
    return view;
}

Object& AddBlackCover(Object& canvas, std::string_view name, float leg, TweenPreset::Start when) {
    Object& cover = canvas.AddChild(name);
    cover.Add<ui::RectTransform>().Stretch();
    auto& black = cover.Add<ui::Image>();
    black.color = Color::Hex(0x000000);
    black.raycastTarget = false;
    auto& group = cover.Add<ui::CanvasGroup>();
    group.alpha = 0;
    // Two legs make one round trip: with a leg of 0.45 s the screen is fully black at 0.45 s and
    // clear again at 0.9 s, so a cut belongs at the end of the first leg.
    cover.Add<TweenPreset>(tween::Fade(group, 1, leg).With(Ease::InOutQuad).PingPong(2), when);
    return cover;
}

Object& AddBlankPanel(Object& canvas) { return AddBlackCover(canvas, "BlankPanelScreen", fadeLeg); }

ui::Button& AddCutSkip(Object& canvas) {
    ui::Button& skip = AddButton(canvas, "Skip", "Skip", ButtonLook::Secondary, skipSize);
    Place(skip.Self(), {1, 0}, {-style::margin, style::margin});
    return skip;
}

}  // namespace kestrun::content::hud

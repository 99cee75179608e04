#include "content/menus/wheel_button.h"

#include "content/hud/hud_layout.h"
#include "engine/render/camera.h"
#include "game/core/gameplay_controller.h"
#include "game/frontend/spin_wheel_dialog.h"

namespace kestrun::content::menus {
namespace {

using namespace hud;

/// Under the coins' "+", clear of the flight switch at the right edge and of the powers below.
constexpr Vec2 spinCorner{layout::getCoinsCorner.x, layout::pauseCorner.y - layout::iconButton - style::spacing};
constexpr Vec2 dialogSize{720, 300};

}  // namespace

void AddWheelButton(game::GameplayController& hub, Object& world, Object& hud) {
    ui::Button& spin = AddIconButton(hud, "Spin", Icon::Spin, {}, ButtonLook::Reward);
    Place(spin.Self(), layout::topRight, spinCorner);
    spin.onClick.Add(hub, &game::GameplayController::ShowAd);

    Object& panel = AddPopup(hud, "WheelCountdown", dialogSize, "The wheel of prizes");
    // On the whole popup, which it closes when the count is done.
    auto& countdown = panel.Parent()->Add<game::ZAdDialog>();
    ui::Text& words = AddLabel(panel, "Count", "", style::headingText);
    words.Rect().position = {0, -30};
    countdown.adText = words;
    panel.Parent()->Hide();
    hub.adDialog = *panel.Parent();

    Object& standIn = world.AddChild("DummyCamHeli");
    Camera& view = standIn.Add<Camera>();
    if (hub.drone_Camera) view.priority = hub.drone_Camera->priority;
    standIn.Hide();
    hub.DummyCamHeli = standIn;
}

}  // namespace kestrun::content::menus

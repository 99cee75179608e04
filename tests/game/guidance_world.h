/// A hub with the player's cameras and a HUD on a 1920 x 1080 screen, for the indicators, the beacon and the bars.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/screen_batch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/missions/indicator_kinds.h"
#include "hub_fixture.h"

namespace kestrun::game {

// The constructor does all the setup, so a derived test starts with a wired hub and calls neither
// AddScene nor LoadHub. The objects are also kept as members so that a test can move or hide the
// same ones the hub refers to.
class GuidanceTest : public HubTest {
protected:
    static constexpr Vec2 screen{1920, 1080};

    // The screen size is set before the canvas and the stretched controls are made, so layout
    // starts from 1920 x 1080. The hub comes last because its setup function hands it the objects
    // made above.
    GuidanceTest() {
        Screen::SetSize(screen);
        hero = NewObject("Hero");
        flyer = NewObject("Flyer");
        hud = NewObject("Hud");
        hud->Add<ui::Canvas>();
        controls = hud->AddChild("PlayerControls");
        controls->Add<ui::RectTransform>().Stretch();
        hub = Spawn<GameplayController>([this](GameplayController& h) {
            h.player = hero;
            h.FlyPlayer = flyer;
            h.canvasGroup = hud;
            h.playerControls = controls;
            h.Camera_Player = AddCamera("PlayerCamera");
            h.Camera_Car = AddCamera("CarCamera");
            h.FlyCamera = AddCamera("FlyCamera");
            h.screenIndicator = IndicatorLook<ScreenIndicator>();
            h.TaxiIndicater = IndicatorLook<TaxiIndicator>();
            h.HelicopterIndicater = IndicatorLook<HelicopterIndicator>();
            h.enemyIndicater = IndicatorLook<EnemyIndicater>();
        });
    }

    static Ref<Camera> AddCamera(std::string_view name) { return NewObject(name).Add<Camera>(); }

    /// A square with a label and an arrow, or for the helicopter an icon inside, as the content's looks have.
    template <class Kind>
    static Template IndicatorLook() {
        // Kind is fixed at compile time, so the function needs no captures. Branches that do not
        // fit the kind are discarded, which is why a field such as distanceText can be named here
        // although other kinds lack it.
        return [](Object& root) {
            root.Add<ui::RectTransform>().size = {80, 80};
            Kind& indicator = root.Add<Kind>();
            indicator.onScreenColor = Color::Hex(0x00ff00);
            indicator.offScreenColor = Color::Hex(0xff0000);
            // The test also holds for DistanceIndicator itself, not just for kinds derived from
            // it. Backing and label start hidden, so a test that finds them active knows the
            // indicator showed them.
            if constexpr (std::is_base_of_v<DistanceIndicator, Kind>) {
                indicator.IndicatorImage = root.Add<ui::Image>();
                indicator.indicatorOffsetSize = Vec3{0.5f};
                Object& backing = root.AddChild("DistanceBacking");
                backing.Add<ui::RectTransform>();
                backing.Hide();
                indicator.distanceBacking = backing;
                Object& label = root.AddChild("Distance");
                label.Add<ui::RectTransform>();
                label.Hide();
                indicator.distanceText = label.Add<ui::Text>();
            } else {
                root.Add<ui::Image>();
                Object& icon = root.AddChild("Icon");
                icon.Add<ui::RectTransform>();
                indicator.MainImage = icon.Add<ui::Image>();
            }
            // Checked apart from the branch above, so a kind may get both a distance label and an
            // arrow, one of them, or neither.
            if constexpr (std::is_base_of_v<TurningIndicator, Kind>) {
                Object& arrow = root.AddChild("Arrow");
                arrow.Add<ui::RectTransform>();
                indicator.rotationHelper = arrow.Add<RotationHelperZDirection>();
            }
            // An exact match, unlike the two base checks: a kind derived from HelicopterIndicator
            // would get no inner icon here.
            if constexpr (std::is_same_v<Kind, HelicopterIndicator>) indicator.InnerIcon = root.AddChild("Inner");
        };
    }

    Ref<Object> hero, flyer, hud, controls;
    Ref<GameplayController> hub;
};

}  // namespace kestrun::game

#include "content/hud/indicator_look.h"

#include <optional>

#include "content/hud/style/raster.h"
#include "content/hud/style/widgets.h"
#include "engine/core/static.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/indicator_kinds.h"

namespace kestrun::content::hud {
namespace {

using namespace shape;

constexpr float pinSize = 84;        // reference px across the pin
constexpr float innerIcon = 34;      // reference px across the icon inside it
constexpr float labelHeight = 40;    // reference px of the distance under it
constexpr float labelShrink = 0.6f;  // of its size that a long distance shrinks to
constexpr float offScreenScale = 0.8f;
constexpr float turnTime = 0.18f;  // s each way of the turn as the target comes into view
constexpr int turnDegrees = 20;
constexpr Color outline = Color::Hex(0x141a26, 0.9f);
constexpr Color labelBacking = Color::Hex(0x141a26, 0.6f);  // under the distance
constexpr float offScreenAlpha = 0.9f;
constexpr int pinPixels = 128;

Shape Pin(float grow) {
    return Join({Circle({0, 0.3f}, 0.6f + grow),
                 Polygon({{-0.52f - grow, 0.02f}, {0, -0.92f - grow * 1.6f}, {0.52f + grow, 0.02f}})});
}

/// White, for the image to tint, on a dark rim that reads on the bright sky and the pale plaza; the hole takes the
/// icon inside.
Static<TextureId> pinTexture;

TextureId PinTexture() {
    TextureId& texture = pinTexture;
    if (!texture) {
        Raster raster = Raster::UnitSquare(pinPixels, 0.94f);
        raster.Fill(Pin(0.1f), outline);
        raster.Fill(Pin(0), Color{});
        raster.Fill(Circle({0, 0.3f}, 0.3f), outline);
        texture = Textures::Create(raster.Picture());
    }
    return texture;
}

template <class Kind>
Template Look(std::string_view name, Color color, std::optional<Icon> inside = {}) {
    return [name, color, inside](Object& root) {
        root.SetName(name);
        root.Add<ui::RectTransform>().size = Vec2{pinSize};
        Kind& indicator = root.Add<Kind>();
        indicator.onScreenColor = color;
        indicator.offScreenColor = color.WithAlpha(offScreenAlpha);
        constexpr bool enemy = std::is_same_v<Kind, game::EnemyIndicater>;
        // The pin is the image that the looks tint, and the arrow that turns; the enemy's tints its own object.
        Object& pin = enemy ? root : root.AddChild("Pin");
        if (!enemy) pin.Add<ui::RectTransform>().Stretch();
        ui::Image& image = pin.Add<ui::Image>();
        image.texture = PinTexture();
        image.raycastTarget = false;
        Ref<Object> icon;
        if (inside) {
            ui::Image& picture = AddIcon(pin, "Inner", *inside, innerIcon);
            picture.raycastTarget = false;
            Place(picture.Self(), {0.5f, 0.5f}, {0, pinSize * 0.15f});
            icon = picture.Self();
        }
        if constexpr (enemy) {
            indicator.MainImage = icon->Get<ui::Image>();
        } else {
            indicator.IndicatorImage = image;
            indicator.indicatorOffsetSize = Vec3{offScreenScale};
            // No wider than the pin, which is kept on the screen at its edges; drawn before the words.
            ui::Image& backing = AddBar(root, "DistanceBacking", {pinSize, labelHeight}, labelBacking);
            Place(backing.Self(), {0.5f, 0}, {0, -labelHeight});
            backing.Self().Hide();
            indicator.distanceBacking = backing.Self();
            ui::Text& label = AddLabel(root, "Distance", "", style::smallText);
            label.style.bold = true;
            label.style.wrap = false;
            label.style.shrinkTo = labelShrink;
            label.Rect().size = {pinSize, labelHeight};
            Place(label.Self(), {0.5f, 0}, {0, -labelHeight});
            label.Self().Hide();
            indicator.distanceText = label;
            if constexpr (std::is_same_v<Kind, game::HelicopterIndicator>) {
                indicator.InnerIcon = icon;
            } else {
                auto& turn = pin.Add<game::RotationHelperZDirection>();
                turn.duration = turnTime;
                turn.rotation = turnDegrees;
                indicator.rotationHelper = turn;
            }
        }
    };
}

}  // namespace

void AddIndicatorLooks(game::GameplayController& hub) {
    hub.screenIndicator = Look<game::ScreenIndicator>("ScreenIndicator", palette::accent);
    hub.Support_Indicater = Look<game::SupportIndicator>("SupportIndicator", Color::Hex(0xffa600));
    hub.FBI_Indicater = Look<game::FBI_Indicator>("FbiIndicator", Color::Hex(0xda00ff));
    hub.Rescue_Indicater = Look<game::RescueIndicator>("RescueIndicator", Color::Hex(0x007fff));
    hub.Ambulance_Indicater = Look<game::AmbulanceIndicator>("AmbulanceIndicator", palette::signalRed);
    hub.TaxiIndicater = Look<game::TaxiIndicator>("TaxiIndicator", palette::taxiYellow);
    hub.HelicopterIndicater = Look<game::HelicopterIndicator>("HelicopterIndicator", palette::sky, Icon::Up);
    hub.enemyIndicater = Look<game::EnemyIndicater>("EnemyIndicator", palette::danger, Icon::Aim);
}

}  // namespace kestrun::content::hud

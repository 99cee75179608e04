/// The full-screen map behind the HUD's Map button: it opens over the current gameplay view, centred where the
/// player stands, and a tap on an icon tells what it is; a story mission's icon offers to start that mission for a
/// rewarded ad.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kestrun::ui {
class Text;
}

namespace kestrun::game {

class DecideIconType {
public:
    enum class IconType {
        SupportIcon = 0,
        FbiIcon = 1,
        RescueIcon = 2,
        AmbulanceIcon = 3,
        TaxiIcon = 4,
        HeliIcon = 5,
        LocationIcon = 6,
        EnemyIcon = 7,
        CheckpointIcon = 8,
        AmbulanceMission = 9,
        Player = 10,
    };
};

class LargeMap final : public Component {
public:
    /// The gameplay view hidden while the map is open, taken when it opens.
    Ref<Object> cam;
    /// What the full-screen map is centred on.
    Ref<Object> largeCamera;
    Ref<Object> closeButton, Info;
    Ref<Object> playerControls;

    void OpenLargeMap();
    /// Nothing while it is closed: the view it would bring back may belong to a mode the player has left.
    void CloseLargeMap();

private:
    void ShowMap(bool shown);

    bool open = false;
};

/// On an item of the full-screen map: what a tap on it tells.
class IconsPopup final : public Component {
public:
    DecideIconType::IconType Icon_type = DecideIconType::IconType::LocationIcon;
    /// The item's name or description.
    std::string sb;

    void GetIconInfo();
};

/// The descriptions that taps on the full-screen map show.
class LargeMapIcons final : public Component {
public:
    static constexpr float descriptionTime = 1;  // s of game time that an icon's description shows

    Ref<ui::Text> IconDescription;
    Ref<Object> IconDescripObj;
    Ref<ui::Text> MissionDescript;
    Ref<Object> MissionDescriptObj;
    /// The kind icons shown with a story mission's offer.
    Ref<Object> SupportIcon, FbiIcon, RescueIcon;

    void SetMissionDecription(const std::string& text);
    /// The kind icon of the manager's current mission kind.
    void SetMissionIcon(bool isEnable);
    void SetIconDescription(const std::string& text);
    void DisableIconDescription();

protected:
    /// Closing the map takes an icon's description and a mission's offer with it.
    void Disabled() override;
};

}  // namespace kestrun::game

/*
 * The map icons and the large map itself are driven here against a loaded city. Each test calls
 * LoadCity first, because taps reach the icons through the gameplay hub and the map asks the hub
 * which view is in use. The components are spawned with plain child objects in their fields, so a
 * check can read straight from those objects what is shown. Tapping leaves its result in the
 * mission manager and the icons, while opening and closing the map swaps the player's view and
 * controls for the map's own parts.
 */
#include "game/missions/large_map.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "kits/car/car_camera.h"
#include "mission_fixture.h"

namespace kestrun::game {
namespace {

using IconType = DecideIconType::IconType;

class LargeMapTest : public MissionTest {
protected:
    // The two notes and three kind icons start hidden, so one found active later was shown by a
    // tap. Tap gives its popup no reference to these icons, so `hub.largeMapIcon` must be set
    // before the first tap.
    LargeMapIcons& Icons(GameplayController& hub) {
        LargeMapIcons& icons = Spawn<LargeMapIcons>([](LargeMapIcons& made) {
            Object& self = made.Self();
            made.IconDescripObj = self.AddChild("IconDescription");
            made.IconDescription = made.IconDescripObj->Add<ui::Text>();
            made.MissionDescriptObj = self.AddChild("MissionDescription");
            made.MissionDescript = made.MissionDescriptObj->Add<ui::Text>();
            for (Ref<Object>* kind : {&made.SupportIcon, &made.FbiIcon, &made.RescueIcon}) {
                *kind = self.AddChild("Kind");
                (*kind)->Hide();
            }
            made.IconDescripObj->Hide();
            made.MissionDescriptObj->Hide();
        });
        hub.largeMapIcon = icons;
        return icons;
    }
    // Every tap builds a new popup under the hub, so whatever carries over between taps is held
    // outside the popup. The hub instance is dereferenced at once, which is why LoadCity has to
    // come first.
    static void Tap(IconType type, const std::string& text) {
        Object& item = GameplayController::Instance->Self().AddChild("Item");
        IconsPopup& popup = item.Add<IconsPopup>();
        popup.Icon_type = type;
        popup.sb = text;
        popup.GetIconInfo();
    }
};

TEST_F(LargeMapTest, AMissionIconOffersItsKindAndOtherIconsTellWhatTheyAreForASecond) {
    GameplayController& hub = LoadCity();
    LargeMapIcons& icons = Icons(hub);
    // Three offers in a row without a pause: the last one sets the mission type, and the icons of
    // the two before it must be off again.
    Tap(IconType::SupportIcon, "Depot");
    Tap(IconType::RescueIcon, "Bus");
    Tap(IconType::FbiIcon, "Raid");
    EXPECT_EQ(manager->mission_type, Kind::FBI);
    EXPECT_EQ(icons.MissionDescript->text, "Watch Video AD to Start <color=#DA00FF>Raid</color>");
    EXPECT_TRUE(icons.MissionDescriptObj->IsActive());
    EXPECT_TRUE(icons.FbiIcon->IsActive());
    EXPECT_FALSE(icons.SupportIcon->IsActive()) << "only the offered kind's icon shows";
    EXPECT_FALSE(icons.RescueIcon->IsActive());

    Tap(IconType::TaxiIcon, "Taxi stand");
    // A taxi stand starts no mission, so its tap must leave the FBI offer standing and fill only
    // the other text.
    EXPECT_EQ(manager->mission_type, Kind::FBI);
    EXPECT_EQ(icons.IconDescription->text, "Taxi stand");
    // The first note starts at 0 s and the second at 0.6 s. At 1.2 s the first note's second is
    // over, yet the text must stay until 1.6 s; the last check comes at 1.7 s.
    Advance(0.6f);
    Tap(IconType::CheckpointIcon, "Checkpoint");
    Advance(0.6f);
    EXPECT_TRUE(icons.IconDescripObj->IsActive()) << "a second tap shows its own full second";
    Advance(0.5f);
    EXPECT_FALSE(icons.IconDescripObj->IsActive());

    Tap(IconType::TaxiIcon, "Taxi stand");
    // The map closes while the new note still has its full second to run, so the note is gone
    // because of the closing and not because its time ran out.
    icons.Self().Hide();
    icons.Self().Show();
    EXPECT_FALSE(icons.IconDescripObj->IsActive()) << "a closed map takes its note along";
    EXPECT_FALSE(icons.MissionDescriptObj->IsActive()) << "and its offer, which the next visit has not asked for";
}

TEST_F(LargeMapTest, OpeningHidesTheViewOfTheModeAndClosingBringsItBack) {
    GameplayController& hub = LoadCity();
    Object& rig = hub.Self().AddChild("CarRig");
    // The car's camera component sits on the rig and its lens on a child. The map is expected to
    // hide the whole rig, so the rig is the view listed for the car below.
    hub.vkcCamera = rig.Add<car::CarCamera>();
    hub.Camera_Car = rig.AddChild("Lens").Add<Camera>();
    Object& walking = hub.Self().AddChild("WalkingView");
    hub.Camera_Player = walking.Add<Camera>();
    Object& flight = hub.Self().AddChild("FlightView");
    hub.FlyCamera = flight.Add<Camera>();
    LargeMap& map = Spawn<LargeMap>([](LargeMap& made) {
        made.largeCamera = made.Self().AddChild("MapCentre", {0, 300, 0}, {});
        made.closeButton = made.Self().AddChild("Close");
        made.Info = made.Self().AddChild("Legend");
        made.playerControls = made.Self().AddChild("Controls");
        // The map's parts start hidden while the controls stay shown, so that opening and closing
        // each have something to flip in both groups.
        for (const Ref<Object>& shown : {made.largeCamera, made.closeButton, made.Info}) shown->Hide();
    });
    // The order of the rows matters, because a flag once set is not cleared. In the last row the
    // player counts as flying and in the car at once, and the car's view must win.
    const struct {
        bool GameplayController::*flag;
        Ref<Object> view;
        Vec3 at;
    } modes[] = {
        {nullptr, walking, {0, 2, 0}},
        {&GameplayController::isPlayerFlyingAbility, flight, {40, 90, -60}},
        {&GameplayController::isPlayerInCar, rig, {-120, 1, 35}},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.view->Name());
        if (mode.flag) hub.*mode.flag = true;
        mode.view->SetPosition(mode.at);
        map.OpenLargeMap();
        EXPECT_EQ(map.cam, mode.view);
        EXPECT_FALSE(mode.view->IsActive());
        EXPECT_FALSE(map.playerControls->IsActive());
        EXPECT_TRUE(map.closeButton->IsActive() && map.Info->IsActive());
        // The map centre takes x and z from the view it replaces and keeps its own height: a car
        // view at (-120, 1, 35) puts it at (-120, 300, 35).
        EXPECT_EQ(map.largeCamera->Position(), (Vec3{mode.at.x, 300, mode.at.z}));
        map.CloseLargeMap();
        EXPECT_TRUE(mode.view->IsActive());
        EXPECT_TRUE(map.playerControls->IsActive());
        EXPECT_FALSE(map.largeCamera->IsActive() || map.closeButton->IsActive() || map.Info->IsActive());
    }
}

}  // namespace
}  // namespace kestrun::game

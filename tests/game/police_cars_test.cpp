/*
 * Checks how a police car stops for a player on foot, keeps after one who drives, and busts a slow
 * driver beside it. Several police cars share the hub's one isBusting flag, and while it is set
 * the popup's bar fills. A test must call Load() first, as the helpers reach for the hub's
 * instance; it then adds the bar if it needs one, the police cars and the player's car, and lets
 * frames pass.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "game/police/police_car.h"
#include "kits/car/car_camera.h"
#include "police_world.h"

namespace kestrun::game {
namespace {

Object& Empty(Vec3 at = {}) {
    return Instantiate([](Object&) {}, {at, {}});
}

/// A police car standing `distance` m from the player along x, with a stopping distance drawn from [least, least+1).
MPoliceCar& PoliceCarAt(float distance, int least = 20) {
    const Template car = [least](Object& root) {
        auto& police = root.Add<MPoliceCar>();
        // In whole numbers the range from 20 to below 21 holds 20 alone, so the draw is fixed.
        police.stoppingDistanceMinimam = least;
        police.stoppingDistanceMaximam = least + 1;
    };
    return *Instantiate(car, {{distance, 0, 0}, {}}).Get<MPoliceCar>();
}

TEST_F(PoliceTest, ACarStopsForAPlayerOnFootWithinItsStoppingDistanceAndTurnsInert) {
    struct Case {
        float distance;
        int stopping;
        bool stops;
    };
    // A player 25 m off is within a drawn distance of 29 but outside one of 20.
    const Case cases[] = {{15, 20, true}, {25, 29, true}, {25, 20, false}};
    for (const Case& each : cases) {
        Load();
        MPoliceCar& police = PoliceCarAt(each.distance, each.stopping);
        int stops = 0;
        police.onCarStopped.Add(police, [&] { ++stops; });
        Advance(0.6f);
        EXPECT_EQ(police.stoppingDistance, each.stopping);
        EXPECT_EQ(stops, each.stops ? 1 : 0) << each.distance << " m, stopping at " << each.stopping;
        if (!each.stops) {
            EXPECT_TRUE(police.isActivated);
            EXPECT_EQ(police.Self().Layer(), PoliceCar::chasingLayer);
            continue;
        }
        EXPECT_FALSE(police.isActivated);
        // isActivated has dropped within 0.6 s; the layer and the component get 3 s more to
        // follow.
        Advance(3);
        EXPECT_EQ(police.Self().Layer(), PoliceCar::inertLayer);
        EXPECT_FALSE(police.IsEnabled());
    }
}

TEST_F(PoliceTest, ACarKeepsChasingAPlayerWhoDrivesAndObeysTheHubsPoliceEvents) {
    Load();
    GameplayController& hub = *GameplayController::Instance;
    hub.isPlayerInCar = true;
    // 5 m is well within the default 20, so it is the driving that keeps the car going.
    MPoliceCar& police = PoliceCarAt(5);
    Advance(1);
    EXPECT_TRUE(police.isActivated) << "a driver is not stopped for";
    hub.DeActivatePolice();
    EXPECT_FALSE(police.isActivated);
    hub.ActivatePolice();
    EXPECT_TRUE(police.isActivated);
}

class BustingTest : public PoliceTest {
protected:
    /// The player's car, moving at `speed`, and what the hub's car camera follows while the player drives.
    Rigidbody& PlayerCar(float speed) {
        GameplayController& hub = *GameplayController::Instance;
        if (!hub.vkcCamera) hub.vkcCamera = Spawn<car::CarCamera>();
        Object& car = Empty({10, 0, 0});
        auto& body = car.Add<Rigidbody>();
        // Without gravity the car holds its height and speed instead of falling away.
        body.SetUseGravity(false);
        Frames(1);
        body.SetVelocity({0, 0, speed});
        hub.vkcCamera->target = car;
        // Set last, so the player does not count as a driver until the car moves and the camera
        // follows it.
        hub.isPlayerInCar = true;
        return body;
    }

    ui::Image& BustedBar() {
        GameplayController& hub = *GameplayController::Instance;
        Object& bar = Empty();
        auto& fill = bar.Add<ui::Image>();
        fill.fillAmount = 0;
        auto& popup = bar.Add<BustedPopup>();
        // In fill per second: half a second of busting gives 0.25.
        popup.bustedSpeed = 0.5f;
        popup.bustedBar = fill;
        bar.Hide();
        hub.bustedObj = bar;
        return fill;
    }
};

TEST_F(BustingTest, ASlowDriverBesideAPoliceCarIsBustedWhateverCarItTookAfterTheCarCame) {
    Load();
    GameplayController& hub = *GameplayController::Instance;
    ui::Image& bar = BustedBar();
    MPoliceCar& police = PoliceCarAt(0);
    Frames(1);
    EXPECT_FALSE(hub.isBusting) << "walking beside it busts nobody";
    Rigidbody& car = PlayerCar(20);
    Frames(2);
    EXPECT_TRUE(hub.isBusting);
    EXPECT_EQ(police.playerRigidbody.Get(), &car);
    EXPECT_TRUE(bar.Self().IsActive());
    // It drives on, but stays within reach for this long.
    Advance(0.5f);
    EXPECT_NEAR(bar.fillAmount, 0.25f, 0.03f);

    // The car is about 10 m aside and 10 m along, some 14 m from the police car, so it is the
    // speed and not the distance that lets go.
    car.SetVelocity({0, 0, 35});
    Frames(1);
    EXPECT_FALSE(hub.isBusting) << "too fast to bust";
    Advance(0.6f);
    EXPECT_EQ(bar.fillAmount, 0);
    EXPECT_FALSE(bar.Self().IsActive()) << "an empty bar hides";
}

TEST_F(BustingTest, ThePlayerIsLetGoWhenHeGetsOutOrTheCarThatHeldHimGoes) {
    for (const bool getsOut : {true, false}) {
        Load();
        GameplayController& hub = *GameplayController::Instance;
        MPoliceCar& police = PoliceCarAt(0);
        PlayerCar(5);
        Frames(2);
        ASSERT_TRUE(hub.isBusting);
        if (getsOut) {
            hub.isPlayerInCar = false;
        } else {
            police.Self().Destroy();
        }
        Frames(2);
        EXPECT_FALSE(hub.isBusting) << (getsOut ? "out on foot" : "the police car gone");
    }
}

TEST_F(BustingTest, ACarTooFarAwayLetsGo) {
    Load();
    GameplayController& hub = *GameplayController::Instance;
    // The player's car starts at x = 10, which leaves 35 m between them.
    PoliceCarAt(45);
    PlayerCar(5);
    Frames(2);
    EXPECT_FALSE(hub.isBusting);
}

TEST_F(BustingTest, OneCarWithinReachBustsWhateverTheCarsFartherOffSay) {
    for (const bool nearFirst : {true, false}) {
        Load();
        GameplayController& hub = *GameplayController::Instance;
        ui::Image& bar = BustedBar();
        MPoliceCar& near = PoliceCarAt(nearFirst ? 0 : 45);
        MPoliceCar& far = PoliceCarAt(nearFirst ? 45 : 0);
        // The names follow the order of making: in the second pass the car called near stands at
        // 45 m, and the one at 0 m holds the player.
        MPoliceCar& holder = nearFirst ? near : far;
        PlayerCar(5);
        // The car farther off must neither clear the shared flag nor drain the bar, whichever of
        // the two was made first.
        Advance(0.5f);
        EXPECT_TRUE(hub.isBusting) << (nearFirst ? "near car made first" : "far car made first");
        EXPECT_NEAR(bar.fillAmount, 0.25f, 0.03f);
        holder.Self().Destroy();
        Frames(2);
        EXPECT_FALSE(hub.isBusting) << "the car that held him gone, the far one lets go";
    }
}

}  // namespace
}  // namespace kestrun::game

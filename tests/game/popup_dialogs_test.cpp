/*
 * Checks two small dialogs: a paged one that freezes the game when its start button appears, and a
 * cheat reward that puts a car beside the hero. Both are built by hand in Spawn(), then driven
 * through their own methods while time is advanced, and the results are read from the time scale
 * and the objects shown or hidden.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/missions/small_dialogs.h"
#include "mission_fixture.h"

namespace kestrun::game {
namespace {

TEST_F(MissionTest, ThePagedDialogueHoldsTheGameOnlyOnceItsStartButtonShows) {
    LoadCity();
    for (const int pages : {1, 3}) {
        SCOPED_TRACE(pages);
        DilogController& dialogue = Spawn<DilogController>([&](DilogController& made) {
            for (int i = 0; i < pages; ++i) made.Dilouges.push_back("page " + std::to_string(i));
            made.DilougContainer = made.Self().Add<ui::Text>();
            made.NextBtn = made.Self().AddChild("Next");
            made.PreviousBtn = made.Self().AddChild("Previous");
            made.StartBtn = made.Self().AddChild("Start");
        });
        Frames(1);
        EXPECT_EQ(dialogue.DilougContainer->text, "page 0");
        dialogue.OnPrevios();
        EXPECT_EQ(dialogue.counter, 0) << "nothing before the first page";
        for (int i = 1; i < pages; ++i) dialogue.OnNext();
        // One call more than there are pages left; the counter stays on the last page, which is 0
        // for one page and 2 for three.
        dialogue.OnNext();
        EXPECT_EQ(dialogue.counter, pages - 1) << "nothing after the last page";
        EXPECT_FALSE(dialogue.NextBtn->IsActive());
        // The button comes about two seconds in, and the clock stops with it, not before.
        Advance(1.9f);
        EXPECT_EQ(Time::Scale(), 1);
        Advance(0.2f);
        EXPECT_TRUE(dialogue.StartBtn->IsActive());
        EXPECT_EQ(Time::Scale(), 0);
        int started = 0;
        dialogue.OnStartGame.Add(dialogue, [&] { ++started; });
        dialogue.StartGame();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(started, 1);
    }

    // Started before the button came, the game is not held behind it afterwards.
    DilogController& hasty = Spawn<DilogController>([](DilogController& made) { made.Dilouges = {"only"}; });
    Frames(1);
    hasty.StartGame();
    // Well past the two seconds, so a pause still pending would have struck by now.
    Advance(3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MissionTest, EachCheatGrantMovesTheOneCarNextToTheHero) {
    GameplayController& hub = LoadCity();
    MyCheatsSystem& cheats = Spawn<MyCheatsSystem>([&](MyCheatsSystem& made) {
        // Starts pooled under the hub, kinematic and hidden, so the first grant has to undo all
        // three.
        Object& car = hub.Self().AddChild("CheatCar");
        car.Add<Rigidbody>().SetKinematic(true);
        car.Hide();
        made.cars = car;
        made.cheatdialouge = made.Self().AddChild("Dialog");
        made.CheatsRewardScreen = made.Self().AddChild("Offer");
    });
    cheats.EnableCheatsRewardScreen(MyCheatsSystem::car);
    // The second place is far from the first, so a car left where it was would fail the offsets.
    for (const Vec3& hero : {Vec3{0, 0, 5}, Vec3{80, 0, -40}}) {
        hub.playerLocomotion->SetPositionAndRotation(hero, {});
        Frames(1);
        cheats.GetReward();
        Object& car = *cheats.cars;
        EXPECT_TRUE(car.IsActive());
        EXPECT_FALSE(car.Parent()) << "out of its pool";
        EXPECT_FALSE(car.Get<Rigidbody>()->IsKinematic());
        const Vec3 offset = car.Position() - hub.player->Position();
        EXPECT_GE(offset.x, 2);
        EXPECT_LE(offset.x, 6);
        EXPECT_GE(offset.z, 2);
        EXPECT_LE(offset.z, 6);
        Advance(0.4f);
        EXPECT_FALSE(cheats.CheatsRewardScreen->IsActive());
        EXPECT_FALSE(cheats.cheatdialouge->IsActive());
    }
}

}  // namespace
}  // namespace kestrun::game

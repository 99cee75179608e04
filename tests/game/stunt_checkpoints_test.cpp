/*
 * Checks how touched stunt checkpoints are counted, saved, shown in a popup and brought back.
 * Build makes a popup, a manager with two checkpoints and a tagged hero, and has to run before
 * anything else in a test. Touch then hands a checkpoint a contact directly, with no physics
 * involved, and the results are read from the popup's texts and the saved "collected" value.
 * Hiding and showing the manager stands for entering the scene again, as that makes it read the
 * saved count.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/contact.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/core/tags.h"
#include "game/missions/stunts.h"
#include "support/engine_test.h"

namespace kestrun::game {
namespace {

// The pointers stay null and the list empty until Build has run.
class StuntTest : public EngineTest {
protected:
    static constexpr int total = 20;

    StuntsManager* stunts = nullptr;
    StuntPopup* popup = nullptr;
    // Kept in the order of the manager's children, and apart from its own StuntsCheckpoints, which
    // shrinks while a checkpoint is off.
    std::vector<Ref<Object>> points;
    Ref<Object> hero;

    void Build() {
        Object& popupObject = Spawn<StuntPopup>([](StuntPopup& made) {
                                  made.CollectedText = made.Self().AddChild("Collected").Add<ui::Text>();
                                  made.NotCollectedText = made.Self().AddChild("Remaining").Add<ui::Text>();
                                  made.RewardCollectPopup = made.Self().AddChild("Reward");
                              }).Self();
        // Hidden from the start, so that a later active state proves a touch brought it up.
        popupObject.Hide();
        popup = popupObject.Get<StuntPopup>().Get();
        stunts = &Spawn<StuntsManager>([&](StuntsManager& made) {
            made.TotalCount = total;
            made.StuntScreenPopup = popupObject;
            // The checkpoints are added during setup so that they are there when the manager comes
            // to gather them.
            for (int i = 0; i < 2; ++i) made.Self().AddChild("Checkpoint").Add<StuntCheckpoint>();
        });
        for (Object* child : stunts->Self().Children()) points.push_back(*child);
        // Here the component only gives Spawn something to build; the player tag is what makes
        // this object the hero.
        hero = Spawn<StuntPopup>().Self();
        hero->SetTag(tag::player);
        Frames(1);
    }

    void Touch(const Ref<Object>& point) {
        point->Get<StuntCheckpoint>()->TriggerEntered(Contact{.other = hero});
        Frames(1);
    }
    std::string Collected() const { return popup->CollectedText->text; }
    std::string Remaining() const { return popup->NotCollectedText->text; }
};

TEST_F(StuntTest, ATouchCountsSavesAndShowsBothCounts) {
    Build();
    ASSERT_EQ(stunts->StuntsCheckpoints.size(), 2u);
    Contact stranger{.other = stunts->Self()};
    points[0]->Get<StuntCheckpoint>()->TriggerEntered(stranger);
    EXPECT_TRUE(points[0]->IsActive()) << "only the player collects";

    Touch(points[0]);
    EXPECT_FALSE(points[0]->IsActive());
    EXPECT_EQ(stunts->StuntsCheckpoints.size(), 1u);
    EXPECT_EQ(Prefs::Int("collected"), 1);
    EXPECT_TRUE(popup->Self().IsActive());
    EXPECT_TRUE(popup->RewardCollectPopup->IsActive());
    EXPECT_EQ(Collected(), "1 Checkpoints Collected");
    EXPECT_EQ(Remaining(), "19 Checkpoints Remaining");
    Advance(2.6f);
    EXPECT_FALSE(popup->Self().IsActive());

    // Back after its wait, it counts again, and a new scene starts from the saved count.
    Advance(7.5f);
    // 2.6 s and 7.5 s make 10.1 s since the touch, just past the 10 s wait.
    EXPECT_TRUE(points[0]->IsActive());
    EXPECT_EQ(stunts->StuntsCheckpoints.size(), 2u);
    Touch(points[0]);
    EXPECT_EQ(Collected(), "2 Checkpoints Collected");
    stunts->Self().Hide();
    stunts->Self().Show();
    EXPECT_EQ(stunts->CollectedCount, 2);
}

TEST_F(StuntTest, EachTouchedCheckpointComesBackOnItsOwnTimeAndTheRemainingCountStopsAtNought) {
    Build();
    Touch(points[0]);
    Advance(3);
    Touch(points[1]);
    EXPECT_EQ(Collected(), "2 Checkpoints Collected") << "a touch while the popup shows puts up the new count";
    // The touches came at 0 s and 3 s. At 10.1 s the first checkpoint is due, while the second has
    // waited only 7.1 s and returns after the next 3 s.
    Advance(7.1f);
    EXPECT_TRUE(points[0]->IsActive()) << "10 s after its touch";
    EXPECT_FALSE(points[1]->IsActive());
    Advance(3);
    EXPECT_TRUE(points[1]->IsActive()) << "a checkpoint touched soon after another is not lost";

    // The touch raises 23 to 24, and 20 less 24 would be -4, so the text has to stop at 0.
    Prefs::SetInt("collected", total + 3);
    stunts->Self().Hide();
    stunts->Self().Show();
    Touch(points[1]);
    EXPECT_EQ(Remaining(), "0 Checkpoints Remaining");
}

TEST_F(StuntTest, ACountSavedOutOfRangeNeitherGoesNegativeNorWrapsAround) {
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // A negative count is taken as 0, so one touch gives 1 collected and 19 remaining. The highest
    // int stays as it is, since adding one would overflow.
    const struct {
        int saved, after;
        const char* remaining;
    } cases[] = {{lowest, 1, "19"}, {-5, 1, "19"}, {highest, highest, "0"}};
    Build();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.saved);
        Prefs::SetInt("collected", each.saved);
        stunts->Self().Hide();
        stunts->Self().Show();
        // Longer than the 10 s wait, so the checkpoint touched in the previous round is back on
        // before it is touched again.
        Advance(11);
        Touch(points[0]);
        EXPECT_EQ(Prefs::Int("collected"), each.after);
        EXPECT_EQ(Collected(), std::to_string(each.after) + " Checkpoints Collected");
        EXPECT_EQ(Remaining(), std::string(each.remaining) + " Checkpoints Remaining");
    }
}

}  // namespace
}  // namespace kestrun::game

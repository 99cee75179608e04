// The named controls: the move stick, the look area and control buttons, by finger and by key.
#include "engine/input/control_button.h"
#include "engine/input/controls.h"
#include "engine/input/input_feed.h"
#include "engine/input/look_area.h"
#include "engine/input/touch_stick.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "ui_fixture.h"

namespace kestrun {
namespace {

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, TheStickFollowsAFingerAndTheKeysStandInForIt) {
    Add<TouchStick>("Stick", {300, 300}, {200, 200});
    InputFeed::FingerDown(1, {300, 300});
    InputFeed::FingerMoved(1, {350, 300});
    Frames();
    EXPECT_FLOAT_EQ(Controls::Axis("Horizontal"), 0.5f);
    InputFeed::FingerMoved(1, {300, 900});  // beyond its reach
    Frames();
    EXPECT_FLOAT_EQ(Controls::Axis("Vertical"), 1);
    EXPECT_NEAR(Controls::Axis("Horizontal"), 0, 1e-6f);
    InputFeed::FingerUp(1, {300, 900});
    Frames();
    EXPECT_EQ(Controls::Axis("Vertical"), 0);

    InputFeed::KeyDown("W");
    InputFeed::KeyDown("A");
    Frames();
    EXPECT_NEAR(Controls::Axis("Vertical"), 0.7071f, 1e-3f);
    EXPECT_NEAR(Controls::Axis("Horizontal"), -0.7071f, 1e-3f);

    // A popup over the stick stops it, though the keys are still down, as it would stop a finger.
    Object& popup = Add<ui::Image>("Popup", {300, 300}, {400, 400}).Self();
    Frames();
    EXPECT_EQ(Controls::Axis("Vertical"), 0);
    EXPECT_EQ(Controls::Axis("Horizontal"), 0);
    popup.Hide();
    Frames();
    EXPECT_NEAR(Controls::Axis("Vertical"), 0.7071f, 1e-3f);
}

TEST_F(ControlsTest, TwoFingersWorkTheStickAndTheLookAreaTogether) {
    Add<TouchStick>("Stick", {300, 300}, {200, 200});
    Object& look = canvas.AddChild("Look");
    look.Add<ui::RectTransform>().Stretch();
    look.Add<ui::TouchArea>();
    look.SetSiblingIndex(0);  // beneath the stick
    look.Add<LookArea>().sensitivity = 0.1f;

    InputFeed::FingerDown(1, {300, 300});
    InputFeed::FingerDown(2, {1200, 500});
    Frames();
    InputFeed::FingerMoved(1, {300, 400});
    InputFeed::FingerMoved(2, {1250, 480});
    Frames();
    EXPECT_FLOAT_EQ(Controls::Axis("Vertical"), 1);
    EXPECT_FLOAT_EQ(Controls::Axis("Mouse X"), 5);
    EXPECT_FLOAT_EQ(Controls::Axis("Mouse Y"), -2);
    // The turn is for one frame.
    Frames();
    EXPECT_EQ(Controls::Axis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(Controls::Axis("Vertical"), 1);
}

TEST_F(ControlsTest, AControlButtonIsDownHeldAndUpInItsFrames) {
    ui::Button& button = Add("Jump", {500, 500});
    button.key = "Space";
    button.Self().Add<ControlButton>();
    Frames();
    InputFeed::KeyDown("Space");
    Frames();
    EXPECT_TRUE(Controls::ButtonDown("Jump"));
    EXPECT_TRUE(Controls::ButtonHeld("Jump"));
    Frames();
    EXPECT_FALSE(Controls::ButtonDown("Jump"));
    EXPECT_TRUE(Controls::ButtonHeld("Jump"));
    InputFeed::KeyUp("Space");
    Frames();
    EXPECT_TRUE(Controls::ButtonUp("Jump"));
    EXPECT_FALSE(Controls::ButtonHeld("Jump"));

    // Hiding it while held lets go at once.
    InputFeed::FingerDown(1, {500, 500});
    Frames();
    ASSERT_TRUE(Controls::ButtonHeld("Jump"));
    button.Self().Hide();
    EXPECT_FALSE(Controls::ButtonHeld("Jump"));
}

}  // namespace
}  // namespace kestrun

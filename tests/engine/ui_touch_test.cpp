// Touches and keys reaching the widgets: what lies on top, several fingers, and holds that end.
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"
#include "ui_fixture.h"

namespace kestrun {
namespace {

class TouchTest : public InterfaceTest {
protected:
    // Runs frames between down and up, so the press is handled before the release arrives. The
    // button can be seen as held in between, unlike with both events in one frame.
    void Tap(Vec2 point, int finger = 1) {
        InputFeed::FingerDown(finger, point);
        Frames();
        InputFeed::FingerUp(finger, point);
        Frames();
    }
};

TEST_F(TouchTest, TwoFingersHoldTwoButtonsAtOnce) {
    ui::Button& left = Add("Left", {300, 300});
    ui::Button& right = Add("Right", {1600, 300});
    const Counts& leftCounts = Watch(left);
    // Both references stay valid, because the fixture keeps its counts in a deque, where adding at
    // the end moves no element.
    const Counts& rightCounts = Watch(right);

    InputFeed::FingerDown(1, {300, 300});
    InputFeed::FingerDown(2, {1600, 300});
    Frames();
    EXPECT_TRUE(left.IsHeld());
    EXPECT_TRUE(right.IsHeld());

    InputFeed::FingerUp(1, {300, 300});
    Frames();
    EXPECT_FALSE(left.IsHeld());
    EXPECT_TRUE(right.IsHeld());
    // The click comes when the finger lifts on its own button, and the other finger's hold is not
    // disturbed.
    EXPECT_EQ(leftCounts.clicks, 1);
    EXPECT_EQ(rightCounts.clicks, 0);

    // A finger that slides off before it lifts lets go without a click.
    InputFeed::FingerMoved(2, {900, 900});
    InputFeed::FingerUp(2, {900, 900});
    Frames();
    EXPECT_EQ(rightCounts.presses, 1);
    EXPECT_EQ(rightCounts.releases, 1);
    EXPECT_EQ(rightCounts.clicks, 0);
}

TEST_F(TouchTest, ACoveredTransparentOrHiddenButtonTakesNoTouch) {
    struct Case {
        const char* name;
        // Makes the button untappable in one way. It is given the test as well, since covering the
        // button means adding another widget.
        std::function<void(ui::Button& button, TouchTest& test)> spoil;
        const char* why;
    };
    const Case cases[] = {
        {"covered",
         [](ui::Button&, TouchTest& test) {
             // Reaches from 300 to 700 both ways, so it hides the whole button and not just the
             // point tapped.
             test.Add<ui::Image>("Popup", {500, 500}, {400, 400});
         },
         "is covered by Popup"},
        {"transparent", [](ui::Button& button, TouchTest&) { button.Self().Get<ui::Image>()->SetAlpha(0); },
         "is transparent"},
        {"faded by a group", [](ui::Button& button, TouchTest&) { button.Self().Add<ui::CanvasGroup>().alpha = 0; },
         "is transparent"},
        {"hidden", [](ui::Button& button, TouchTest&) { button.Self().Hide(); }, "is hidden"},
        {"not interactable", [](ui::Button& button, TouchTest&) { button.interactable = false; },
         "is not interactable"},
        {"off screen",
         [](ui::Button& button, TouchTest&) { button.Self().Get<ui::RectTransform>()->position.x = -300; },
         "is off screen"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ui::Button& button = Add(each.name, {500, 500});
        const Counts& counts = Watch(button);
        // An empty answer means tappable. Asking before the change shows that the change alone is
        // what blocks the button.
        EXPECT_EQ(ui::Interface::Get().WhyNotTappable(button.Self()), "");
        each.spoil(button, *this);
        Frames();
        // The reason is compared word for word, so rewording one in the interface means changing
        // this table too.
        EXPECT_EQ(ui::Interface::Get().WhyNotTappable(button.Self()), each.why);
        Tap({500, 500});
        EXPECT_EQ(counts.presses, 0);
        // The next case puts its button at the same point, so neither this one nor a popup may
        // stay behind.
        button.Self().Destroy();
        // Only the first case adds a popup; in the others Find returns an empty reference.
        if (const Ref<Object> popup = canvas.Find("Popup")) popup->Destroy();
        Frames();
    }
}

TEST_F(TouchTest, AGroupThatLetsTouchesThroughUncoversWhatIsBeneath) {
    ui::Button& button = Add("Under", {500, 500});
    ui::Image& cover = Add<ui::Image>("Veil", {500, 500}, {600, 600});
    // The veil is still drawn over the button, but its group takes it out of the search for what a
    // finger hits.
    cover.Self().Add<ui::CanvasGroup>().blocksRaycasts = false;
    const Counts& counts = Watch(button);
    Tap({500, 500});
    EXPECT_EQ(counts.clicks, 1);
}

TEST_F(TouchTest, AHeldButtonThatIsHiddenIsLetGo) {
    ui::Button& button = Add("Fire", {500, 500});
    const Counts& counts = Watch(button);
    InputFeed::FingerDown(1, {500, 500});
    Frames();
    ASSERT_TRUE(button.IsHeld());
    button.Self().Hide();
    // Checked with no frame in between: hiding itself ends the hold and tells the release.
    EXPECT_FALSE(button.IsHeld());
    EXPECT_EQ(counts.releases, 1);
    // Lifting the finger later clicks nothing, also once the button is back.
    button.Self().Show();
    InputFeed::FingerUp(1, {500, 500});
    Frames();
    EXPECT_EQ(counts.clicks, 0);
    // The release was told when the button was hidden, so lifting the finger must not tell it
    // again.
    EXPECT_EQ(counts.releases, 1);
}

TEST_F(TouchTest, TheInterfaceAnswersAtTimeScaleZero) {
    ui::Button& button = Add("Resume", {500, 500});
    const Counts& counts = Watch(button);
    // Presses and clicks must not wait for game time, or a paused game could not be resumed from
    // its own menu.
    Time::SetScale(0);
    Frames();
    Tap({500, 500});
    EXPECT_EQ(counts.clicks, 1);
}

TEST(KeyNames, AWantedNameAnswersToTheKeyboardsNamesForEitherSide) {
    // The wanted name leaves out the side, Ctrl and Control mean the same key, and upper and lower
    // case are alike. The last two rows make sure that different modifier keys do not match.
    const struct {
        const char* wanted;
        const char* pressed;
        bool matches;
    } cases[] = {
        {"Shift", "Left Shift", true},
        {"Control", "Left Ctrl", true},
        {"Control", "Right Ctrl", true},
        {"Ctrl", "Control", true},
        {"e", "E", true},
        {"Control", "Left Alt", false},
        {"Shift", "Ctrl", false},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyMatches(c.wanted, c.pressed), c.matches) << c.wanted << " " << c.pressed;
}

TEST_F(TouchTest, AKeyPressesItsButtonOnlyWhileItCouldBeTapped) {
    ui::Button& jump = Add("Jump", {500, 500});
    jump.key = "Space";
    ui::Button& sprint = Add("Sprint", {900, 500});
    sprint.key = "Shift";
    const Counts& jumps = Watch(jump);
    const Counts& sprints = Watch(sprint);
    Frames();

    InputFeed::KeyDown("Space");
    // Arrives under the keyboard's name for one side and still presses the button whose key is
    // just "Shift".
    InputFeed::KeyDown("Left Shift");
    Frames();
    EXPECT_EQ(jumps.presses, 1);
    EXPECT_TRUE(sprint.IsHeld());
    InputFeed::KeyUp("Space");
    InputFeed::KeyUp("Left Shift");
    Frames();
    EXPECT_EQ(jumps.clicks, 1);
    EXPECT_EQ(sprints.clicks, 1);

    // Covers the jump button, which spans 400 to 600, but ends at 650, short of the sprint button
    // that starts at 800.
    Add<ui::Image>("Popup", {500, 500}, {300, 300});
    Frames();
    InputFeed::KeyDown("Space");
    InputFeed::KeyUp("Space");
    Frames();
    // The count stays at the one press from before the popup: a key reaches only a button that a
    // finger could tap.
    EXPECT_EQ(jumps.presses, 1);
}

TEST_F(TouchTest, ButtonsShowTheirKeysOnceAKeyboardIsUsed) {
    ui::Button& jump = Add("Jump", {500, 500});
    jump.key = "Space";
    Frames();
    // The test adds no such child: a button with a key gets its label by itself, hidden at first.
    const Ref<Object> label = jump.Self().Find("Key");
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->IsActiveInScene());
    // No button here has this key. Any use of the keyboard is enough to bring the labels out.
    InputFeed::KeyDown("M");
    Frames();
    EXPECT_TRUE(label->IsActiveInScene());

    // A popup over it takes its key as it takes a finger's tap, so the key's name goes with it.
    ui::Image& popup = Add<ui::Image>("Popup", {500, 500}, {400, 400});
    Frames();
    EXPECT_FALSE(label->IsActiveInScene()) << "a covered button shows a key that does nothing";
    popup.Self().Hide();
    Frames();
    EXPECT_TRUE(label->IsActiveInScene());
}

TEST_F(TouchTest, ALockedOrHeldButtonTintsItsWholeFaceButNotAButtonWithinIt) {
    ui::Button& close = Add("Close", {500, 500});
    ui::Image& icon = Add<ui::Image>("Icon", {500, 500}, {50, 50}, &close.Self());
    icon.raycastTarget = false;
    ui::Button& inner = Add("Inner", {560, 500}, {40, 40}, &close.Self());
    // Reads the colour as drawn, after the tint, and not the colour set on the widget.
    const auto alpha = [](ui::Button& button) { return button.Self().Get<ui::Graphic>()->TintedColor().a; };

    close.interactable = false;
    Frames();
    EXPECT_FLOAT_EQ(alpha(close), ui::Button::lockedAlpha);
    EXPECT_FLOAT_EQ(icon.TintedColor().a, ui::Button::lockedAlpha) << "the icon stays bright on a locked button";
    EXPECT_FLOAT_EQ(alpha(inner), 1) << "the button within keeps its own tint";

    close.interactable = true;
    // Left of the middle but still on the button, which spans 400 to 600.
    InputFeed::FingerDown(1, {460, 500});
    Frames();
    ASSERT_TRUE(close.IsHeld());
    EXPECT_FLOAT_EQ(icon.TintedColor().a, 1);
    // Holding darkens the colour and leaves the alpha at 1, while locking changes the alpha.
    EXPECT_LT(icon.TintedColor().r, 1) << "the icon darkens with the held button";
    InputFeed::FingerUp(1, {460, 500});
    Frames();
    EXPECT_EQ(icon.TintedColor(), icon.color);
}

TEST_F(TouchTest, LosingFocusLetsGoWithoutClicks) {
    ui::Button& button = Add("Aim", {500, 500});
    button.key = "Q";
    ui::Button& other = Add("Fire", {900, 500});
    const Counts& aims = Watch(button);
    const Counts& fires = Watch(other);
    Frames();
    // One button is held by a key and the other by a finger, since losing focus has to end both
    // kinds of hold.
    InputFeed::KeyDown("Q");
    InputFeed::FingerDown(1, {900, 500});
    Frames();
    engine->SetFocus(false);
    Frames();
    EXPECT_FALSE(button.IsHeld());
    EXPECT_FALSE(other.IsHeld());
    EXPECT_EQ(aims.releases, 1);
    EXPECT_EQ(fires.releases, 1);
    // Each hold ends with one release but no click, so leaving the window sets nothing off.
    EXPECT_EQ(aims.clicks + fires.clicks, 0);
}

/// Shows its page as it starts, as a menu shows its first screen.
class ShowsOnStart : public Component {
public:
    // Has to be set before the component starts, because Started uses it without a check.
    Ref<Object> page;

protected:
    void Started() override { page->Show(); }
};

TEST_F(TouchTest, ATapInAScenesFirstFrameFindsWhatTheSceneShowsAsItStarts) {
    // Filled in by the scene's builder, so it can be used only once the scene has been loaded.
    Ref<ui::Button> play;
    Scenes::Add("Menu", [this, &play](Object& root) {
        Object& menu = root.AddChild("Canvas");
        menu.Add<ui::Canvas>();
        Object& page = menu.AddChild("Page");
        page.Add<ui::RectTransform>().Stretch();
        // The page is stretched over the whole canvas, so a position counted from its lower left
        // corner is also the point on the screen.
        play = Add("Play", {500, 500}, {200, 100}, &page);
        // Hidden while the scene is built, so the button can be tapped only if the start of the
        // scene comes before the touches are handled.
        page.Hide();
        menu.Add<ShowsOnStart>().page = page;
    });
    Scenes::Load("Menu");
    Frames();
    const Counts& counts = Watch(*play);
    // The tap came while the scene was loading: the first frame of the scene meets it.
    InputFeed::FingerDown(1, {500, 500});
    InputFeed::FingerUp(1, {500, 500});
    Frames();
    EXPECT_EQ(counts.clicks, 1);
}

TEST_F(TouchTest, ALaterCanvasOfHigherOrderLiesOnTop) {
    Object& top = NewObject("Top");
    // Both buttons fill the same rectangle and this one is added first, so it is the order of its
    // canvas that puts it on top.
    top.Add<ui::Canvas>().order = 1;
    ui::Button& over = Add("Over", {500, 500}, {200, 100}, &top);
    ui::Button& under = Add("Under", {500, 500});
    const Counts& overs = Watch(over);
    const Counts& unders = Watch(under);
    Tap({500, 500});
    EXPECT_EQ(overs.clicks, 1);
    EXPECT_EQ(unders.clicks, 0);
}

}  // namespace
}  // namespace kestrun

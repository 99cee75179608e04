// The order of a component's steps, and changes to the tree made from inside them.
#include "engine/core/fault.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

// Shared by all recorders, so the order of entries is the order of steps across objects.
std::vector<std::string> journal;

/// Writes each step it takes into the journal, with its object's name.
class Recorder : public Component {
public:
    // A hook runs after its step is written down, so whatever it sets off appears later in the
    // journal.
    std::function<void(Recorder&)> onCreated, onEnabled, onDisabled, onTick;
    // Lower numbers are created and enabled earlier, even when the object sits deeper in the tree.
    int order = 0;

protected:
    void Created() override { Note("created", onCreated); }
    void Enabled() override { Note("enabled", onEnabled); }
    void Started() override { Note("started", {}); }
    // The suffix tells the cause: a component switched off alone still sees an active object,
    // while one whose object was hidden or destroyed doesn't.
    void Disabled() override { Note(Self().IsActiveInScene() ? "disabled" : "disabled (inactive)", onDisabled); }
    void Destroyed() override { Note("destroyed", {}); }
    int Order() const override { return order; }

private:
    void Tick() override { Note("tick", onTick); }
    void Note(const char* step, const std::function<void(Recorder&)>& then) {
        journal.push_back(Self().Name() + " " + step);
        // Started and Destroyed pass an empty function, and calling one would throw
        // std::bad_function_call.
        if (then) then(*this);
    }
};

class LifecycleTest : public EngineTest {
protected:
    // The journal outlives each test, so entries of the last one must go before the next begins.
    LifecycleTest() { journal.clear(); }

    // Builds a with its child b, one recorder on each, through a template, so that both are
    // created as one batch.
    Object& Tree() {
        const Template source = [](Object& root) {
            root.SetName("a");
            root.Add<Recorder>();
            root.AddChild("b").Add<Recorder>();
        };
        return Instantiate(source);
    }
};

TEST_F(LifecycleTest, ABatchCreatesEverythingBeforeItEnablesAnything) {
    Object& a = Tree();
    EXPECT_THAT(journal, ElementsAre("a created", "b created", "a enabled", "b enabled"));
    journal.clear();
    Frames(2);
    // Two frames give two rounds of ticks but one of starts, and both starts come before the first
    // tick.
    EXPECT_THAT(journal, ElementsAre("a started", "b started", "a tick", "b tick", "a tick", "b tick"));
    journal.clear();
    // Destruction waits for the frame's end: both still tick, then both are disabled before either
    // is destroyed.
    a.Destroy();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("a tick", "b tick", "a disabled (inactive)", "b disabled (inactive)",
                                     "a destroyed", "b destroyed"));
}

TEST_F(LifecycleTest, AComponentThatAsksToBeFirstIsCreatedFirst) {
    const Template source = [](Object& root) {
        root.SetName("late");
        root.Add<Recorder>();
        // Setting the order after Add is still in time, because a template's components are
        // created only once its whole tree is built.
        root.AddChild("hub").Add<Recorder>().order = -1;
    };
    Instantiate(source);
    EXPECT_THAT(journal, ElementsAre("hub created", "late created", "hub enabled", "late enabled"));
}

TEST_F(LifecycleTest, ASwitchedOffComponentIsCreatedButNotEnabled) {
    const Template source = [](Object& root) {
        root.SetName("a");
        root.Add<Recorder>().SetEnabled(false);
    };
    Object& a = Instantiate(source);
    Frames(1);
    // The frame added nothing: a component that is off neither starts nor ticks.
    EXPECT_THAT(journal, ElementsAre("a created"));
    a.Get<Recorder>()->SetEnabled(true);
    Frames(1);
    // Switching it on enables it without creating it again, and its start, held back until now,
    // comes before its first tick.
    EXPECT_THAT(journal, ElementsAre("a created", "a enabled", "a started", "a tick"));
}

TEST_F(LifecycleTest, HidingAParentDisablesWhatIsBelowAndShowingItEnablesItAgain) {
    Object& a = Tree();
    Frames(1);
    journal.clear();
    a.Hide();
    EXPECT_FALSE(a.Child(0).IsActiveInScene());
    EXPECT_TRUE(a.Child(0).IsActive());
    Frames(1);
    a.Show();
    Frames(1);
    // The hidden frame left no ticks, and showing the tree again enables both without a second
    // start.
    EXPECT_THAT(journal, ElementsAre("a disabled (inactive)", "b disabled (inactive)", "a enabled", "b enabled",
                                     "a tick", "b tick"));
}

TEST_F(LifecycleTest, AStepMayHideReparentOrDestroyAnything) {
    Object& a = Tree();
    Object& b = a.Child(0);
    Object& elsewhere = NewObject("elsewhere");
    elsewhere.Hide();
    Frames(1);

    // b leaves a for a hidden place from inside its own tick, and a destroys itself from inside its tick.
    b.Get<Recorder>()->onTick = [&](Recorder& self) { self.Self().SetParent(elsewhere); };
    a.Get<Recorder>()->onTick = [](Recorder& self) { self.Self().Destroy(); };
    journal.clear();
    Frames(1);
    // b leaves for a hidden parent and is disabled at once, while a waits for the frame's end. By
    // then b is no longer below a, so it isn't destroyed with it.
    EXPECT_THAT(journal,
                ElementsAre("a tick", "b tick", "b disabled (inactive)", "a disabled (inactive)", "a destroyed"));
    EXPECT_EQ(elsewhere.ChildCount(), 1);
    EXPECT_FALSE(Scenes::Find("a"));

    // A street light that parks and hides itself while it is being disabled.
    journal.clear();
    Object& parking = NewObject("parking");
    Object& light = Tree();
    light.Get<Recorder>()->onDisabled = [&](Recorder& self) {
        self.Self().SetParent(parking);
        self.Self().Hide();
    };
    // The hook runs inside this call, so the next call shows the light at its new place under
    // parking.
    light.SetActive(false);
    light.SetActive(true);
    Frames(1);
    EXPECT_EQ(&light.Parent()->Root(), &parking);
    EXPECT_TRUE(light.IsActive());
    EXPECT_TRUE(light.IsActiveInScene());
}

TEST_F(LifecycleTest, ADisabledStepReadsItsObjectAsInactiveWhenThatWasTheCause) {
    Object& a = Tree();
    a.Get<Recorder>()->SetEnabled(false);
    // a's recorder is already off, so hiding the object adds an entry for b only.
    a.Hide();
    EXPECT_THAT(journal,
                ElementsAre("a created", "b created", "a enabled", "b enabled", "a disabled", "b disabled (inactive)"));
}

TEST_F(LifecycleTest, ActivatingFromInsideCreatedStillCreatesTheRestFirst) {
    Object& other = NewObject("other");
    // Hidden before it gets its recorder, other has nothing created until it is shown.
    other.Hide();
    other.Add<Recorder>();
    const Template source = [&](Object& root) {
        root.SetName("a");
        // other is outside the batch, so it is created and enabled at once, in the middle of it; b
        // must still be created before a is enabled.
        root.Add<Recorder>().onCreated = [&](Recorder&) { other.Show(); };
        root.AddChild("b").Add<Recorder>();
    };
    Instantiate(source);
    EXPECT_THAT(journal,
                ElementsAre("a created", "other created", "other enabled", "b created", "a enabled", "b enabled"));
}

TEST_F(LifecycleTest, AComponentCanBeAddedAndRemovedAtRunTime) {
    Object& a = NewObject("a");
    Recorder& added = a.Add<Recorder>();
    EXPECT_THAT(journal, ElementsAre("a created", "a enabled"));
    Frames(1);
    added.Remove();
    Frames(1);
    // Remove also waits for the frame's end, which gives the second tick before the component is
    // disabled and destroyed.
    EXPECT_THAT(journal,
                ElementsAre("a created", "a enabled", "a started", "a tick", "a tick", "a disabled", "a destroyed"));
    EXPECT_FALSE(a.Get<Recorder>());
}

TEST_F(LifecycleTest, ATreesRevisionCountsEveryChangeBelowItToWhatTakesPartAndNothingElse) {
    Object& a = Tree();
    Object& b = a.Child(0);
    Object& other = NewObject("other");
    Frames(1);
    // The rows run in order on one tree and rely on what earlier rows left: the child moved away
    // to other is the one moved back in.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool counts;
    } cases[] = {
        {"hiding a child", [&] { b.Hide(); }, true},
        {"showing it", [&] { b.Show(); }, true},
        {"switching a component off", [&] { b.Get<Recorder>()->SetEnabled(false); }, true},
        {"adding a component, even switched off", [&] { b.Add<Recorder>().SetEnabled(false); }, true},
        {"adding a child without components", [&] { b.AddChild("c"); }, true},
        {"reordering the children",
         [&] {
             // Only c is there, so this changes nothing; the change comes from adding d and
             // putting it first.
             b.Child(0).SetSiblingIndex(0);
             b.AddChild("d").SetSiblingIndex(0);
         },
         true},
        {"moving a child away", [&] { b.Child(0).SetParent(other); }, true},
        {"moving one in", [&] { other.Child(0).SetParent(b); }, true},
        {"removing a component at the frame's end",
         [&] {
             // The component goes only when the frame ends, so the frame must run before the
             // revision is compared.
             a.Get<Recorder>()->Remove();
             Frames(1);
         },
         true},
        {"destroying a child at the frame's end",
         [&] {
             b.Child(0).Destroy();
             Frames(1);
         },
         true},
        {"moving, turning and retagging",
         [&] {
             b.SetLocalPosition({1, 2, 3});
             b.SetTag("t");
             b.SetLayer(3);
         },
         false},
        {"a frame of ticks", [&] { Frames(1); }, false},
        {"a change in another tree", [&] { other.Hide(); }, false},
    };
    for (const Case& test : cases) {
        const uint64_t before = a.Revision();
        test.change();
        // One row may raise the revision several times, so only whether it changed is compared.
        EXPECT_EQ(a.Revision() != before, test.counts) << test.what;
    }
}

TEST_F(LifecycleTest, AGoneReferenceReadsFalseAndUsingItIsAFault) {
    Object& a = Tree();
    const Ref<Object> kept = a;
    const Ref<Recorder> recorder = a.Child(0).Get<Recorder>();
    a.Destroy(0.5f);
    // Ten frames are shorter than the delay of half a second, so the object must still be there.
    Frames(10);
    EXPECT_TRUE(kept);
    Advance(0.5f);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(recorder);
    EXPECT_THROW(recorder->SetEnabled(true), std::logic_error);

    // Inside a step, the slip becomes a fault and the game goes on.
    Object& user = NewObject("user");
    // The hook holds a copy of a reference that is already gone, so each tick throws.
    user.Add<Recorder>().onTick = [kept](Recorder&) { kept->Hide(); };
    Frames(2);
    const std::vector<std::string> faults = Faults::Take();
    // Two faults from two frames show that the recorder goes on ticking after its first throw.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_THAT(faults[0], testing::HasSubstr("user"));
}

TEST_F(LifecycleTest, MessagesGoUpwardsToActiveObjectsAndNeedNoReceiver) {
    struct Hearer : Component {
        std::vector<std::string> heard;
        void Received(std::string_view message) override { heard.emplace_back(message); }
    };
    Object& top = NewObject("top");
    Hearer& hearer = top.Add<Hearer>();
    Object& middle = top.AddChild("middle");
    Object& leaf = middle.AddChild("leaf");
    // The message climbs past middle, which has no components, and still reaches top.
    leaf.SendMessageUpwards("ImmediateDeath");
    EXPECT_THAT(hearer.heard, ElementsAre("ImmediateDeath"));
}

}  // namespace
}  // namespace kestrun

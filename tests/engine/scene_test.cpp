// Scenes, templates, events and statics.
#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

/// Raised by whoever hears a scene end.
Static<Event<>> onSomething;
Static<int> counter{7};

// Writes down its end in the order things happen. While enabled it listens to onSomething; on
// being disabled it first stops listening and then raises the event, so that only the savers still
// enabled hear it. The static notes must point at a live vector before the first one is disabled,
// and other lets a note tell whether that object still exists.
class Saver : public Component {
public:
    static inline std::vector<std::string>* notes = nullptr;
    static inline Ref<Object> other;

protected:
    void Enabled() override {
        onSomething.Add(*this, [this] { notes->push_back(Self().Name() + " heard"); });
    }
    void Disabled() override {
        onSomething.Remove(*this);
        notes->push_back(Self().Name() + (Self().IsSceneUnloading() ? " saves while unloading" : " disabled") +
                         (other ? ", other still exists" : ""));
        onSomething.Raise();
    }
    void Destroyed() override { notes->push_back(Self().Name() + " destroyed"); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Saver::notes = &notes;
        // The order of adding gives the index: town is 0 and menu is 1.
        Scenes::Add("town", [](Object& root) {
            root.AddChild("mayor").Add<Saver>();
            root.AddChild("other").Add<Saver>();
        });
        Scenes::Add("menu", [](Object& root) { root.AddChild("title"); });
    }
    // Quitting still writes notes, so it comes before they go.
    ~SceneTest() override { engine.reset(); }

    std::vector<std::string> notes;
};

TEST_F(SceneTest, ALoadTakesEffectBetweenFrames) {
    Scenes::Load("town");
    EXPECT_FALSE(Scenes::IsLoaded("town"));
    Frames(1);
    EXPECT_TRUE(Scenes::IsLoaded("town"));
    EXPECT_EQ(Scenes::ActiveName(), "town");
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    EXPECT_TRUE(Scenes::Find("mayor"));
}

TEST_F(SceneTest, UnloadingDisablesEverythingWhileAllStillExistsThenDestroys) {
    Scenes::Load("town");
    Frames(1);
    Saver::other = Scenes::Find("other");
    Scenes::Load("menu");
    Frames(1);
    // mayor goes first, and other, still listening, hears its event. When other follows, mayor has
    // stopped listening, so nobody hears that one. Both are disabled before either is destroyed,
    // which is why each note finds other still there.
    EXPECT_THAT(notes,
                ElementsAre("mayor saves while unloading, other still exists", "other heard",
                            "other saves while unloading, other still exists", "mayor destroyed", "other destroyed"));
    EXPECT_FALSE(Scenes::Find("mayor"));
    EXPECT_TRUE(Scenes::Find("title"));
}

TEST_F(SceneTest, KeptObjectsSurviveALoadAndEndOnQuit) {
    Scenes::Load("town");
    Frames(1);
    Scenes::KeepAcrossLoads(*Scenes::Find("mayor"));
    Saver::other = nullptr;
    Scenes::Load("menu");
    Frames(1);
    EXPECT_TRUE(Scenes::Find("mayor"));
    // Drops what other wrote as town went, so that only the quit is left to compare.
    notes.clear();
    engine.reset();
    EXPECT_THAT(notes, ElementsAre("mayor saves while unloading", "mayor destroyed"));
}

TEST_F(SceneTest, ASearchForOneFindsTheFirstActiveInTheOrderOfAll) {
    Scenes::Add("street", [](Object& root) {
        Object& hidden = root.AddChild("hidden");
        hidden.AddChild("asleep").Add<Saver>();
        hidden.SetActive(false);
        root.AddChild("first").AddChild("inner").Add<Saver>();
        root.AddChild("second").Add<Saver>();
    });
    Scenes::Load("street");
    Frames(1);
    // asleep comes earlier in the tree but sits under an inactive parent, so the searches pass it
    // over.
    const auto all = Scenes::FindAll([](const Object& object) { return bool(object.Get<Saver>()); });
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.front()->Name(), "inner");
    EXPECT_EQ(Scenes::FindComponent<Saver>()->Self().Name(), "inner");
    EXPECT_EQ(Scenes::FindFirst([](const Object& object) { return object.Name().starts_with("s"); })->Name(), "second");
    EXPECT_FALSE(Scenes::FindFirst([](const Object& object) { return object.Name() == "asleep"; }));
}

TEST_F(SceneTest, ASearchByTagMeetsTheTaggedInTheOrderOfAWalk) {
    Scenes::Add("docks", [](Object& root) {
        root.AddChild("crane").AddChild("hook").SetTag("Steel");
        root.AddChild("boat").SetTag("Steel");
        root.AddChild("hidden").SetTag("Steel");
        // Child counts from 0, so this is hidden, whose tag must not be found while it is
        // inactive.
        root.Child(2).SetActive(false);
    });
    Scenes::Add("harbour", [](Object& root) { root.AddChild("buoy").SetTag("Steel"); });
    Scenes::Load("harbour");
    Scenes::Load("docks", LoadMode::OnTop);
    Frames(1);
    Scenes::KeepAcrossLoads(*Scenes::Find("buoy"));
    // Tagged after all the others, and moved about, so that the order of tagging is not the order of the walk.
    Object& anchor = Scenes::Find("crane")->AddChild("anchor");
    anchor.SetTag("Steel");
    Scenes::Find("hook")->SetParent(*Scenes::Find("boat"));

    const auto names = [](const std::vector<Ref<Object>>& objects) {
        std::vector<std::string> all;
        for (const Ref<Object>& object : objects) all.push_back(object->Name());
        return all;
    };
    // The walk goes depth first: anchor under crane, then boat with hook now under it, then buoy,
    // as the kept objects come after the loaded scene. The search by tag must give this same
    // order, although anchor was tagged last.
    const auto walked = Scenes::FindAll([](const Object& object) { return object.HasTag("Steel"); });
    EXPECT_THAT(names(walked), ElementsAre("anchor", "boat", "hook", "buoy"));
    EXPECT_EQ(names(Scenes::FindAllWithTag("Steel")), names(walked));
    EXPECT_EQ(Scenes::FindWithTag("Steel")->Name(), "anchor");

    anchor.SetTag("Rope");
    // This takes hook along, since it is now a child of boat.
    Scenes::Find("boat")->Destroy();
    Frames(1);
    EXPECT_THAT(names(Scenes::FindAllWithTag("Steel")), ElementsAre("buoy"));
    EXPECT_THAT(names(Scenes::FindAllWithTag("Rope")), ElementsAre("anchor"));
    EXPECT_TRUE(Scenes::FindAllWithTag("Wood").empty());
}

TEST_F(SceneTest, ScenesLoadOnTopAndUnload) {
    Scenes::Load("town");
    Frames(1);
    Scenes::Load(1, LoadMode::OnTop);
    Frames(1);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("town", "menu"));
    EXPECT_EQ(Scenes::ActiveName(), "town");
    Scenes::Unload("menu");
    Frames(1);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("town"));
}

TEST_F(SceneTest, AnUnknownSceneIsAFaultAndChangesNothing) {
    Scenes::Load("town");
    Frames(1);
    Scenes::Load("nowhere");
    Scenes::Load(9);
    Frames(1);
    // One for the unknown name and one for the index, as only 0 and 1 are taken.
    EXPECT_EQ(Faults::Take().size(), 2u);
    EXPECT_EQ(Scenes::ActiveName(), "town");
}

TEST_F(SceneTest, TemplatesKeepTheirActiveFlagAndAreFoundByName) {
    Templates::Add("Rocket", [](Object& root) {
        root.Hide();
        root.AddChild("flame");
    });
    Object& parent = NewObject("pool", {{5, 0, 0}, {}});
    Object& rocket = Instantiate(Templates::Find("Rocket"), {{1, 2, 3}, YawRotation(90)}, parent);
    EXPECT_EQ(rocket.Name(), "Rocket");
    EXPECT_FALSE(rocket.IsActive());
    EXPECT_THAT(rocket.Position(), IsNear({1, 2, 3}));
    // The pose given is in the world: with pool at x 5, a world x of 1 is -4 within it.
    EXPECT_THAT(rocket.LocalPosition(), IsNear({-4, 2, 3}));
    EXPECT_EQ(rocket.Parent().Get(), &parent);
    EXPECT_FALSE(Templates::Find("Nothing"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Object& a = NewObject("a", {{10, 0, 0}, YawRotation(90)});
    a.SetLocalScale(Vec3{2});
    Object& b = NewObject("b", {{10, 0, 2}, {}});
    b.SetParent(a);
    EXPECT_THAT(b.Position(), IsNear({10, 0, 2}));
    // b is 2 along z from a. Turned by 90, a has its right side along -z, so that is -2 on its own
    // x, and its scale of 2 halves it to -1.
    EXPECT_THAT(b.LocalPosition(), IsNear({-1, 0, 0}));
    // Keeping the local pose leaves the numbers as they are, and without a parent they are the
    // world pose.
    b.SetParent({}, Object::Keep::LocalPose);
    EXPECT_THAT(b.Position(), IsNear({-1, 0, 0}));
    EXPECT_FALSE(b.Parent());
}

TEST_F(SceneTest, HandlersAreSkippedOnceTheirOwnerIsGoneAndMayChangeTheListDuringARaise) {
    Event<int> event;
    Object& first = NewObject("first");
    Object& second = NewObject("second");
    std::vector<std::string> heard;
    // The first raise calls this handler, which removes second's before its turn and adds another
    // that must wait for the next raise. By then first is destroyed and its handler is skipped, so
    // the second raise reaches only the added one, which takes no value though the event carries
    // one.
    event.Add(first, [&](int value) {
        heard.push_back(fmt::format("first {}", value));
        event.Remove(second);
        event.Add(second, [&] { heard.emplace_back("added meanwhile"); });
    });
    event.Add(second, [&](int value) { heard.push_back(fmt::format("second {}", value)); });
    event.Raise(1);
    first.Destroy();
    Frames(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre("first 1", "added meanwhile"));
}

TEST_F(SceneTest, StaticsAndTheRandomGeneratorStartAfreshWithEachEngine) {
    counter = 12;
    onSomething.Add(NewObject("listener"), [] {});
    const int first = Random().Int(0, 1000);
    Restart();
    EXPECT_EQ(counter, 7);
    // The same first number shows that the generator starts from the same state in the new engine.
    EXPECT_EQ(Random().Int(0, 1000), first);
}

}  // namespace
}  // namespace kestrun

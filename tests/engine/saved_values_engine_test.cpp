/*
 * Changes values through Prefs in an engine running on a temporary data folder, and checks what a
 * separate ValueFile then reads from that folder. Frames, focus loss and a restart drive the
 * writes, and a component subscribed to the change event records its keys.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/storage/prefs.h"
#include "engine/storage/value_file.h"
#include "support/engine_test.h"

namespace kestrun {
namespace {

namespace fs = std::filesystem;

/// The saved values as the engine keeps them, in a folder of their own.
class SavedValuesInEngine : public EngineTest {
protected:
    SavedValuesInEngine() {
        char name[] = "/tmp/kestrun-prefs-XXXXXX";
        folder = ::mkdtemp(name);
        Restart({.dataFolder = folder});
    }
    ~SavedValuesInEngine() override {
        // The engine goes first, since its end can still write into the folder.
        engine.reset();
        fs::remove_all(folder);
    }

    SavedMap OnDisk() const { return ValueFile(folder).Load(); }

    fs::path folder;
};

TEST_F(SavedValuesInEngine, ReachesTheDiskWithinASecond) {
    Prefs::SetInt("coins", 5);
    Frames(1);
    EXPECT_TRUE(OnDisk().empty());
    Advance(1);
    EXPECT_EQ(OnDisk(), (SavedMap{{"coins", 5}}));
}

TEST_F(SavedValuesInEngine, WritesAtOnceOnFocusLossAndQuit) {
    Prefs::SetString("hero", "kite");
    engine->SetFocus(false);
    EXPECT_EQ(OnDisk(), (SavedMap{{"hero", std::string("kite")}}));

    Prefs::SetFloat("volume", 0.25f);
    // No frame runs after the set, so volume survives only if the old engine writes it as it ends.
    Restart({.dataFolder = folder});
    EXPECT_EQ(Prefs::Float("volume"), 0.25f);
    EXPECT_EQ(Prefs::String("hero"), "kite");
}

class ChangeWatcher : public Component {
public:
    std::vector<std::string> keys;

protected:
    void Created() override {
        Prefs::OnChanged().Add(*this, [this](std::string_view key) { keys.emplace_back(key); });
    }
};

TEST_F(SavedValuesInEngine, RaisesOnChangedOnlyForChanges) {
    const ChangeWatcher& watcher = Spawn<ChangeWatcher>();
    Prefs::SetInt("a", 1);
    Prefs::SetInt("a", 1);
    Prefs::AddInt("a", 0);
    Prefs::SetFloat("a", 1);
    Prefs::Delete("missing");
    Prefs::Delete("a");
    // The first set, the float 1 (another type than the int 1) and the last delete count.
    EXPECT_EQ(watcher.keys, (std::vector<std::string>{"a", "a", "a"}));
}

}  // namespace
}  // namespace kestrun

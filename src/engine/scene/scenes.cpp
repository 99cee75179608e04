/*
 * Keeps the running game's object trees in one shared state: the loaded scenes, a root for objects
 * that outlive loads, and a staging root for copies being built. Load and unload calls only queue
 * requests; ApplyPending carries them out in order, building each new tree while it is inactive
 * and then activating it. Searches walk the active objects scene by scene and end with the kept
 * ones, while tag lookups start from an index and sort their hits into that same order. Reset
 * makes the roots that nearly everything else here dereferences, so it must run first, and again
 * after UnloadAll.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/fault.h"
#include "engine/scene/detail/lifecycle.h"
#include "engine/scene/detail/scene_list.h"
#include "engine/time/detail/frame_clock.h"

namespace kestrun {

namespace {

struct LoadedScene {
    std::string name;
    // Its place in `registered`, or -1 for the untitled scene, which lookups by name therefore
    // pass over.
    int index;
    std::unique_ptr<Object> root;
};

struct Request {
    bool load;
    std::string name;
    LoadMode mode;
};

struct SceneState {
    /// Every object that has a tag, alive or not in a scene. First, so that it outlasts the objects below.
    std::map<std::string, std::vector<Object*>, std::less<>> tagged;
    std::vector<std::pair<std::string, std::function<void(Object&)>>> registered;
    /// The first is the untitled scene that holds what is made before any load; it goes with the first single load.
    std::vector<LoadedScene> loaded;
    std::unique_ptr<Object> kept;
    // Never made active, unlike the other roots that Reset makes, so whatever hangs below it stays
    // inactive until it is moved elsewhere.
    std::unique_ptr<Object> staging;
    std::vector<Request> pending;
    std::string activeName;
    int activeIndex = -1;
    Event<std::string_view> onLoaded;
};

SceneState state;

int IndexOf(std::string_view name) {
    for (size_t i = 0; i < state.registered.size(); ++i) {
        if (state.registered[i].first == name) return static_cast<int>(i);
    }
    return -1;
}

LoadedScene* LoadedNamed(std::string_view name) {
    for (LoadedScene& scene : state.loaded) {
        if (scene.index >= 0 && scene.name == name) return &scene;
    }
    return nullptr;
}

// Visits parents before children and stops as soon as `visit` returns false. An inactive object is
// passed over with everything below it, but the walk goes on to its siblings. The roots themselves
// are not visited.
template <class Visit>
void ForEachActive(Visit&& visit) {
    const auto walk = [&](auto& self, Object& object) -> bool {
        if (!object.IsActiveInScene()) return true;
        if (!visit(object)) return false;
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (!self(self, object.Child(i))) return false;
        }
        return true;
    };
    for (const LoadedScene& scene : state.loaded) {
        for (Object* top : scene.root->Children()) {
            if (!walk(walk, *top)) return;
        }
    }
    for (Object* top : state.kept->Children()) {
        if (!walk(walk, *top)) return;
    }
}

void Unload(std::vector<LoadedScene>::iterator scene) {
    Lifecycle::TearDown(*scene->root, true);
    state.loaded.erase(scene);
}

void Build(int index, LoadMode mode) {
    const auto& [name, build] = state.registered[index];
    if (mode == LoadMode::Single) {
        // All the old scenes come down in one batch and stay listed until their steps have run.
        // The kept root is not among them, which is how its objects survive.
        std::vector<Object*> roots;
        for (const LoadedScene& scene : state.loaded) roots.push_back(scene.root.get());
        Lifecycle::TearDown(roots, true);
        state.loaded.clear();
        // Set before the build, so that ActiveRoot already gives the new scene to code that makes
        // objects while building. A load on top leaves both as they were.
        state.activeName = name;
        state.activeIndex = index;
        detail::FrameClock::SceneLoaded();
    }
    LoadedScene& scene = state.loaded.emplace_back(LoadedScene{name, index, nullptr});
    scene.root = std::unique_ptr<Object>(SceneList::NewRoot(name));
    Object& root = *scene.root;
    // The new root is still inactive here, so components added by `build` wait for the activation
    // below, when the whole tree stands.
    Guarded(fmt::format("building the scene {}", name), [&] { build(root); });
    Lifecycle::Activate(root);
    state.onLoaded.Raise(name);
}

}  // namespace

Object* SceneList::NewRoot(std::string_view name) { return new Object(name); }

// Before any load both indices are -1, so the untitled scene matches. Once the only scene is
// unloaded the active index is -1 again, and a later load on top does not change it; the last
// loaded scene then serves. With none loaded, the kept root does.
Object& SceneList::ActiveRoot() {
    for (LoadedScene& scene : state.loaded) {
        if (scene.index == state.activeIndex) return *scene.root;
    }
    return state.loaded.empty() ? *state.kept : *state.loaded.back().root;
}

Object& SceneList::NewStagedObject(std::string_view name) { return state.staging->AddChild(name); }

void SceneList::ApplyPending() {
    // The queue is emptied before the work starts, so a load asked for by a step or a listener
    // during this loop waits for the next call.
    for (const Request& request : std::exchange(state.pending, {})) {
        if (request.load) {
            // The index is valid: Load queues only registered names, and Reset, the one place that
            // forgets them, also clears the queue.
            Build(IndexOf(request.name), request.mode);
            continue;
        }
        const auto scene = std::find_if(state.loaded.begin(), state.loaded.end(), [&](const LoadedScene& loaded) {
            return loaded.index >= 0 && loaded.name == request.name;
        });
        if (scene == state.loaded.end()) continue;
        const bool wasActive = scene->index == state.activeIndex;
        Unload(scene);
        if (wasActive) {
            // The scene loaded last takes over. With scenes 0 and 1 loaded and 0 active, unloading
            // 0 makes 1 active.
            state.activeIndex = state.loaded.empty() ? -1 : state.loaded.back().index;
            state.activeName = state.loaded.empty() ? "" : state.loaded.back().name;
        }
    }
}

void SceneList::UnloadAll() {
    std::vector<Object*> roots{state.kept.get(), state.staging.get()};
    for (const LoadedScene& scene : state.loaded) roots.push_back(scene.root.get());
    Lifecycle::TearDown(roots, true);
    state.loaded.clear();
    state.kept.reset();
    state.staging.reset();
}

void SceneList::Reset() {
    state.registered.clear();
    state.pending.clear();
    state.loaded.clear();
    state.loaded.push_back({"", -1, std::unique_ptr<Object>(NewRoot(""))});
    // Set directly, since the root is still empty and there are no steps to run.
    state.loaded.back().root->activeInScene = true;
    state.kept.reset(NewRoot("kept across loads"));
    state.kept->activeInScene = true;
    state.staging.reset(NewRoot("being built"));
    state.activeName.clear();
    state.activeIndex = -1;
    state.onLoaded = {};
}

void Scenes::Add(std::string_view name, std::function<void(Object& root)> build) {
    // Names must be unique because lookups stop at the first match, so a second scene of that name
    // could not be reached. Loading by index relies on this too, as it goes through the name.
    if (IndexOf(name) >= 0) {
        Faults::Report(fmt::format("the scene {} was added twice", name));
        return;
    }
    state.registered.emplace_back(std::string(name), std::move(build));
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    if (IndexOf(name) < 0) {
        Faults::Report(fmt::format("there is no scene called {}", name));
        return;
    }
    state.pending.push_back({true, std::string(name), mode});
}

void Scenes::Load(int index, LoadMode mode) {
    if (index < 0 || index >= static_cast<int>(state.registered.size())) {
        Faults::Report(fmt::format("there is no scene number {}", index));
        return;
    }
    Load(state.registered[index].first, mode);
}

// The name is not checked here: if no such scene is loaded when the request is applied, it is
// dropped without a fault. The mode is ignored.
void Scenes::Unload(std::string_view name) { state.pending.push_back({false, std::string(name), LoadMode::Single}); }

// Takes effect at once, not between frames. The object brings everything below it and keeps its
// world pose.
void Scenes::KeepAcrossLoads(Object& object) { object.SetParent(*state.kept); }

std::string Scenes::ActiveName() { return state.activeName; }
int Scenes::ActiveIndex() { return state.activeIndex; }
bool Scenes::Exists(std::string_view name) { return IndexOf(name) >= 0; }
bool Scenes::IsLoaded(std::string_view name) { return LoadedNamed(name) != nullptr; }

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    for (const LoadedScene& scene : state.loaded) {
        if (scene.index >= 0) names.push_back(scene.name);
    }
    return names;
}

Event<std::string_view>& Scenes::OnLoaded() { return state.onLoaded; }

Ref<Object> Scenes::Find(std::string_view name) {
    Ref<Object> found;
    ForEachActive([&](Object& object) {
        if (object.Name() == name) found = object;
        return !found;
    });
    return found;
}

// Moves the object from one tag's bucket to another's. An empty `from` means that it was in none,
// and an empty `to` leaves it in none.
void SceneList::Retag(Object& object, std::string_view from, std::string_view to) {
    if (!from.empty()) {
        const auto bucket = state.tagged.find(from);
        // Their order is the walk's, not the bucket's, so the last may fill the gap.
        if (bucket != state.tagged.end()) {
            std::vector<Object*>& objects = bucket->second;
            const auto gone = std::ranges::find(objects, &object);
            if (gone != objects.end()) {
                *gone = objects.back();
                objects.pop_back();
            }
        }
    }
    if (to.empty()) return;
    auto bucket = state.tagged.find(to);
    if (bucket == state.tagged.end()) bucket = state.tagged.emplace(std::string(to), std::vector<Object*>{}).first;
    bucket->second.push_back(&object);
}

Ref<Object> Scenes::FindWithTag(std::string_view tag) {
    // Gathers and sorts every match to find the first, so it costs as much as asking for all of
    // them.
    const std::vector<Ref<Object>> all = FindAllWithTag(tag);
    return all.empty() ? Ref<Object>() : all.front();
}

std::vector<Ref<Object>> SceneList::Tagged(std::string_view tag) {
    const auto bucket = state.tagged.find(tag);
    if (bucket == state.tagged.end()) return {};
    // Each active one is put where the walk of `FindAll` would meet it: its scene, then its place among its
    // siblings at every level down from there.
    std::vector<std::pair<std::vector<int>, Object*>> placed;
    for (Object* object : bucket->second) {
        if (!object->IsActiveInScene() || !object->parent) continue;
        std::vector<int> place;
        // Climbs to the root, noting the index at each level. When the loop ends, `below` is that
        // root, which tells the scene.
        const Object* below = object;
        for (; below->parent; below = below->parent) {
            const auto& siblings = below->parent->children;
            place.push_back(int(std::ranges::find(siblings, below, &std::unique_ptr<Object>::get) - siblings.begin()));
        }
        int scene = 0;
        while (scene < int(state.loaded.size()) && state.loaded[scene].root.get() != below) ++scene;
        // Kept objects get the number after the last scene, and so sort behind all scenes, as in
        // the walk. Objects under any other root are left out.
        if (scene == int(state.loaded.size()) && below != state.kept.get()) continue;
        place.push_back(scene);
        // The third child of the first top object in the second scene collects 2, 0, 1, which
        // becomes {1, 0, 2}. Its parent is {1, 0}, and a shorter prefix sorts first, so parents
        // precede their children.
        std::reverse(place.begin(), place.end());
        placed.emplace_back(std::move(place), object);
    }
    std::ranges::sort(placed, {}, &std::pair<std::vector<int>, Object*>::first);
    std::vector<Ref<Object>> found;
    found.reserve(placed.size());
    for (const auto& [place, object] : placed) found.emplace_back(*object);
    return found;
}

std::vector<Ref<Object>> Scenes::FindAllWithTag(std::string_view tag) { return SceneList::Tagged(tag); }

std::vector<Ref<Object>> Scenes::FindAll(const std::function<bool(const Object&)>& matches) {
    std::vector<Ref<Object>> found;
    ForEachActive([&](Object& object) {
        if (matches(object)) found.emplace_back(object);
        return true;
    });
    return found;
}

Ref<Object> Scenes::FindFirst(const std::function<bool(const Object&)>& matches) {
    Ref<Object> found;
    ForEachActive([&](Object& object) {
        if (matches(object)) found = object;
        return !found;
    });
    return found;
}

int Scenes::ObjectCount() {
    int count = 0;
    // The tree count includes the root, which is no part of a scene, so one is taken off again.
    // Copies in staging are not counted.
    const auto add = [&](Object& root) {
        root.ForTree([&](Object&) { ++count; });
        --count;
    };
    for (const LoadedScene& scene : state.loaded) add(*scene.root);
    add(*state.kept);
    return count;
}

}  // namespace kestrun

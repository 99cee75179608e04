/// The engine's side of `Scenes`: the loaded scenes, the objects kept across loads, and pending loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace kestrun {

class SceneList {
public:
    /// Where an object goes that asks for no parent.
    static Object& ActiveRoot();
    /// An object that is not in any scene yet, under a root that is never active.
    static Object& NewStagedObject(std::string_view name);
    /// The unseen object that holds a scene's top objects.
    static Object* NewRoot(std::string_view name);
    static bool IsSceneRoot(const Object& object) { return !object.parent; }
    /// Keeps the objects of each tag at hand, so that a search by tag need not walk the scenes.
    static void Retag(Object& object, std::string_view from, std::string_view to);
    /// The active ones of a tag, in the order of a walk of the scenes.
    static std::vector<Ref<Object>> Tagged(std::string_view tag);

    /// Does the loads and unloads asked for since the last call.
    static void ApplyPending();
    /// Ends every scene and what was kept across loads, as quitting does.
    static void UnloadAll();
    static void Reset();
};

}  // namespace kestrun

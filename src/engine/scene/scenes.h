/// Loading scenes and searching them. Loads and unloads take effect between frames, in the order asked for.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kestrun {

enum class LoadMode { Single, OnTop };

struct Scenes {
    /// `build` adds the scene's objects under `root`; their steps run as one batch when it is done. The root itself
    /// is no part of the scene and takes no components. Scenes are indexed in the order they are added.
    static void Add(std::string_view name, std::function<void(Object& root)> build);

    /// An unknown scene is a fault, and changes nothing.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Load(int index, LoadMode mode = LoadMode::Single);
    static void Unload(std::string_view name);
    /// Moves the object out of its scene, so that it lasts until the game quits.
    static void KeepAcrossLoads(Object& object);

    /// The latest scene loaded singly; "" and -1 before the first.
    static std::string ActiveName();
    static int ActiveIndex();
    static bool Exists(std::string_view name);
    static bool IsLoaded(std::string_view name);
    static std::vector<std::string> LoadedNames();
    /// Raised with the scene's name once its objects are enabled.
    static Event<std::string_view>& OnLoaded();

    // Searches walk every active object: do them once, not each frame.

    static Ref<Object> Find(std::string_view name);
    static Ref<Object> FindWithTag(std::string_view tag);
    static std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
    static std::vector<Ref<Object>> FindAll(const std::function<bool(const Object&)>& matches);
    /// The first that matches, in the order `FindAll` gives; the walk stops there.
    static Ref<Object> FindFirst(const std::function<bool(const Object&)>& matches);

    template <class T>
    static Ref<T> FindComponent() {
        const Ref<Object> carrier = FindFirst([](const Object& object) { return bool(object.Get<T>()); });
        return carrier ? carrier->template Get<T>() : Ref<T>();
    }

    /// All objects, active or not.
    static int ObjectCount();
};

}  // namespace kestrun

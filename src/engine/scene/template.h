/// Templates: functions that build an object tree, of which any number of copies can be made.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace kestrun {

/// Fills in a fresh object, which stands at the origin. No step runs until the whole tree is built and placed.
/// A template that hides its root gives hidden copies.
using Template = std::function<void(Object& root)>;

/// A copy at a pose in the world, under `parent` or at the top of the active scene. Throws for an empty template.
Object& Instantiate(const Template& source, const Pose& pose = {}, Ref<Object> parent = {});
/// A copy under `parent`, at the local pose that the template gives it.
Object& InstantiateUnder(const Template& source, Object& parent);
/// An empty object at the top of the active scene.
Object& NewObject(std::string_view name, const Pose& pose = {});

/// The templates that the game loads by name.
struct Templates {
    /// Copies are called `name`, unless the template renames them.
    static void Add(std::string_view name, Template source);
    /// An empty template for an unknown name.
    static Template Find(std::string_view name);
};

}  // namespace kestrun

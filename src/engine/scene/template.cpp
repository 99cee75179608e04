/*
 * Makes copies of templates by running them on a fresh object under the inactive staging root,
 * then moving the finished tree to its place, which is when its steps can run. Named templates are
 * kept in a map and handed out by value.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>

#include "engine/core/static.h"
#include "engine/scene/detail/scene_list.h"

namespace kestrun {

namespace {

Static<std::map<std::string, Template, std::less<>>> registered;

/// Builds a copy where nothing is active, so that no step runs before it is placed.
Object& Build(const Template& source) {
    // Checked first, so that a refusal leaves no empty object in staging.
    if (!source) throw std::invalid_argument("an empty template cannot be copied");
    Object& copy = SceneList::NewStagedObject("Object");
    source(copy);
    return copy;
}

}  // namespace

Object& Instantiate(const Template& source, const Pose& pose, Ref<Object> parent) {
    Object& copy = Build(source);
    // Must come before the move, so that steps run by activation see the final pose. It replaces
    // any pose the template gave its root.
    copy.SetLocalPose(pose);
    copy.SetParent(parent ? parent : Ref<Object>(SceneList::ActiveRoot()), Object::Keep::WorldPose);
    return copy;
}

Object& InstantiateUnder(const Template& source, Object& parent) {
    Object& copy = Build(source);
    copy.SetParent(parent, Object::Keep::LocalPose);
    return copy;
}

Object& NewObject(std::string_view name, const Pose& pose) {
    return SceneList::ActiveRoot().AddChild(name, pose.position, pose.rotation);
}

void Templates::Add(std::string_view name, Template source) {
    // A later template of the same name replaces this one. The name is set before `source` runs,
    // so that the template can override it.
    registered[std::string(name)] = [copyName = std::string(name), source = std::move(source)](Object& root) {
        root.SetName(copyName);
        source(root);
    };
}

Template Templates::Find(std::string_view name) {
    const auto found = registered.find(name);
    return found == registered.end() ? Template() : found->second;
}

}  // namespace kestrun

/// Turning sculpted meshes into objects: each model part is a child object that draws a shared mesh with the kit's
/// materials, so that every copy of a model is drawn together with the others.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "content/art/kit/sculpt.h"
#include "engine/render/mesh_renderer.h"

namespace kestrun::content::kit {

/// The kit's materials, one for each `Surface`, made once for each engine.
const std::vector<std::shared_ptr<Material>>& Materials();

/// The mesh that `make` sculpts, made the first time it is asked for in each engine and shared after that.
const std::shared_ptr<Mesh>& Shared(std::shared_ptr<Mesh> (*make)());
/// The same for meshes made from a row of a table, told apart by `key`, such as "Sedan/Body".
const std::shared_ptr<Mesh>& Shared(std::string_view key, const std::function<std::shared_ptr<Mesh>()>& make);

/// Draws `mesh` on `object` with the kit's materials.
MeshRenderer& Dress(Object& object, const std::shared_ptr<Mesh>& mesh);
/// A child object that draws `mesh`: a part that moves, or an empty point when `mesh` is null.
Object& AddPart(Object& parent, std::string_view name, const std::shared_ptr<Mesh>& mesh, Vec3 position = {},
                Quat rotation = {});

/// A box collider on `object` that fills `box`, given in the object's own frame.
void AddBoxCollider(Object& object, const Bounds& box);
/// The box around the shown meshes of `object` and everything below it, in `object`'s frame.
Bounds ModelBounds(Object& object);

}  // namespace kestrun::content::kit

/// Building a person: the body's objects, its skinned mesh and cape, its skin and its animator.
///
/// Every person's copy is laid out alike: child 0 "CameraTarget" (head height), child 1 "Model" (the skeleton's
/// scale) holding "Body" (the animator) with the bones under "Hips" and the skinned mesh "Skin" as its child 1,
/// child 2 "AimPoint" (the chest, where others aim), child 3 "Overhead" (above the head, for markers), child 4
/// "Feet", and for the caped child 5 "Cape".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/cast/body.h"
#include "content/cast/regions.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"

namespace kestrun::content::cast {

struct Look {
    std::string name;  ///< names its skin, which every body with this name shares
    Figure figure;
    Outfit outfit;
    std::vector<Palette> skins;  ///< the first is worn; the rest are there to switch to
    float cape = 0;              ///< m long; 0 for none
};

/// The material that every body of that look shares, with its first skin on.
const std::shared_ptr<Material>& SkinMaterial(const Look& look);
/// The look's skins as textures, for a switcher to lay on `SkinMaterial`.
const std::vector<TextureId>& SkinTextures(const Look& look);

Animator& BuildPerson(Object& root, const Look& look, std::shared_ptr<const AnimatorController> controller);

}  // namespace kestrun::content::cast

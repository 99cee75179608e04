/// What a person looks like: a figure (build and sex) and an outfit (clothes, shoes, hair, headwear, a hero's marks),
/// made into one skinned mesh on the shared skeleton. The colours come from the palette, not the mesh.
#pragma once

#include <memory>

#include "content/cast/shaper.h"
#include "engine/render/mesh.h"

namespace kestrun::content::cast {

struct Figure {
    bool female = false;
    float bulk = 1;    ///< 1 for an average build; heroes are broader in the chest and shoulders
    float belly = 0;   ///< m more at the waist's front
    float height = 1;  ///< times the skeleton's 1.8 m, given to the body as a scale
};

enum class Top { TShirt, LongSleeves, Jacket, Tank, Suit, Coat };
enum class Legwear { Trousers, Shorts, Skirt, Tights };
enum class Footwear { Shoes, Boots };
enum class Hair { Bald, Crop, Swept, Spiky, Bob, Long, Ponytail, Bun, Curly };
enum class Headwear { None, Cap, PoliceCap, Beanie, Helmet };
enum class Emblem { None, Wings, Star };

struct Outfit {
    Top top = Top::TShirt;
    Legwear legs = Legwear::Trousers;
    Footwear feet = Footwear::Shoes;
    bool belt = false;
    bool gloves = false;
    bool tie = false;
    bool badge = false;  ///< a police badge on the chest
    bool mask = false;   ///< a band across the eyes
    Headwear hat = Headwear::None;
    Hair hair = Hair::Crop;
    Emblem emblem = Emblem::None;
};

/// Shared by every body of that figure, outfit and detail in the engine that made it.
std::shared_ptr<Mesh> BodyMesh(const Figure& figure, const Outfit& outfit, Detail detail = Detail::Full);
/// A cape hung from the shoulders, `length` m from the collar down.
std::shared_ptr<Mesh> CapeMesh(const Figure& figure, float length);

}  // namespace kestrun::content::cast

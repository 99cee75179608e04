#include "content/templates/props.h"

#include <string>

#include "content/art/models.h"
#include "content/templates/shown_sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/core/broken_props.h"
#include "game/core/street_props.h"
#include "kits/flyer/wind_force.h"

namespace kestrun::content::templates {
namespace {

constexpr std::string_view breakableTag = "Breakable";
constexpr std::string_view hydrantTag = "Hydrant";
constexpr const char* hydrantSpray = "HydrantSpray";
constexpr float sprayDistance = 25;  // m within which the spray is heard at full strength
constexpr float breakDistance = 12;  // m within which a prop giving way is heard at full strength

/// What a prop sounds like as it gives way: wood and plastic crack, glass shatters, and the rest is metal.
ShownSound BreakSound(std::string_view kind) {
    for (const std::string_view cracks :
         {"Bench", "Sunbed", "Table1", "Table3", "Fence_1", "GrassBox", "Plastic_Barrel", "Trashcan2"}) {
        if (kind == cracks) return {"WoodBreak", breakDistance};
    }
    // Its lit panel smashes.
    if (kind == "Billboard6") return {.clip = "GlassBreak", .nearby = breakDistance, .family = true};
    return {"MetalBreak", breakDistance};
}

const art::PropKind& Kind(std::string_view name) {
    for (const art::PropKind& kind : art::PropKinds()) {
        if (kind.name == name) return kind;
    }
    throw std::invalid_argument("no prop kind " + std::string(name));
}

/// The hit lands on the intact form's collider, which must say what it is.
void MakeBreakable(const art::PropKind& kind, Object& root) {
    Object& intact = *root.Find("Intact");
    intact.SetTag(kind.tag);
    if (kind.tag == breakableTag) intact.Add<game::DecideTreeType>().type = game::DecideTreeType::TreeType(kind.type);
    if (kind.mass > 0) {
        root.Add<game::ZRigidObject>();
        // The hero's take-off and landing gusts blow loose props away.
        root.Add<com::zarkel::games::zvWindForceTarget>();
    }
}

/// A marker of the broken form's rest pose, for the copy to put it back to.
Object& RestMarker(Object& copy, Object& broken) {
    Object& rest = copy.AddChild("BrokenRest", broken.LocalPosition(), broken.LocalRotation());
    rest.Hide();
    return rest;
}

}  // namespace

void RegisterProps() {
    for (const art::PropKind& kind : art::PropKinds()) {
        Templates::Add(kind.name, [&kind](Object& root) {
            art::BuildProp(kind, root);
            MakeBreakable(kind, root);
        });
    }
}

Object& AddBrokenCopy(std::string_view kindName, Object& pool) {
    const art::PropKind& kind = Kind(kindName);
    Object& copy = pool.AddChild(std::string(kind.name) + "Broken");
    art::BuildProp(kind, copy);
    copy.SetTag({});
    copy.Find("Intact")->Hide();
    Object& broken = *copy.Find("Broken");
    broken.Show();
    Object& rest = RestMarker(copy, broken);
    // Heard each time the copy is shown where a prop broke.
    AddShownSound(copy, BreakSound(kind.name));
    if (kind.tag == hydrantTag) {
        auto& reset = copy.Add<game::ResetPosition>();
        reset.HydrantObj = broken;
        reset.hydrantPos = rest;
        auto& spray = copy.Add<AudioSource>();
        spray.clip = AudioClip::Load(hydrantSpray);
        spray.loop = true;
        spray.spatialBlend = 1;
        spray.minDistance = sprayDistance;
    } else {
        auto& pieces = copy.Add<game::StreetLightBreaked>();
        pieces.breakedObjs = {broken};
        pieces.resetPositions = {rest};
    }
    copy.Hide();
    return copy;
}

}  // namespace kestrun::content::templates

/// What the energy beam and its menu preview share: the beam's looks, made from their templates, and the laying of
/// the beam from its start to where it strikes, with its texture running outwards along it.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"

namespace kestrun::game {

class BeamDrawing : public Component {
public:
    static constexpr float reach = 5000;      // m: as far as anything can be seen
    static constexpr float missLength = 100;  ///< times the aim's length that a beam that meets nothing goes

    /// The beam's looks; those at `currentBeam` are made when it is created.
    std::vector<Template> beamLineRendererPrefab;
    std::vector<Template> beamEndPrefab;
    int currentBeam = 0;
    Ref<Object> beam;
    /// The beam's lines, which share one texture that runs along them.
    std::vector<Ref<LineRenderer>> line;
    Ref<Object> beamEnd;
    float beamEndOffset = 1;       // m short of what it strikes that the beam ends
    float textureScrollSpeed = 8;  // texture lengths per s that the picture runs from the hand outwards
    float textureLengthScale = 3;  // m of beam that one repeat of the texture covers

    /// Raised each frame with where the beam starts and ends, for its looks.
    Event<Vec3, Vec3> onBeamLaid;

protected:
    /// A copy of the look at `currentBeam` in `looks`, if there is one.
    Ref<Object> MakeLook(const std::vector<Template>& looks) const;
    void MakeLooks();
    /// Shows or hides the line and its end.
    void ShowLooks(bool shown);
    /// Where a beam heading along `direction` ends when it strikes `point`.
    Vec3 EndBefore(Vec3 point, Vec3 direction) const { return point - Normalized(direction) * beamEndOffset; }
    /// Where a beam that meets nothing ends; `direction` need not be of unit length.
    static Vec3 MissEnd(Vec3 start, Vec3 direction) { return start + direction * missLength; }
    /// Places the line and its end, and runs the texture along it.
    void Lay(Vec3 start, Vec3 end);
};

}  // namespace kestrun::game

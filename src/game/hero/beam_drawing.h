/// What the energy beam and its menu preview share: the beam's looks, made from their templates, its aim each frame
/// at what lies under a spot of the screen, and the laying of the beam from its start to where it strikes, with its
/// texture running outwards along it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"

namespace kestrun::ui {
class RectTransform;
}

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

    /// From `start` along `direction`, which need not be of unit length.
    void ShootBeamInDir(Vec3 start, Vec3 direction);

protected:
    /// The spot of the screen that the beam lands under.
    virtual Ref<ui::RectTransform> Aim() const = 0;
    /// What a ray from `origin` along `direction` meets first, of what this beam may strike.
    virtual std::optional<RaycastHit> Strike(Vec3 origin, Vec3 direction) const = 0;
    /// The beam rests on `struck` this frame.
    virtual void Struck(Object& /*struck*/) {}
    /// The beam has been laid from `start` to `end` this frame.
    virtual void Laid(Vec3 /*start*/, Vec3 /*end*/) {}

    void Enabled() override { ShowLooks(true); }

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

private:
    void Tick() override;
};

}  // namespace kestrun::game

/// The scene's skid marks: a ring of the latest marks that wheels lay while they slide, drawn as one mesh of dark
/// quads in world space. A wheel passes back the number of its previous mark to carry its streak on.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace kestrun::content::fx {

class SkidMarks : public Component {
public:
    static constexpr int noMark = -1;

    int mostMarks = 1024;        ///< in the ring; the oldest are laid over
    float markWidth = 0.275f;    ///< m across
    float groundOffset = 0.02f;  ///< m the marks float above the ground, so that it does not show through

    /// `intensity` in 0..1 is how dark the mark is. Gives the new mark's number, or `noMark` for a negative
    /// intensity, which lays nothing. `previous` is the number this wheel last got, or `noMark` to start a streak.
    int AddMark(Vec3 position, Vec3 normal, float intensity, int previous);

    const Mesh& Shape() const { return *mesh; }

protected:
    void Created() override;
    void Started() override;

private:
    void LateTick() override;
    void Rebuild();

    struct Mark {
        Vec3 position, normal;
        Vec4 tangent{0};
        Vec3 left, right;  ///< the edges
        float intensity = 0;
        int previous = noMark;
    };

    std::vector<Mark> marks;
    std::shared_ptr<Mesh> mesh;
    int added = 0;  ///< marks ever laid; a mark's number is the count before it, and it lives at number % mostMarks
    bool changed = false;
};

}  // namespace kestrun::content::fx

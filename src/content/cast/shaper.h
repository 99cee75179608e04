/// Shapes for skinned bodies: rings lofted into tapered limbs and torsos, balls, boxes, flat badges and sheets, each
/// vertex weighted to the bones that move it and coloured by its region's texel.
#pragma once

#include <functional>
#include <span>

#include "content/cast/regions.h"
#include "content/cast/skeleton.h"
#include "engine/render/mesh.h"

namespace kestrun::content::cast {

BoneWeights On(Bone bone);
/// `toward` 0..1 is the second bone's share.
BoneWeights Blend(Bone from, Bone to, float toward);

/// One cross-section of a tube, in the body's bind-pose space.
struct Ring {
    Vec3 center;
    Vec2 radius;  ///< m across, and m along the tube's `front`
    Region region = Region::Skin;
    BoneWeights weights;
};

struct TubeStyle {
    Vec3 side = axis::right;     ///< the direction of a ring's first radius
    Vec3 front = axis::forward;  ///< the direction of its second
    int sides = 8;
    float square = 2;  ///< 2 is round; more is squarer
    bool closeStart = true;
    bool closeEnd = true;
    /// m to push a vertex out (or in, below 0), by ring and by its angle in degrees from the front, positive to the
    /// side.
    std::function<float(int ring, float angle)> push;
    /// A region for each vertex instead of its ring's.
    std::function<Region(int ring, float angle)> paint;
    /// Weights for each vertex instead of its ring's.
    std::function<BoneWeights(int ring, float angle)> weigh;
};

/// How finely a body is shaped: in full for people near the camera, lighter for those farther off, where fewer
/// sides to each tube and no features smaller than a few pixels look the same.
enum class Detail { Full, Reduced, Least };

class Shaper {
public:
    explicit Shaper(Mesh& mesh, Detail detail = Detail::Full) : mesh(mesh), detail(detail) {}

    void Tube(std::span<const Ring> rings, const TubeStyle& style = {});
    /// A ball stretched to `size` (its diameters), turned by `rotation`.
    void Blob(Vec3 center, Vec3 size, Region region, BoneWeights weights, Quat rotation = {}, int sides = 8);
    void Box(Vec3 center, Vec3 size, Region region, BoneWeights weights, Quat rotation = {});
    /// An outline in its own x-y plane, `depth` m thick, laid with its face along `placement`'s z.
    void Plate(std::span<const Vec2> outline, const Mat4& placement, float depth, Region region, BoneWeights weights);
    /// A sheet of two faces `thickness` apart, from rows of points; `front` faces where `outward` points.
    void Sheet(const std::vector<std::vector<Vec3>>& rows, Vec3 outward, float thickness, Region front, Region back,
               const std::function<BoneWeights(int row)>& weigh);

private:
    /// A tube through every one of the rings.
    void Sweep(std::span<const Ring> rings, const TubeStyle& style);
    /// Whether a feature this many m across is shaped at this detail.
    bool Shows(float size) const;
    uint32_t Vertex(Vec3 position, Vec3 normal, Region region, const BoneWeights& weights);
    /// Wound to face along `outward`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward);

    Mesh& mesh;
    Detail detail;
};

}  // namespace kestrun::content::cast

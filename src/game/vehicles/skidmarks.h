/// Skid marks: one scene-wide ring of mark sections drawn as a single mesh of quads, and a wheel part that adds a
/// mark each physics step while its wheel slides sideways.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun {
class Mesh;
class MeshRenderer;
class WheelCollider;
}  // namespace kestrun

namespace kestrun::game {

class MSKSkidmarks : public Component {
public:
    struct markSection {
        Vec3 pos;
        Vec3 normal;
        Vec4 tangent;
        Vec3 posl, posr;
        float intensity = 0;
        int lastIndex = -1;  ///< the number of the streak's previous mark; -1 opens a streak
    };

    int maxMarks = 1024;
    float markWidth = 0.275f;    // m
    float groundOffset = 0.02f;  // m above the ground
    int numMarks = 0;
    std::vector<markSection> skidmarks;
    bool updated = false;
    bool skidmake = false;

    /// The new mark's number, or -1 when nothing was added. Pass the previous number back to continue a streak.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);
    const std::shared_ptr<Mesh>& MarksMesh() const { return mesh; }

protected:
    void Created() override;
    void Started() override;

private:
    void LateTick() override;
    void Rebuild();
    int Ring() const { return std::max(1, maxMarks); }

    std::shared_ptr<Mesh> mesh;
};

class WheelSkidmarks : public Component {
public:
    Ref<Object> skidCaller;
    float startSlipValue = 0.4f;  // m/s of sideways slip at which marks begin
    Ref<MSKSkidmarks> skidmarks;
    int lastSkidmark = -1;
    Ref<WheelCollider> wheel_col;

protected:
    void Started() override;

private:
    void PhysicsTick() override;
};

}  // namespace kestrun::game

/// Lines in the world, such as tracers, beams and trails: ribbons that turn to face the camera.
#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace kestrun {

class LineRenderer : public Component {
public:
    /// In the world, or in the object's space when `inWorldSpace` is false.
    std::vector<Vec3> points;
    bool inWorldSpace = true;
    float startWidth = 0.1f;  ///< m
    float endWidth = 0.1f;    ///< m
    Color startColor;
    Color endColor;
    EffectLook look{{}, true};
    /// The texture's repeats along the whole line and across it, and where it starts; scrolling the offset makes the
    /// picture run along the line. The texture repeats.
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};

    /// The points in world space.
    std::vector<Vec3> WorldPoints() const;

protected:
    void Enabled() override;
    void Disabled() override;
};

/// A picture in the world that always faces the camera, such as a muzzle flash or a marker.
class Sprite : public Component {
public:
    Vec2 size{1, 1};  ///< m
    Color color;
    /// The part of the texture shown, from its top left.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    /// Stays upright, turning only about the world's vertical, as trees and signs do.
    bool upright = false;
    EffectLook look;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun

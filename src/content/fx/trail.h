/// A ribbon left behind a moving thing, such as a rocket's smoke, a fire ball's flame or a flier's wake. It draws
/// through the line beside it: the line's start colour and width are the old end's, its end those at the object.
#pragma once

#include <deque>

#include "engine/render/line_renderer.h"

namespace kestrun::content::fx {

class Trail : public Component {
public:
    float lifetime = 0.5f;  ///< s that a point of the trail lasts
    float spacing = 0.3f;   ///< m moved before a new point is laid
    int mostPoints = 40;

protected:
    void Enabled() override;

private:
    void LateTick() override;

    struct Point {
        Vec3 position;
        float born = 0;  ///< s of game time
    };
    std::deque<Point> points;
};

}  // namespace kestrun::content::fx

/// Speed lines about a fast flier: dashes that hang in the air around and ahead of it, so that it rushes past them.
/// Each child line called "Dash" is one dash, laid again somewhere new once it has faded.
#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/line_renderer.h"

namespace kestrun::content::fx {

class Gusts : public Component {
public:
    float lifetime = 0.3f;  ///< s that a dash lasts
    float radius = 2.5f;    ///< m from the line of flight
    float ahead = 6;        ///< m in front of the object where dashes appear, at most
    Vec2 length{1.5f, 4};   ///< m of each dash

protected:
    void Created() override;
    void Enabled() override;

private:
    void Tick() override;
    void Lay(size_t dash);

    struct Dash {
        Ref<LineRenderer> line;
        Color color;
        float age = 0;  ///< s
    };
    std::vector<Dash> dashes;
    RandomSequence random{11};
};

}  // namespace kestrun::content::fx

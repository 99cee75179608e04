/// Crackling bolts about a thing, as the lightning sprint shows: each child line called "Bolt" is redrawn now and then
/// as a jagged bolt that starts near the object and reaches back and out.
#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/line_renderer.h"

namespace kestrun::content::fx {

class Lightning : public Component {
public:
    float interval = 0.06f;   ///< s between new shapes of the bolts
    float radius = 0.6f;      ///< m from the object within which bolts start
    Vec2 length{1.2f, 2.6f};  ///< m that a bolt reaches
    float jag = 0.35f;        ///< m that each kink strays
    int segments = 7;         ///< pieces of each bolt
    /// m up from the object to the middle of where bolts start, such as a runner's waist.
    float height = 1;

protected:
    void Created() override;
    void Enabled() override;

private:
    void Tick() override;
    void Strike(LineRenderer& bolt);

    std::vector<Ref<LineRenderer>> bolts;
    RandomSequence random{7};
    float sinceStrike = 0;  ///< s
};

}  // namespace kestrun::content::fx

/// The renderer: it draws every camera's view of the world, then the flat layer over it, once a frame.
#pragma once

#include <memory>

#include "engine/core/system.h"
#include "engine/render/image.h"

namespace kestrun {

class Window;

struct RenderSettings {
    int shadowMapSize = 1024;   ///< texels along each side
    float shadowDistance = 70;  ///< m across the patch of ground near the camera that shadows cover
    bool smoothEdges = true;    ///< a pass that blends jagged edges, about 4 ms on a software renderer
    /// Off for a run that draws only when asked (`Draw`), between frames: the flat layer of the last frame is kept
    /// for it until the next frame begins.
    bool drawsEachFrame = true;
};

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0;          ///< renderers drawn, in any camera or the shadow
    double milliseconds = 0;  ///< spent in `Draw`, device work included
};

class Renderer final : public System {
public:
    /// The window must outlive the renderer.
    explicit Renderer(Window& window, const RenderSettings& settings = {});
    ~Renderer() override;

    void Run(Phase phase) override;
    /// Draws a frame now, as the draw phase does. Between the frames of a run that does not draw each, it draws the
    /// last one, flat layer and all, and so changes nothing of what the next one does.
    void Draw();
    /// What the last frame showed.
    Image ReadFrame() const;
    const RenderStats& Stats() const;

    RenderSettings settings;

    struct Device;

private:
    Window& window;
    std::unique_ptr<Device> device;
    bool holdsUndrawnLayer = false;
};

}  // namespace kestrun

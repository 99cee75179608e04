/// Gathers the triangles of one graphic, mapped to the screen, for one call of the screen batch.
#pragma once

#include <vector>

#include "engine/render/screen_batch.h"
#include "engine/ui/affine.h"

namespace kestrun::ui {

class Triangles {
public:
    explicit Triangles(const Affine& toScreen) : toScreen(toScreen) {}

    /// `uvMin` is the top left of the picture, which goes to the top left of the rectangle.
    void AddQuad(const ScreenRect& rect, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    /// Corners in the graphic's own space.
    void AddTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);
    void Submit(TextureId texture) const;

private:
    Affine toScreen;
    std::vector<ScreenVertex> vertices;
};

}  // namespace kestrun::ui

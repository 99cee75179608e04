/*
 * Maps triangles to the screen as they are added, then hands all of them to the screen batch in
 * one call.
 */
#include "engine/ui/triangles.h"

namespace kestrun::ui {

// y runs upwards in the rectangle and v downwards in the picture, so the low corners take
// `uvMax.y`.
void Triangles::AddQuad(const ScreenRect& rect, Color color, Vec2 uvMin, Vec2 uvMax) {
    const Vec2 low = rect.min, high = rect.min + rect.size;
    const ScreenVertex bottomLeft{low, {uvMin.x, uvMax.y}, color};
    const ScreenVertex bottomRight{{high.x, low.y}, uvMax, color};
    const ScreenVertex topRight{high, {uvMax.x, uvMin.y}, color};
    const ScreenVertex topLeft{{low.x, high.y}, uvMin, color};
    AddTriangle(bottomLeft, topRight, bottomRight);
    AddTriangle(bottomLeft, topLeft, topRight);
}

void Triangles::AddTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    for (const ScreenVertex* vertex : {&a, &b, &c}) {
        vertices.push_back({toScreen(vertex->position), vertex->uv, vertex->color});
    }
}

void Triangles::Submit(TextureId texture) const {
    // A graphic without a texture draws with the white one.
    if (!vertices.empty()) ScreenBatch::Add(texture ? texture : Textures::White(), vertices);
}

}  // namespace kestrun::ui

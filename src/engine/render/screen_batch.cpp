/*
 * Collects the flat layer as one shared list of vertices, cut into runs that each have one texture
 * and one clip, in painting order. `AddRect` makes two triangles of a rectangle and hands them to
 * `Add`, which does the collecting; `ScreenPass::Draw` later reads the same list through `Screens`
 * and clears it. The screen's size and the bands taken along its edges are kept here too, apart
 * from the list.
 */
#include "engine/render/screen_batch.h"

#include <algorithm>
#include <map>

#include "engine/core/static.h"
#include "engine/render/detail/screen_list.h"

namespace kestrun {
namespace {

/// The screen's size until a window or a run says otherwise.
struct ScreenSize {
    Vec2 pixels{1280, 720};
    // One entry an owner; the pointer serves as a key and is never followed.
    std::map<const void*, ScreenEdges> takenEdges;
};

Static<ScreenSize> screenSize;

}  // namespace

namespace detail {

ScreenList& Screens() {
    static Static<ScreenList> list;
    return list;
}

}  // namespace detail

void ScreenBatch::Add(TextureId texture, std::span<const ScreenVertex> triangles, std::optional<ScreenRect> clip) {
    auto& list = detail::Screens();
    if (!list.collecting) return;
    // A clear triangle changes no pixel, yet a software renderer would blend every one it covers.
    const size_t before = list.vertices.size();
    // Vertices left over after the last whole triangle are dropped: 7 vertices give two triangles.
    // One corner with some alpha is enough to keep a triangle, as the colour blends across it.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (triangles[i].color.a <= 0 && triangles[i + 1].color.a <= 0 && triangles[i + 2].color.a <= 0) continue;
        list.vertices.insert(list.vertices.end(), triangles.begin() + std::ptrdiff_t(i),
                             triangles.begin() + std::ptrdiff_t(i + 3));
    }
    const size_t added = list.vertices.size() - before;
    // Without this, a batch of nothing but clear triangles would leave an empty run behind.
    if (!added) return;
    if (!texture) texture = Textures::White();
    // Only the last run may grow, as joining an earlier one would change what is painted over
    // what: textures A, B, A make three runs.
    if (list.runs.empty() || list.runs.back().texture != texture || !detail::SameClip(list.runs.back().clip, clip)) {
        // Starts at the first vertex just added with a count of 0, since the line below adds the
        // count for new and old runs alike.
        list.runs.push_back({texture, clip, before, 0});
    }
    list.runs.back().count += added;
}

void ScreenBatch::AddRect(const ScreenRect& rect, Color color, TextureId texture, Vec2 uvMin, Vec2 uvMax,
                          std::optional<ScreenRect> clip) {
    if (!detail::Screens().collecting) return;
    const Vec2 low = rect.min;
    const Vec2 high = rect.min + rect.size;
    // Texture rows run from the top, screen rows from the bottom.
    const ScreenVertex bottomLeft{low, {uvMin.x, uvMax.y}, color};
    const ScreenVertex bottomRight{{high.x, low.y}, uvMax, color};
    const ScreenVertex topLeft{{low.x, high.y}, uvMin, color};
    const ScreenVertex topRight{high, {uvMax.x, uvMin.y}, color};
    // Two triangles that share the diagonal from bottom left to top right. Their winding does not
    // matter to `ScreenPass`, which draws with culling off.
    const ScreenVertex corners[] = {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight};
    Add(texture, corners, clip);
}

Vec2 Screen::Size() { return screenSize.pixels; }

void Screen::SetSize(Vec2 pixels) { screenSize.pixels = pixels; }

// A new call replaces the owner's earlier bands rather than adding to them. An owner about to go
// away must give its bands back first, or they go on counting.
void Screen::TakeEdges(const void* owner, ScreenEdges edges) {
    if (edges.bottom > 0 || edges.top > 0) {
        screenSize.takenEdges[owner] = edges;
    } else {
        screenSize.takenEdges.erase(owner);
    }
}

// Each edge is taken by itself, so the two may come from different owners: bands of 0.1 and 0, and
// of 0.05 and 0.2, give 0.1 at the bottom and 0.2 at the top. Without owners both are 0.
ScreenEdges Screen::TakenEdges() {
    ScreenEdges widest;
    for (const auto& [owner, edges] : screenSize.takenEdges) {
        widest.bottom = std::max(widest.bottom, edges.bottom);
        widest.top = std::max(widest.top, edges.top);
    }
    return widest;
}

}  // namespace kestrun

/// What `ScreenBatch` gathered this frame, for the renderer to paint in order.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/screen_batch.h"

namespace kestrun::detail {

/// A run of triangles that share a texture and a clip.
struct ScreenRun {
    TextureId texture;
    std::optional<ScreenRect> clip;
    size_t first = 0;  ///< into `ScreenList::vertices`
    size_t count = 0;
};

inline bool SameClip(const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->min == b->min && a->size == b->size);
}

struct ScreenList {
    bool collecting = false;  ///< set while something draws; otherwise adding is skipped
    std::vector<ScreenVertex> vertices;
    std::vector<ScreenRun> runs;

    void Clear() {
        vertices.clear();
        runs.clear();
    }
};

ScreenList& Screens();

}  // namespace kestrun::detail

/// One device texture that holds the small pictures of the flat layer side by side, so that a screen of widgets
/// that each have their own texture is painted in a few draws instead of one a widget. A draw reads the page and one
/// other texture, such as the glyphs of the texts, each vertex saying which.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/detail/device_meshes.h"
#include "engine/render/detail/gl.h"
#include "engine/render/detail/screen_list.h"

namespace kestrun::detail {

class ScreenAtlas {
public:
    static constexpr int side = 2048;        // pixels of the page, square
    static constexpr int largestSide = 256;  // pixels: a larger picture keeps a texture of its own
    /// Pixels of each picture's edge repeated round it, so that smoothing and the smaller mip levels do not reach
    /// into a neighbour.
    static constexpr int border = 4;

    ScreenAtlas();
    ScreenAtlas(const ScreenAtlas&) = delete;
    ScreenAtlas& operator=(const ScreenAtlas&) = delete;
    ~ScreenAtlas();

    /// Moves the runs whose pictures fit onto the page, rewriting their texture coordinates, and joins neighbours
    /// that share the clip and need no more than the page and one other texture between them. Fills `others` with a
    /// vertex's choice (0 the page, 1 the other), and returns the other texture of each run, in order; 0 for none.
    std::vector<GLuint> Gather(ScreenList& list, DeviceTextures& textures, std::vector<float>& others);
    GLuint Page() const { return name; }

private:
    struct Place {
        int x = 0, y = 0;  ///< of the picture's top-left pixel on the page
        int width = 0, height = 0;
        uint32_t version = 0;
    };

    /// Null if the picture is not one for the page, or the page is full.
    const Place* PlaceOf(TextureId texture);
    std::optional<Place> Allot(int width, int height);
    void Copy(const Place& place, const Image& image);
    void Upload();

    GLuint name = 0;
    std::vector<uint8_t> pixels;
    std::unordered_map<uint32_t, Place> places;
    // Shelf packing: pictures in rows as tall as their tallest, left to right.
    int shelfTop = 0, shelfHeight = 0, shelfRight = 0;
    bool changed = false;
    bool full = false;  ///< a picture found no room this frame
};

}  // namespace kestrun::detail

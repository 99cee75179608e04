/*
 * Packs small smoothed pictures of the flat layer into one page texture, so that neighbouring runs
 * which differ only by picture can share a draw. `Gather` goes through the list once a draw: it
 * turns each fitting run's texture coordinates into page coordinates, marks the others to read a
 * texture of their own, and joins what it can. `PlaceOf` finds or makes a picture's place, with
 * `Allot` choosing the room and `Copy` writing the texels into `pixels` in memory. The device sees
 * those texels only at `Upload`, which `Gather` calls last. A page that fills up is emptied at the
 * start of the next `Gather`, not in the middle of one.
 */
#include "engine/render/detail/screen_atlas.h"

#include <algorithm>

#include "engine/render/detail/texture_table.h"

namespace kestrun::detail {
namespace {

/// A run that reads outside its picture relies on the texture repeating, which the page cannot do.
bool StaysWithin(const ScreenList& list, const ScreenRun& run) {
    // Testing the vertices is enough, as coordinates inside a triangle lie between those of its
    // corners. Exactly 0 and 1 pass, so a rectangle of the whole picture qualifies; one vertex
    // outside sends the whole run to its own texture.
    for (size_t i = run.first; i < run.first + run.count; ++i) {
        const Vec2 uv = list.vertices[i].uv;
        if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return false;
    }
    return true;
}

}  // namespace

// Only a name is made here; the texture gets its storage at the first `Upload`. A GL context must
// be current, here and in the destructor.
ScreenAtlas::ScreenAtlas() : pixels(size_t(side) * side * 4, 0) { glGenTextures(1, &name); }

ScreenAtlas::~ScreenAtlas() { glDeleteTextures(1, &name); }

// Returns one device texture for each run left in the list, 0 where the run reads the page alone,
// and fills `others` with one number a vertex: 0 for the page, 1 for that texture. The coordinates
// are rewritten in place, so a list must go through once only; a second pass would take page
// coordinates for picture ones.
std::vector<GLuint> ScreenAtlas::Gather(ScreenList& list, DeviceTextures& textures, std::vector<float>& others) {
    // Done before any run is mapped, so that nothing in this list points at a place about to be
    // given away. The old texels stay in `pixels` until new pictures are copied over them.
    if (full) {
        places.clear();
        shelfTop = shelfHeight = shelfRight = 0;
        full = false;
    }
    others.assign(list.vertices.size(), 0);
    std::vector<ScreenRun> joined;
    std::vector<GLuint> devices;
    for (const ScreenRun& run : list.runs) {
        GLuint other = 0;
        // `StaysWithin` comes first, so a run that needs repeating never takes up room on the
        // page.
        if (const Place* place = StaysWithin(list, run) ? PlaceOf(run.texture) : nullptr) {
            const Vec2 corner{float(place->x), float(place->y)};
            const Vec2 extent{float(place->width), float(place->height)};
            for (size_t i = run.first; i < run.first + run.count; ++i) {
                Vec2& uv = list.vertices[i].uv;
                // For a picture of 64 by 32 placed at (100, 40), the coordinate (0.5, 1) becomes
                // texel (132, 72), then a fraction of the page's side.
                uv = (corner + uv * extent) / float(side);
            }
        } else {
            other = textures.Get(run.texture);
            std::fill_n(others.begin() + std::ptrdiff_t(run.first), run.count, 1.f);
        }
        // A joined run is drawn as one stretch of vertices, so its parts must touch in the list as
        // well as share a clip.
        const bool follows = !joined.empty() && joined.back().first + joined.back().count == run.first;
        // A joined run can read the page and one other texture. With touching runs under one clip
        // that read the page, texture 5, the page and texture 9, the first three join with 5 as
        // their texture, and the fourth starts afresh.
        if (follows && SameClip(joined.back().clip, run.clip) &&
            (!other || !devices.back() || other == devices.back())) {
            joined.back().count += run.count;
            // A run that reads the page leaves the texture already noted alone, as earlier
            // vertices of the joined run still need it.
            if (other) devices.back() = other;
        } else {
            joined.push_back(run);
            devices.push_back(other);
        }
    }
    list.runs = std::move(joined);
    // Once after all the runs, so several new pictures in a frame cost one upload.
    if (changed) Upload();
    return devices;
}

// Null tells `Gather` to draw the run with its own texture. The pointer leads into `places`, so it
// is for use at once: a later call may erase the entry it points to.
const ScreenAtlas::Place* ScreenAtlas::PlaceOf(TextureId texture) {
    const TextureEntry* source = Table().Find(texture);
    // Flat colour looks the same however it is filtered; any other picture must want smoothing, as the page does.
    if (!source || (source->filter != TextureFilter::Smooth && texture != Textures::White())) return nullptr;
    const Image& image = source->Picture();
    if (image.IsEmpty() || image.width > largestSide || image.height > largestSide) return nullptr;
    if (const auto known = places.find(texture.value); known != places.end()) {
        Place& place = known->second;
        // The same version means the texels on the page are still right, and nothing is copied or
        // uploaded.
        if (place.version == source->version) return &place;
        // A changed picture of the same size is written over its old place, so coordinates already
        // mapped to it in this list stay right.
        if (place.width == image.width && place.height == image.height) {
            place.version = source->version;
            Copy(place, image);
            return &place;
        }
        // The old room is not handed out again until the page starts afresh, since shelves only
        // grow. Runs mapped to it earlier in this list still find their texels there.
        places.erase(known);
    }
    std::optional<Place> place = Allot(image.width, image.height);
    if (!place) {
        // Full of pictures that may be long gone. The page starts afresh next frame, as this one's runs may already
        // read pictures that a new one would overwrite; those still shown then come back.
        full = true;
        return nullptr;
    }
    place->version = source->version;
    Copy(*place, image);
    return &places.insert_or_assign(texture.value, *place).first->second;
}

// Fills the page in shelves from left to right, each as high as its tallest piece: after pieces 40
// and 60 high, the next shelf starts 60 further on. The place returned is the picture's own
// corner, inside its border.
std::optional<ScreenAtlas::Place> ScreenAtlas::Allot(int width, int height) {
    const int w = width + 2 * border, h = height + 2 * border;
    if (shelfRight + w > side) {
        shelfTop += shelfHeight;
        shelfRight = shelfHeight = 0;
    }
    // Only the height can fail here. The width is not tested again after a new shelf begins, so a
    // picture with both its borders must be no wider than the page.
    if (shelfTop + h > side) return std::nullopt;
    Place place{shelfRight + border, shelfTop + border, width, height, 0};
    shelfRight += w;
    shelfHeight = std::max(shelfHeight, h);
    return place;
}

// Repeats the picture's outermost texels into the border, so that filtering at its edge blends
// with its own colour rather than a neighbour's. In a picture 4 wide, x = -1 reads column 0 and x
// = 4 reads column 3. The place must have the image's size.
void ScreenAtlas::Copy(const Place& place, const Image& image) {
    for (int y = -border; y < place.height + border; ++y) {
        const int from = std::clamp(y, 0, image.height - 1);
        for (int x = -border; x < place.width + border; ++x) {
            const uint8_t* source = &image.rgba[(size_t(from) * image.width + std::clamp(x, 0, image.width - 1)) * 4];
            std::copy_n(source, 4, &pixels[(size_t(place.y + y) * side + place.x + x) * 4]);
        }
    }
    changed = true;
}

// Sends the whole page, however little of it changed. The smaller levels are built from the
// full-size one, so they must be made after it and again at each upload. The page is left bound to
// whichever texture unit was active.
void ScreenAtlas::Upload() {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    changed = false;
}

}  // namespace kestrun::detail

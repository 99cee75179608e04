/*
 * Lays out a palette as a strip in region order, matching `RegionTexel`.
 */
#include "content/cast/regions.h"

namespace kestrun::content::cast {

Image PaletteImage(const Palette& palette) {
    Image image(regionCount, 1);
    for (int i = 0; i < regionCount; ++i) image.Set(i, 0, palette[i]);
    return image;
}

}  // namespace kestrun::content::cast

/*
 * Writes an image as a four-channel PNG with unpadded rows, and turns an empty image or a failed
 * write into a warning and false.
 */
#include "engine/render/image_file.h"

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace kestrun {

bool SavePng(const Image& image, const std::filesystem::path& path) {
    if (!image.IsEmpty() &&
        stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0) {
        return true;
    }
    Log::Warning("could not write the picture {}", path.string());
    return false;
}

}  // namespace kestrun

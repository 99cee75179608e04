/// Writing pictures to disk, for screenshots and for looking at what a test drew.
#pragma once

#include <filesystem>

#include "engine/render/image.h"

namespace kestrun {

/// False, with a warning in the log, if it could not be written.
bool SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace kestrun

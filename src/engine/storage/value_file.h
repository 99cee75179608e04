/// The file that holds the saved values, beside the copy it replaced. A kill at any moment leaves the old values or
/// the new on disk, and a damaged file is kept aside for whoever wants to look at it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/value_format.h"

namespace kestrun {

class ValueFile {
public:
    explicit ValueFile(const std::filesystem::path& folder);

    /// The values on disk, or none. A damaged file is renamed out of the way and the copy before it is read
    /// instead; the player is told.
    SavedMap Load();
    /// False if it failed, with the reason in `error`. A load then still finds the values from before.
    bool Save(const SavedMap& values, std::string& error);

    const std::filesystem::path& Path() const { return current; }
    const std::filesystem::path& PreviousPath() const { return previous; }

private:
    std::filesystem::path folder;
    std::filesystem::path current;
    std::filesystem::path previous;
    std::filesystem::path partial;
    /// Whether `current` holds values that were read or written whole, and so may become `previous`.
    bool currentIsGood = false;
};

}  // namespace kestrun

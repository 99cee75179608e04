/// What `SavedValues` keeps: the values, and when they go to disk. Time comes in from outside, in seconds of real
/// time, so that the timing can be driven directly.
#pragma once

#include <optional>

#include "engine/storage/prefs.h"
#include "engine/storage/value_file.h"

namespace kestrun {

struct SavedValues::Store {
    static constexpr double writeDelay = 0.5;  // s from the first unsaved change to its write; gathers a burst
    static constexpr double retryDelay = 5;    // s between tries once a write has failed

    /// An empty folder keeps the values in memory only. Otherwise they are loaded now.
    explicit Store(const std::filesystem::path& folder);

    const SavedValue* Find(std::string_view key) const;
    /// Whether that changed anything.
    bool Set(std::string_view key, SavedValue value);
    bool Delete(std::string_view key);

    /// Writes once the delay since the first unsaved change has passed, or the retry delay since a failure.
    void Update(double now);
    /// Writes now if anything is unsaved. False if that failed.
    bool Flush();

    bool HasUnsaved() const { return unsaved; }

private:
    std::optional<ValueFile> file;
    SavedMap values;
    bool unsaved = false;
    std::optional<double> unsavedSince;
    double latest = 0;
    double nextTry = 0;
    bool failing = false;
};

}  // namespace kestrun

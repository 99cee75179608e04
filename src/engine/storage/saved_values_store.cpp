/*
 * Keeps the values in a map that is loaded whole at the start and written whole after changes. Set
 * and Delete alter only the map and mark it unsaved, and Update decides when Flush writes, so that
 * a burst of changes costs one write.
 */
#include "engine/storage/saved_values_store.h"

#include "engine/core/log.h"

namespace kestrun {

SavedValues::Store::Store(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file.emplace(folder);
    values = file->Load();
}

const SavedValue* SavedValues::Store::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

bool SavedValues::Store::Set(std::string_view key, SavedValue value) {
    const auto found = values.find(key);
    // The type counts too: an int 1 over a float 1 is a change.
    if (found != values.end() && found->second == value) return false;
    if (found != values.end()) {
        found->second = std::move(value);
    } else {
        values.emplace(key, std::move(value));
    }
    // Stays false without a file, so that Flush never reaches for one that is not there.
    unsaved = file.has_value();
    return true;
}

bool SavedValues::Store::Delete(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return false;
    values.erase(found);
    unsaved = file.has_value();
    return true;
}

void SavedValues::Store::Update(double now) {
    latest = now;
    if (!unsaved) return;
    // A change is stamped at the first update that sees it, which is at most a frame late.
    if (!unsavedSince) unsavedSince = now;
    // A change stamped at 10 is written from 10.5 on, however many follow it. If that fails at
    // 10.5, the next try waits until 15.5.
    if (now >= *unsavedSince + writeDelay && now >= nextTry) Flush();
}

bool SavedValues::Store::Flush() {
    if (!unsaved) return true;
    std::string error;
    if (!file->Save(values, error)) {
        if (!failing) Log::Notice("The settings could not be saved, and will be tried again: {}", error);
        failing = true;
        nextTry = latest + retryDelay;
        return false;
    }
    if (failing) Log::Notice("The settings are saved again");
    failing = false;
    unsaved = false;
    unsavedSince.reset();
    return true;
}

}  // namespace kestrun

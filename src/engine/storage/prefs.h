/// The saved values: ints, floats and strings by key. A missing key, or one of another type, reads as the default.
/// A change is on disk within a second, and when focus is lost or the game quits.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace kestrun {

struct Prefs {
    static int Int(std::string_view key, int fallback = 0);
    static float Float(std::string_view key, float fallback = 0);
    static std::string String(std::string_view key, std::string_view fallback = "");
    static bool Has(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    /// Stops at the limits of an int. Returns the new value.
    static int AddInt(std::string_view key, int amount);
    static void Delete(std::string_view key);

    /// Writes now. False if that failed, which is also reported.
    static bool Flush();

    /// Raised with the key, after its value has changed.
    static Event<std::string_view>& OnChanged();
};

/// The engine's keeper of the saved values, which `Prefs` reaches. It writes what changed a second after the change
/// at most, when focus is lost, and when it ends.
class SavedValues final : public System {
public:
    /// An empty folder keeps the values in memory only.
    explicit SavedValues(std::filesystem::path folder);
    ~SavedValues() override;

    void Run(Phase phase) override;
    void FocusChanged(bool focused) override;

    struct Store;

private:
    std::unique_ptr<Store> store;
};

}  // namespace kestrun

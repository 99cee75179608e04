/*
 * Serves configuration values from a JSON object on disk, with presets laid over them. A fetch
 * waits in the queue, then empties the values, reads the file, copies the presets in and raises
 * the event. The getters look only at the fetched values, so before the first fetch they give the
 * caller's fallback, even for a preset key.
 */
#include "services/local_remote_config.h"

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace kestrun::services {
namespace {

// Shared by all instances, and empty until UseFile names a file.
std::filesystem::path& ChosenFile() {
    static std::filesystem::path file;
    return file;
}

/// The tree that the program was built in: programs live in its `build/` folder.
std::filesystem::path TreeFolder() {
    // The link names the running program: /tree/build/game gives /tree, and so
    // /tree/config/remote.json. If it cannot be read, the working directory serves instead.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path().parent_path();
}

}  // namespace

void LocalRemoteConfig::UseFile(std::filesystem::path file) { ChosenFile() = std::move(file); }

std::filesystem::path LocalRemoteConfig::File() {
    return ChosenFile().empty() ? TreeFolder() / "config" / "remote.json" : ChosenFile();
}

void LocalRemoteConfig::Preset(const std::string& key, const std::string& text) {
    // The whole text must match: "5", "-2." and ".5" are numbers, while "1e3" and "+5" stay texts.
    // "1" is a number too, so GetBool gives its fallback for it.
    static const std::regex number("-?([0-9]+\\.?[0-9]*|\\.[0-9]+)");
    if (text == "true" || text == "false") {
        presets[key] = text == "true";
    } else if (std::regex_match(text, number)) {
        presets[key] = std::stod(text);
    } else {
        presets[key] = text;
    }
}

void LocalRemoteConfig::InitializeServices(std::function<void(std::optional<std::string> error)> done) {
    answers.Add(answerSeconds, [this, done = std::move(done)] {
        done(platformFails ? std::optional<std::string>("the services platform did not start") : std::nullopt);
    });
}

void LocalRemoteConfig::Fetch() {
    // Nothing is queued here, so a fetch that never answers does not count as busy.
    if (!fetchAnswers) return;
    answers.Add(answerSeconds, [this] {
        const ConfigOrigin origin = ReadFile();
        // Presets go in after the file so that they win, and they apply even when the file gave
        // nothing. `fetched` is set before the event so that listeners already see it.
        for (const auto& [key, value] : presets) values[key] = value;
        fetched = true;
        onFetchCompleted.Raise(origin);
    });
}

ConfigOrigin LocalRemoteConfig::ReadFile() {
    // Cleared before the file is opened, so a failed read leaves no values from an earlier fetch.
    values.clear();
    const std::filesystem::path file = File();
    std::ifstream input(file);
    if (!input) {
        Log::Notice("Remote configuration: cannot read {}; using the defaults", file.string());
        return ConfigOrigin::Defaults;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is tested below.
    const nlohmann::json json = nlohmann::json::parse(input, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Notice("Remote configuration: {} is not a JSON object of keys and values; using the defaults",
                    file.string());
        return ConfigOrigin::Defaults;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_number()) {
            // Whole numbers are stored as doubles too, so that GetFloat finds 3 as well as 3.5.
            values[key] = value.get<double>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            Log::Notice("Remote configuration: \"{}\" in {} is neither a flag, a number nor a text; ignored", key,
                        file.string());
        }
    }
    return ConfigOrigin::Remote;
}

// Null means absent or of another type, and only the second is logged. The pointer leads into
// `values`, so it must not be kept past the next fetch.
template <class T>
const T* LocalRemoteConfig::Find(std::string_view key, std::string_view typeName) const {
    const auto found = values.find(key);
    if (found == values.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value) Log::Notice("Remote configuration: \"{}\" should be a {}; using its default", key, typeName);
    return value;
}

bool LocalRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    const bool* value = Find<bool>(key, "flag (true or false)");
    return value ? *value : fallback;
}

float LocalRemoteConfig::GetFloat(std::string_view key, float fallback) const {
    const double* value = Find<double>(key, "number");
    return value ? float(*value) : fallback;
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key, "text");
    return value ? *value : std::string(fallback);
}

}  // namespace kestrun::services

/// The local remote configuration: values from a JSON file of this tree or named on the command line, under any
/// that a script presets. A missing or malformed file, or a value of the wrong type, gives one clear line and the
/// defaults.
#pragma once

#include <filesystem>
#include <map>
#include <variant>

#include "services/delayed_answers.h"
#include "services/remote_config.h"

namespace kestrun::services {

class LocalRemoteConfig final : public RemoteConfigService {
public:
    static constexpr float answerSeconds = 0.4f;  // s of real time before the file is read and the fetch answers

    using Value = std::variant<bool, double, std::string>;

    /// The file for every run of this program; `config/remote.json` of the tree unless the program names another.
    static void UseFile(std::filesystem::path file);
    static std::filesystem::path File();

    /// Tests make the platform fail, or the fetch never answer.
    bool platformFails = false;
    bool fetchAnswers = true;

    /// Over what the file says. "true" and "false" are flags, a number is a number, anything else a text.
    void Preset(const std::string& key, const std::string& text);

    void InitializeServices(std::function<void(std::optional<std::string> error)> done) override;
    void Fetch() override;
    bool GetBool(std::string_view key, bool fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;

    bool IsFetched() const { return fetched; }
    bool IsBusy() const { return answers.Waiting() > 0; }
    /// Main thread, once a frame.
    void Tick() { answers.Tick(); }

private:
    /// The value under `key` if it is of type `T`; a line says so if it is of another.
    template <class T>
    const T* Find(std::string_view key, std::string_view typeName) const;
    ConfigOrigin ReadFile();

    std::map<std::string, Value, std::less<>> values, presets;
    bool fetched = false;
    DelayedAnswers answers;
};

}  // namespace kestrun::services

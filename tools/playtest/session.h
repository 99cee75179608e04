/// One scripted run of the game: the engine on a simulated clock and device, fed through the input layer.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/time/clock_source.h"
#include "playtest/frame_stats.h"

namespace playtest {

struct Options {
    uint64_t seed = 1;
    kestrun::Vec2 size{1280, 720};  ///< pixels
    double fps = 60;
    std::filesystem::path data;  ///< empty for a temporary folder
    bool threads = false;
    bool draw = false;      ///< draws every frame; otherwise only for `shot`
    bool pictures = false;  ///< the script takes some, so what is drawn is gathered from the start
    bool stats = false;
    bool verbose = false;
    std::filesystem::path remoteConfig;  ///< empty for the tree's own
};

/// Answers as a phone would, the same on every run.
class SimulatedDevice final : public kestrun::DeviceServices {
public:
    static constexpr int memoryMegabytes = 3072;

    bool online = true;
    int processors = 1;

    bool IsOnline() const override { return online; }
    int MemoryMegabytes() const override { return memoryMegabytes; }
    int ProcessorCount() const override { return processors; }
    void SetScreenSleep(bool) override {}
    void OpenAcceptedLink(const std::string& url) override;
};

class Session {
public:
    explicit Session(const Options& options);
    ~Session();

    bool IsStarted() const { return engine.has_value(); }
    /// Starts the engine, on the saved values that are there, and loads the scene if one is named.
    void Start(const std::string& scene);
    void Quit();

    /// Runs one frame. Throws `Failure` on an engine fault.
    void Frame();
    void Wait(double seconds);
    /// Runs frames until `done` holds, for at most that long; whether it came to hold.
    bool WaitUntil(const std::function<bool()>& done, double seconds);

    /// Draws the last frame into a PNG file, without running another.
    void Shot(const std::filesystem::path& file);

    void PresetSaved(const std::string& key, const std::string& value);
    void PresetRemote(const std::string& key, const std::string& value);
    void SetOnline(bool online) { device.online = online; }
    void SetFocus(bool focused);

    int NewFinger() { return ++lastFinger; }
    /// The lines logged since the start, or since the latest `ForgetLog`.
    const std::vector<std::string>& LogLines() const { return logLines; }
    void ForgetLog() { logLines.clear(); }
    kestrun::RandomSequence& Random() { return random; }
    FrameStats& Stats() { return stats; }
    double FrameLength() const { return 1 / options.fps; }
    /// Seconds since the start, on whichever clock runs.
    double Now() const { return clock->Seconds(); }

    /// Fingers that a press or the stick holds down between commands.
    std::map<std::string, int> pressedWidgets;
    std::optional<int> stickFinger;

private:
    void InstallRenderer();

    Options options;
    std::unique_ptr<kestrun::ClockSource> clock;
    SimulatedDevice device;
    std::filesystem::path folder;
    bool ownsFolder = false;
    /// Unseen, made at the start when anything is to be drawn; it outlives every engine that draws into it.
    std::optional<kestrun::Window> window;
    std::optional<kestrun::Engine> engine;
    void ThroughSplash();

    std::vector<std::pair<std::string, std::string>> presets, remotePresets;
    std::vector<std::string> logLines;
    kestrun::RandomSequence random;
    FrameStats stats;
    int lastFinger = 0;
};

}  // namespace playtest

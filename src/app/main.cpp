// Kestrun on the desktop: a window, the real clock and device, and frames paced to the display.
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/offline_device.h"
#include "content/game.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/sdl_device.h"
#include "engine/platform/window.h"
#include "engine/platform/window_events.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock_source.h"
#include "engine/ui/glyph_atlas.h"
#include "services/local_remote_config.h"

namespace {

using namespace kestrun;

struct Options {
    bool verbose = false;
    bool offline = false;
    std::string data;
    std::string remoteConfig;
    Vec2 size{1280, 720};
};

std::filesystem::path SaveFolder(const Options& options) {
    if (!options.data.empty()) return options.data;
    return SdlDevice::UserDataFolder();
}

/// Sleeps out the rest of the frame when showing it did not wait for the display.
class FramePacer {
public:
    // Clamping the rate to 1 keeps a reported rate of 0 from dividing by zero. The division is in
    // whole nanoseconds: 60 frames a second gives 16,666,666 ns.
    explicit FramePacer(int framesPerSecond)
        : frame(std::chrono::nanoseconds(1'000'000'000 / std::max(framesPerSecond, 1))) {}

    void Wait() {
        // The deadline moves on from the last deadline, not from now, so a sleep that overruns
        // shortens the next one instead of adding up. If `Present` already waited past it,
        // `sleep_until` returns at once.
        next += frame;
        const auto now = std::chrono::steady_clock::now();
        if (next < now - frame) next = now;  // fell far behind: start afresh rather than rush
        std::this_thread::sleep_until(next);
    }

private:
    std::chrono::steady_clock::duration frame;
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
};

int Run(const Options& options) {
    Log::SetVerbose(options.verbose);
    if (!options.remoteConfig.empty()) services::LocalRemoteConfig::UseFile(options.remoteConfig);
    // Optional so that it can be built inside the `try` and still be in scope afterwards.
    std::optional<Window> window;
    try {
        window.emplace(WindowSettings{.title = "Kestrun", .size = options.size});
    } catch (const WindowError& error) {
        std::fprintf(stderr, "kestrun: %s\n", error.what());
        return 1;
    }
    SdlDevice realDevice;
    OfflineDevice offlineDevice(realDevice);
    // The cast gives both branches of the conditional one type, the shared base. Both devices are
    // locals declared before the engine, so they are destroyed after it.
    Device::Use(options.offline ? static_cast<DeviceServices&>(offlineDevice) : realDevice);

    SystemClock clock;
    Engine engine(clock, {.dataFolder = SaveFolder(options)});
    // The atlas has already said which fonts are missing, in a notice.
    if (!ui::GlyphAtlas::Get().HasFonts()) return 1;
    engine.Install<Renderer>(*window);
    engine.Install<Audio>(Audio::Output::Device);
    WindowEvents events(*window);
    content::RegisterGame();
    Scenes::Load(0);

    FramePacer pacer(window->RefreshRate());
    // Events are pumped first so that the frame sees the newest input. A quit asked for during
    // `RunFrame` is noticed only at the top of the loop, after that frame has been shown and
    // paced.
    while (!engine.QuitRequested()) {
        events.Pump(engine);
        engine.RunFrame();
        window->Present();
        pacer.Wait();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string size;
    CLI::App app{"Kestrun: a super-hero in an open city."};
    app.add_flag("--verbose", options.verbose, "Print the log");
    app.add_flag("--offline", options.offline, "Behave as if there were no network");
    app.add_option("--data", options.data, "Keep the saved values in this folder");
    app.add_option("--remote-config", options.remoteConfig, "Read the remote configuration from this JSON file");
    app.add_option("--size", size, "The window's size in pixels, as WIDTHxHEIGHT")
        ->check(CLI::Validator([](std::string& text) { return ParseWindowSize(text) ? "" : "expected WIDTHxHEIGHT"; },
                               "WxH"));
    // Returns from `main` here, with CLI11's exit code, when the arguments are wrong or help was
    // asked for.
    CLI11_PARSE(app, argc, argv);
    // The option's check has already turned away text that does not parse, so the result can be
    // dereferenced. Without `--size` the default of 1280 by 720 stands.
    if (!size.empty()) options.size = *ParseWindowSize(size);
    return Run(options);
}

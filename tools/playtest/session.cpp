/*
 * Drives the game for a script, one frame at a time. Game time passes through `Frame`, which moves
 * the clock, runs the engine, records its cost and turns engine faults into a `Failure`; the waits
 * and `Start` are built on it. A session may go through several engines: each `Start` quits the
 * last and builds a new one, while the clock, folder, window, random sequence and statistics carry
 * on.
 */
#include "playtest/session.h"

#include <charconv>
#include <chrono>
#include <regex>
#include <thread>
#include <utility>

#include "content/game.h"
#include "engine/audio/audio.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/input/input_feed.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_batch.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "playtest/fingers.h"
#include "playtest/script.h"
#include "services/services.h"

namespace playtest {
namespace {

constexpr double longestSceneLoad = 30;     ///< s of game clock that `start` waits for its scene
constexpr double longestServiceStart = 10;  ///< s of game clock that `start` waits for the services to answer

std::filesystem::path MakeTemporaryFolder() {
    // `mkdtemp` writes the folder's name over the X's, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

void SimulatedDevice::OpenAcceptedLink(const std::string& url) { kestrun::Log::Info("Opened the link {}", url); }

Session::Session(const Options& chosen) : options(chosen), random(chosen.seed) {
    if (options.threads) {
        clock = std::make_unique<kestrun::SystemClock>();
        device.processors = kestrun::Device::RealProcessorCount();
    } else {
        // The device keeps its single processor here, so a run does not depend on the machine's
        // count.
        clock = std::make_unique<kestrun::SimulatedClock>();
    }
    folder = options.data;
    if (folder.empty()) {
        folder = MakeTemporaryFolder();
        // Only a folder made here is removed at the end; one given with `--data` stays.
        ownsFolder = true;
    }
    kestrun::Device::Use(device);
    kestrun::Log::SetVerbose(options.verbose);
    if (!options.remoteConfig.empty()) kestrun::services::LocalRemoteConfig::UseFile(options.remoteConfig);
}

// A `Failure` must not leave a destructor, which would end the program. The engine goes before the
// folder it was given.
Session::~Session() {
    try {
        Quit();
    } catch (const Failure&) {
        // The run has already ended with its verdict.
    }
    // The listener holds `this` and writes to `logLines`, so it must not outlive the session.
    kestrun::Log::SetListener({});
    std::error_code ignored;
    if (ownsFolder) std::filesystem::remove_all(folder, ignored);
}

void Session::Start(const std::string& scene) {
    // Done before the log is cleared, so that the old run's last lines do not count for the new
    // one. A fault in that shutdown fails this start.
    Quit();
    logLines.clear();
    kestrun::Log::SetListener([this](std::string_view line) { logLines.emplace_back(line); });
    engine.emplace(*clock, kestrun::EngineSettings{folder, options.seed});
    kestrun::Screen::SetSize(options.size);
    engine->Install<kestrun::Audio>(kestrun::Audio::Output::Memory);
    if (options.draw || options.pictures) InstallRenderer();
    kestrun::content::RegisterGame();
    // Handed over once, since the folder keeps them for later starts. With the engine set,
    // `PresetSaved` writes them instead of queueing them again. Both kinds go in before the first
    // scene loads.
    for (const auto& [key, value] : std::exchange(presets, {})) PresetSaved(key, value);
    for (const auto& [key, value] : remotePresets) kestrun::services::Services::Get().remoteConfig.Preset(key, value);
    // The game starts where a player's does: at the first scene.
    kestrun::Scenes::Load(0);
    Frame();
    if (scene.empty()) return;
    // Checked before the splash, so a misspelt name fails without waiting for the services.
    if (!kestrun::Scenes::Exists(scene)) throw Failure("there is no scene " + scene);
    ThroughSplash();
    kestrun::Scenes::Load(scene);
    if (!WaitUntil([&] { return kestrun::Scenes::IsLoaded(scene); }, longestSceneLoad)) {
        throw Failure("the scene " + scene + " did not load");
    }
}

// The services can count as settled while the consent form is still up, so after accepting it they
// are waited for a second time.
void Session::ThroughSplash() {
    kestrun::services::Services& services = kestrun::services::Services::Get();
    const auto settled = [&] { return services.IsSettled(); };
    if (!WaitUntil(settled, longestServiceStart)) throw Failure("the services did not start");
    if (services.consent.IsFormShown()) {
        Tap(*this, "Accept");
        if (!WaitUntil(settled, longestServiceStart)) throw Failure("the services did not take the consent");
    }
}

void Session::InstallRenderer() {
    // Made once and used again by the engines of later starts.
    if (!window) {
        try {
            window.emplace(kestrun::WindowSettings{.size = options.size, .offscreen = true, .vsync = false});
        } catch (const kestrun::WindowError& error) {
            throw Failure(std::string("cannot draw: ") + error.what());
        }
    }
    // When only pictures are wanted, frames go undrawn and `Shot` draws the one it needs.
    engine->Install<kestrun::Renderer>(*window).settings.drawsEachFrame = options.draw;
}

void Session::Shot(const std::filesystem::path& file) {
    if (!engine) throw Failure("the game has not started");
    kestrun::Renderer* renderer = kestrun::Engine::Find<kestrun::Renderer>();
    // Not a `Failure`, because no game behaviour leads here: `pictures` must be set before the
    // start for any script with a `shot`.
    if (!renderer) throw std::logic_error("a script that takes pictures draws from its start");
    // A run that draws each frame has the last one on its screen already.
    if (!renderer->settings.drawsEachFrame) renderer->Draw();
    if (!kestrun::SavePng(renderer->ReadFrame(), file)) throw Failure("cannot write " + file.string());
}

void Session::Quit() {
    if (!engine) return;
    // These fingers were held down in the engine that is ending; kept, they would seem still
    // pressed in the next.
    pressedWidgets.clear();
    stickFinger.reset();
    engine.reset();
    // Taken after the reset, so that faults raised while the engine is torn down are among them.
    const std::vector<std::string> faults = kestrun::Faults::Take();
    if (!faults.empty()) throw Failure("engine fault while quitting: " + faults.front());
}

void Session::Frame() {
    if (!engine) throw Failure("the game has not started");
    // A simulated frame lasts exactly 1 / fps, however long its work takes. On the real clock the
    // sleep comes on top of the work.
    if (auto* simulated = dynamic_cast<kestrun::SimulatedClock*>(clock.get())) {
        simulated->Advance(FrameLength());
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameLength()));
    }
    const std::vector<std::string> loadedBefore = kestrun::Scenes::LoadedNames();
    // Measured in real time even when the game's clock is simulated, for this is what the frame
    // costs the machine.
    const auto begin = std::chrono::steady_clock::now();
    engine->RunFrame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    const kestrun::Renderer* renderer = kestrun::Engine::Find<kestrun::Renderer>();
    if (renderer && renderer->settings.drawsEachFrame) {
        const kestrun::RenderStats& drawn = renderer->Stats();
        // Drawing happens inside `RunFrame`, so its time is taken out: 12 ms with 5 ms of drawing
        // counts as 7 ms for the rest.
        stats.AddFrame(ms - drawn.milliseconds, engine->LastPhysicsMilliseconds(),
                       FrameStats::Drawn{drawn.milliseconds, drawn.drawCalls, drawn.triangles});
    } else {
        stats.AddFrame(ms, engine->LastPhysicsMilliseconds(), std::nullopt);
    }
    if (kestrun::Scenes::LoadedNames() != loadedBefore) stats.SceneLoaded(ms);
    // Mixing keeps the sound going as on a device, and the same on every run.
    if (kestrun::Audio* audio = kestrun::Engine::Find<kestrun::Audio>()) {
        audio->Mix(int(FrameLength() * kestrun::Audio::defaultRate));
    }
    const std::vector<std::string> faults = kestrun::Faults::Take();
    if (!faults.empty()) throw Failure("engine fault: " + faults.front());
    // A quit that the game itself asks for fails whichever command was running frames.
    if (engine->QuitRequested()) throw Failure("the game quit");
}

// Runs the nearest whole number of frames. Half a frame of slack absorbs rounding in the clock: at
// 60 fps 0.1 s is 6 frames, 0.02 s is 1 and 0.005 s is none.
void Session::Wait(double seconds) {
    const double end = Now() + seconds;
    while (Now() + FrameLength() / 2 < end) Frame();
}

bool Session::WaitUntil(const std::function<bool()>& done, double seconds) {
    const double end = Now() + seconds;
    // Tested before the time limit, so a condition that already holds costs no frame, and one that
    // comes true in the last frame still counts.
    while (!done()) {
        if (Now() + FrameLength() / 2 >= end) return false;
        Frame();
    }
    return true;
}

void Session::PresetSaved(const std::string& key, const std::string& value) {
    if (!engine) {
        presets.emplace_back(key, value);
        return;
    }
    // The text decides the type stored: `12` is an integer, `0.5`, `.5` and `5.` are floats, and
    // the rest, `1e3` among them, are strings. An integer too large for `int` is stored as a
    // string too.
    static const std::regex integer("-?[0-9]+");
    static const std::regex decimal("-?[0-9]*\\.[0-9]+|-?[0-9]+\\.[0-9]*");
    int whole = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), whole);
    if (std::regex_match(value, integer) && error == std::errc() && end == value.data() + value.size()) {
        kestrun::Prefs::SetInt(key, whole);
    } else if (std::regex_match(value, decimal)) {
        kestrun::Prefs::SetFloat(key, std::stof(value));
    } else {
        kestrun::Prefs::SetString(key, value);
    }
}

void Session::PresetRemote(const std::string& key, const std::string& value) {
    // Kept for each restart, as the saved values are.
    remotePresets.emplace_back(key, value);
    if (engine) kestrun::services::Services::Get().remoteConfig.Preset(key, value);
}

void Session::SetFocus(bool focused) {
    if (!engine) throw Failure("the game has not started");
    engine->SetFocus(focused);
    if (!focused) kestrun::InputFeed::ReleaseAll();
    // Lets the game meet the change, and the lifted fingers, before the next command.
    Frame();
}

}  // namespace playtest

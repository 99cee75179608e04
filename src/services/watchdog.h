/// What the game asks of the watchdog, which tells when the main thread has frozen.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kestrun::services {

class Watchdog {
public:
    virtual ~Watchdog() = default;
    /// Sets it up; nothing is watched yet.
    virtual void Create() = 0;
    /// Watches from now on. A second start changes nothing.
    virtual void Start() = 0;
};

/// A thread of its own that reports, once for each freeze, a main thread that has not beaten for a while. It ends
/// with its owner.
class ThreadWatchdog final : public Watchdog {
public:
    static constexpr std::chrono::milliseconds defaultFrozenAfter{5000};
    /// What debuggers, crash reports and the system's thread lists call the watcher (15 characters at most).
    static constexpr const char* threadName = "ANRSupervisor";

    explicit ThreadWatchdog(std::chrono::milliseconds frozenAfter = defaultFrozenAfter)
        : frozenAfter(frozenAfter), lookEvery(frozenAfter / 20) {}
    ~ThreadWatchdog() override;

    void Create() override { created = true; }
    void Start() override;
    /// Main thread, once a frame.
    void Beat() { lastBeat = std::chrono::steady_clock::now().time_since_epoch().count(); }

    bool IsWatching() const { return watcher.joinable(); }
    /// How many freezes it has reported.
    int Reports() const { return reports; }

private:
    void Watch(std::stop_token stop);

    const std::chrono::milliseconds frozenAfter;
    const std::chrono::milliseconds lookEvery;  ///< how often the thread looks at the beat
    bool created = false;
    std::atomic<std::chrono::steady_clock::rep> lastBeat{std::chrono::steady_clock::now().time_since_epoch().count()};
    std::atomic<int> reports = 0;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::jthread watcher;
};

}  // namespace kestrun::services

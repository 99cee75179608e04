/*
 * A second thread wakes at intervals and measures how long ago the main thread last beat. It logs
 * one line per freeze.
 */
#include "services/watchdog.h"

#include <pthread.h>

#include "engine/core/log.h"

namespace kestrun::services {

ThreadWatchdog::~ThreadWatchdog() {
    watcher.request_stop();
    wake.notify_all();
}

void ThreadWatchdog::Start() {
    if (!created || watcher.joinable()) return;
    // Beats before the thread starts, so that its first look measures from now.
    Beat();
    watcher = std::jthread([this](std::stop_token stop) { Watch(stop); });
    pthread_setname_np(watcher.native_handle(), threadName);
}

void ThreadWatchdog::Watch(std::stop_token stop) {
    bool frozen = false;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        // The predicate is always false, so only the timeout or a stop request ends the wait.
        wake.wait_for(lock, stop, lookEvery, [] { return false; });
        const auto since = std::chrono::steady_clock::now() -
                           std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(lastBeat.load()));
        if (since < frozenAfter) {
            // A fresh beat rearms the report: two freezes with a recovery seen between them count
            // as two.
            frozen = false;
        } else if (!frozen) {
            frozen = true;
            ++reports;
            Log::Notice("The main thread has not answered for {} s",
                        std::chrono::duration_cast<std::chrono::seconds>(since).count());
        }
    }
}

}  // namespace kestrun::services

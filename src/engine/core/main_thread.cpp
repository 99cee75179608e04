/*
 * Queues work under a mutex and runs it later as one batch.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/core/fault.h"

namespace kestrun {

namespace {

std::mutex postedLock;
std::vector<std::function<void()>> posted;

}  // namespace

void MainThread::Post(std::function<void()> work) {
    const std::lock_guard lock(postedLock);
    posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(postedLock);
        // Taking the whole queue lets the work run unlocked, so it may post more itself; that goes
        // into `posted` and waits for the next call.
        due.swap(posted);
    }
    for (auto& work : due) Guarded("work posted to the main thread", work);
}

void MainThread::DropPosted() {
    const std::lock_guard lock(postedLock);
    posted.clear();
}

}  // namespace kestrun

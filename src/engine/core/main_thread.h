/// How other threads hand work to the main thread.
#pragma once

#include <functional>

namespace kestrun {

struct MainThread {
    /// Safe on any thread. The work runs early in the next frame, in the order posted, or never if the engine ends.
    static void Post(std::function<void()> work);

private:
    friend class Engine;

    static void RunPosted();
    static void DropPosted();
};

}  // namespace kestrun

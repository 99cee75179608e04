/// How a local service answers: after a pause of real time, through the main thread's work queue, as a vendor's
/// service would from its own thread.
#pragma once

#include <functional>
#include <vector>

namespace kestrun::services {

class DelayedAnswers {
public:
    void Add(float seconds, std::function<void()> work);
    /// Main thread, once a frame: posts the answers that are due, in the order they were added.
    void Tick();
    /// Counts the posted ones until they have run.
    int Waiting() const { return static_cast<int>(answers.size()) + *posted; }

private:
    struct Answer {
        double due;  ///< s of real time
        std::function<void()> work;
    };

    std::vector<Answer> answers;
    std::shared_ptr<int> posted = std::make_shared<int>(0);
};

}  // namespace kestrun::services

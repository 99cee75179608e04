/*
 * Holds work until its real time has come, then hands it to the main thread's queue and counts it
 * there until it starts.
 */
#include "services/delayed_answers.h"

#include <memory>

#include "engine/core/main_thread.h"
#include "engine/time/time.h"

namespace kestrun::services {

void DelayedAnswers::Add(float seconds, std::function<void()> work) {
    answers.push_back({Time::RealNow() + seconds, std::move(work)});
}

void DelayedAnswers::Tick() {
    const double now = Time::RealNow();
    std::vector<Answer> due;
    std::erase_if(answers, [&](Answer& answer) {
        if (answer.due > now) return false;
        due.push_back(std::move(answer));
        return true;
    });
    for (Answer& answer : due) {
        ++*posted;
        // The shared counter is captured by value, so it outlives this object if the queue runs
        // the work later.
        MainThread::Post([work = std::move(answer.work), posted = posted] {
            --*posted;
            work();
        });
    }
}

}  // namespace kestrun::services

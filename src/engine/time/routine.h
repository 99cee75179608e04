/// Routines: coroutines that a component runs over many frames. See `Component::Run`.
///
///     Routine Blink(int times) {
///         for (int i = 0; i < times; ++i) {
///             co_await Seconds{0.5f};
///             ...
///         }
///     }
///
/// g++ 12 miscompiles some coroutines, so: a routine is a member function with by-value parameters, never a lambda;
/// `co_await` is a statement of its own; and no braced temporary or lambda that owns memory stands inside one.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace kestrun {

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float length;
};
struct RealSeconds {
    float length;
};

/// Names a started routine, and stays safe to use after its end. Another routine can wait for it.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    friend struct HandleAccess;

    uint32_t slot = 0;
    uint32_t generation = 0;  ///< 0 names nothing
};

/// A routine that has not started. `Run` it, or await it: then it runs as a part of the awaiting one.
class [[nodiscard]] Routine {
public:
    struct Wait {
        bool isOver = false;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineHandle self;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Wait await_transform(NextFrame);
        Wait await_transform(EndOfFrame);
        Wait await_transform(Seconds wait);
        Wait await_transform(RealSeconds wait);
        Wait await_transform(RoutineHandle other);
        Wait await_transform(Routine&& part);
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Frame unstarted) : frame(unstarted) {}

    Frame frame;
};

}  // namespace kestrun

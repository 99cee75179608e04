/// Static values that go back to their first value whenever an engine starts, so tests and restarts begin clean.
///
///     static inline Static<Ref<GameplayController>> Instance;
///     static inline Static<Event<>> onCameraChanged;
///     static inline Static<bool> isPlayerdied;
#pragma once

#include <type_traits>
#include <utility>

namespace kestrun {

class Resettable {
public:
    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;

    static void ResetAll();

protected:
    Resettable() : nextResettable(std::exchange(firstResettable, this)) {}
    ~Resettable() = default;

private:
    virtual void ResetToFirstValue() = 0;

    static inline constinit Resettable* firstResettable = nullptr;
    Resettable* nextResettable;
};

/// A number, flag or enum that reads and writes as the plain value does. Only for static storage.
template <class T, bool = std::is_class_v<T>>
class Static final : Resettable {
public:
    Static(T firstValue = {}) : first(firstValue), value(firstValue) {}

    operator T&() { return value; }
    operator const T&() const { return value; }
    T& operator*() { return value; }
    T& operator=(T newValue) { return value = newValue; }

private:
    void ResetToFirstValue() override { value = first; }

    const T first;
    T value;
};

/// A value of class type is used as that type itself, and starts default-constructed.
template <class T>
class Static<T, true> final : public T, Resettable {
public:
    Static() : T() {}

    T& operator=(T newValue) { return static_cast<T&>(*this) = std::move(newValue); }

private:
    void ResetToFirstValue() override { *this = T(); }
};

}  // namespace kestrun

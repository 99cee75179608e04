/// Weak references: how objects and components hold one another.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace kestrun {

/// The base of whatever a `Ref` can point at. Made and destroyed on the main thread.
class Referent {
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

protected:
    /// Makes every reference to this read as gone, ahead of its destructor.
    void ExpireReferences() { ++*life; }

private:
    template <class T>
    friend class Ref;

    uint32_t* life;  ///< a counter that outlives this, and moves on when this goes
};

[[noreturn]] void ThrowGoneReference(const std::type_info& pointerType, bool wasSet);

/// Tests false when empty or once its target is destroyed. Using it then throws, which the engine reports as a fault
/// at the boundary of the running step. `T` may be incomplete where a `Ref<T>` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& referent) : Ref(referent, referent) {}
    Ref(T* referent) {
        if (referent) *this = Ref(*referent);
    }
    /// Points at a part of `owner`, such as an interface that it implements.
    Ref(T& part, const Referent& owner) : target(&part), life(owner.life), generation(*owner.life) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : target(other.Get()), life(other.life), generation(other.generation) {}

    /// Null when empty or gone.
    T* Get() const { return target && *life == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowGoneReference(typeid(T*), target != nullptr);
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class Other>
    friend class Ref;

    T* target = nullptr;
    const uint32_t* life = nullptr;
    uint32_t generation = 0;
};

}  // namespace kestrun

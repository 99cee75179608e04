/// The running components of one kind, for the renderer to walk without searching the scenes.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/static.h"

namespace kestrun::detail {

template <class T>
struct Enrolment {
    static std::vector<T*>& All() {
        static Static<std::vector<T*>> all;
        return all;
    }
    static void Join(T& member) { All().push_back(&member); }
    static void Leave(T& member) { std::erase(All(), &member); }
};

}  // namespace kestrun::detail

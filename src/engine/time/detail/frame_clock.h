/// The engine's side of `Time`: how a frame moves the clocks on.
#pragma once

#include "engine/time/clock_source.h"

namespace kestrun::detail {

struct FrameClock {
    static void Start(const ClockSource& source);
    /// Reads the source and moves the frame's clocks on. Returns how many physics steps are due.
    static int BeginFrame();
    static void BeginPhysicsStep();
    static void EndPhysicsStep();
    static void SceneLoaded();
};

}  // namespace kestrun::detail

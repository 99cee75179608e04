/// Carries its object along a path at a speed: once to the end, round and round, or back and forth. A kinematic body
/// on the object goes along too, and what it meets feels its speed.
#pragma once

#include "engine/core/event.h"
#include "kits/path/path.h"

namespace kestrun::path {

class PathFollower : public Component {
public:
    enum class Loop {
        Once,      ///< stops at the end
        Repeat,    ///< a closed path round and round; an open one starts again from its first point
        PingPong,  ///< to the end and back, again and again
    };

    Ref<Path> path;
    float speed = 10;  // m/s of game time, 0 or more
    Loop loop = Loop::Once;
    /// Turns the object to face the way it goes.
    bool faceAlong = true;
    /// m along the path, where it starts and where it is.
    float distance = 0;
    /// At the end of a path followed once.
    Event<> onArrived;

    /// Holds it where it is until `Resume`.
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPaused() const { return paused; }
    bool HasArrived() const { return arrived; }
    /// Puts it at `distance` at once.
    void Place();
    /// Back at the path's first point, to go along it again.
    void Restart();

protected:
    void Started() override { Place(); }

private:
    void Tick() override;

    bool paused = false;
    bool arrived = false;
    bool backwards = false;  ///< on the way back of a ping-pong
};

}  // namespace kestrun::path

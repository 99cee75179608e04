/// A cut scene, authored in code as tracks of keys: camera and people moving, clips on people, objects shown and
/// hidden, and signals at times that call whatever content binds to them. It plays on game time from its start
/// whenever its object is shown, and holds its last frame at the end. Skipping jumps to the end: everything stands as
/// the last keys leave it, the signals on the way stay silent, and `onFinished` is raised as at a natural end.
///
///     auto& cut = root.Add<timeline::Timeline>();
///     cut.Move(camera).Looking(0, {0, 3, -8}, hero).Looking(4, {6, 2, -3}, hero);
///     cut.Clip(villain).At(0, "Idle").At(2.5f, "Run");
///     cut.Signal(3).Add(mission, &Mission::PlayBlankScreen);
///     cut.onFinished.Add(mission, &Mission::EnablePlayer);
#pragma once

#include <deque>
#include <limits>
#include <list>

#include "engine/core/event.h"
#include "kits/timeline/tracks.h"

namespace kestrun::timeline {

class Timeline : public Component {
public:
    bool playOnEnable = true;
    /// s that it lasts at least; it lasts as long as its latest key in any case.
    float length = 0;
    /// At the end, whether reached or skipped to.
    Event<> onFinished;

    MoveTrack& Move(Object& moved) { return moves.emplace_back(moved); }
    ClipTrack& Clip(Animator& animator, int layer = 0) { return clips.emplace_back(animator, layer); }
    ShowTrack& Show(Object& object) { return shows.emplace_back(object); }
    /// Raised once in each play, when the play passes `time`.
    Event<>& Signal(float time);

    /// From the start: keys at 0 take effect before this returns.
    void Play();
    void Skip();
    /// s from the start.
    float Elapsed() const { return elapsed; }
    float Duration() const;
    bool IsPlaying() const { return playing; }

protected:
    void Enabled() override;

private:
    struct SignalKey {
        float time;  // s
        Event<> event;
    };

    void Tick() override;
    /// Brings every track to `now`; stops early when a signal restarts or skips the play.
    void AdvanceTo(float now);
    void Finish();

    std::deque<MoveTrack> moves;
    std::deque<ClipTrack> clips;
    std::deque<ShowTrack> shows;
    std::list<SignalKey> signals;  ///< by time; a list, so that a handler may add to it and bindings stay put
    float elapsed = 0;
    float previous = -std::numeric_limits<float>::infinity();
    bool playing = false;
    int plays = 0;  ///< tells a handler's restart or skip from the play that raised it
};

}  // namespace kestrun::timeline

/*
 * Plays tracks and signals against one clock: AdvanceTo moves it on and hands clip and show tracks
 * the span since the last call, so no key acts twice in a play. Tracks go before signals, so a
 * handler finds the scene already at the current time. Play and Skip raise the play count, by
 * which an AdvanceTo still running around a handler notices that it must stop.
 */
#include "kits/timeline/timeline.h"

#include <algorithm>

#include "engine/time/time.h"

namespace kestrun::timeline {

Event<>& Timeline::Signal(float time) {
    auto at = signals.begin();
    while (at != signals.end() && at->time <= time) ++at;
    return signals.insert(at, SignalKey{time, {}})->event;
}

float Timeline::Duration() const {
    float end = length;
    for (const MoveTrack& track : moves) end = std::max(end, track.End());
    for (const ClipTrack& track : clips) end = std::max(end, track.End());
    for (const ShowTrack& track : shows) end = std::max(end, track.End());
    if (!signals.empty()) end = std::max(end, signals.back().time);
    return end;
}

void Timeline::Play() {
    ++plays;
    playing = true;
    elapsed = 0;
    // Minus infinity lets the open lower bound take in keys at 0.
    previous = -std::numeric_limits<float>::infinity();
    AdvanceTo(0);
}

void Timeline::Skip() {
    if (!playing) return;
    ++plays;
    const float from = elapsed;
    elapsed = Duration();
    previous = elapsed;
    for (const MoveTrack& track : moves) track.Apply(elapsed);
    // These get the old time, so that keys already passed are not applied again.
    for (const ClipTrack& track : clips) track.Skip(from);
    for (const ShowTrack& track : shows) track.Skip(from);
    Finish();
}

void Timeline::Enabled() {
    if (playOnEnable) Play();
}

void Timeline::Tick() {
    if (playing) AdvanceTo(elapsed + Time::Delta());
}

void Timeline::AdvanceTo(float now) {
    const int play = plays;
    const float end = Duration();
    now = std::min(now, end);
    const float from = previous;
    elapsed = previous = now;
    for (const MoveTrack& track : moves) track.Apply(now);
    for (const ClipTrack& track : clips) track.Cross(from, now);
    for (const ShowTrack& track : shows) track.Cross(from, now);
    for (auto signal = signals.begin(); signal != signals.end() && signal->time <= now; ++signal) {
        if (signal->time <= from) continue;
        signal->event.Raise();
        // The handler called Play or Skip, which has set the state already; going on would raise
        // stale signals or finish the new play.
        if (plays != play) return;
    }
    if (now >= end) Finish();
}

void Timeline::Finish() {
    // Cleared first, so that a handler may call Play and keep it running.
    playing = false;
    onFinished.Raise();
}

}  // namespace kestrun::timeline

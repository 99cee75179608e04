/*
 * Plays tweens from one shared list. `Play` copies a description into the list, and
 * `TweenRunner::Update` advances each entry: it waits out the delay, calls `begin` once for the
 * function that sets the value, then feeds that function eased progress leg by leg. Ending a tween
 * only marks it as over; `Update` erases the marked ones after its loop. A `TweenSequence` folds
 * its members into a single tween whose progress stands for time along the sequence.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/fault.h"
#include "engine/scene/object.h"
#include "engine/time/detail/tween_runner.h"

namespace kestrun {

namespace {

// Owns the playing tweens; handles hold weak pointers, which expire once the entry is erased.
std::vector<std::shared_ptr<PlayingTween>> playingTweens;

bool IsBackward(const Tween& tween, int leg) { return tween.alternates && leg % 2 == 1; }

}  // namespace

void PlayingTween::ApplyLeg(float progress) {
    const float along = IsBackward(tween, leg) ? 1 - progress : progress;
    Guarded("a tween", [&] { apply(Eased(tween.ease, along)); });
}

void PlayingTween::Finish() {
    if (over) return;
    // Set before any callback runs, so that an `onComplete` that completes its own tween returns
    // at once instead of recursing.
    over = true;
    if (!tween.target) return;
    // Completed during its delay, the tween has not read its start yet, and needs to for its final
    // value.
    if (!apply) Guarded("a tween", [&] { apply = tween.begin(); });
    // Jumps to the last leg, since its direction decides the final value: `PingPong(2)` ends on
    // leg 1, back at the start. An endless tween has no last leg and finishes the current one.
    if (tween.legs != Tween::forever) leg = tween.legs - 1;
    if (apply) ApplyLeg(1);
    if (tween.onComplete) Guarded("the end of a tween", tween.onComplete);
}

std::shared_ptr<PlayingTween> TweenRunner::Add(const Tween& tween) {
    auto added = std::make_shared<PlayingTween>();
    added->tween = tween;
    playingTweens.push_back(added);
    return added;
}

void TweenRunner::Update() {
    // Callbacks may play new tweens. The fixed count leaves those for the next update, and the
    // copied pointer below stays good when the list reallocates.
    const size_t count = playingTweens.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<PlayingTween> current = playingTweens[i];
        PlayingTween& tween = *current;
        const Tween& description = tween.tween;
        // A tween whose target is gone ends without calling `onComplete`.
        if (tween.over || !description.target) {
            tween.over = true;
            continue;
        }
        tween.elapsed += description.clock == Clock::Game ? Time::Delta() : Time::RealDelta();
        const double delay = tween.leg == 0 ? description.delay : 0;
        if (tween.elapsed < delay) continue;
        if (!tween.apply) {
            Guarded("the start of a tween", [&] { tween.apply = description.begin(); });
            if (!tween.apply) {
                tween.over = true;
                continue;
            }
        }
        double intoLeg = tween.elapsed - delay;
        // One long frame may cover several legs. With legs of 0.5 s, a delay of 0.2 and 1.3
        // elapsed, 1.1 s is left: two legs are each brought to their end, and the third starts at
        // 0.1 s, or progress 0.2.
        while (!tween.over && intoLeg >= description.seconds) {
            const bool lastLeg = description.legs != Tween::forever && tween.leg + 1 >= description.legs;
            if (lastLeg) {
                tween.Finish();
                break;
            }
            tween.ApplyLeg(1);
            ++tween.leg;
            intoLeg -= description.seconds;
            // Elapsed now counts from the start of the new leg, which has no delay.
            tween.elapsed = intoLeg;
            // A leg of no length takes nothing off `intoLeg`, so an endless tween would never
            // leave the loop.
            if (description.seconds <= 0) break;
        }
        // Checked again because a callback above may have cancelled the tween.
        if (!tween.over) tween.ApplyLeg(static_cast<float>(intoLeg / description.seconds));
    }
    std::erase_if(playingTweens, [](const auto& tween) { return tween->over; });
}

void TweenRunner::Reset() { playingTweens.clear(); }

bool TweenHandle::IsPlaying() const {
    const auto tween = playing.lock();
    return tween && !tween->over;
}

void TweenHandle::Cancel() const {
    if (const auto tween = playing.lock()) tween->over = true;
}

void TweenHandle::Complete() const {
    if (const auto tween = playing.lock()) tween->Finish();
}

// Like the other modifiers below, returns a changed copy, so one description can serve as the base
// for several tweens.
Tween Tween::With(Ease curve) const {
    Tween copy = *this;
    copy.ease = curve;
    return copy;
}

Tween Tween::After(float delaySeconds) const {
    Tween copy = *this;
    copy.delay = std::max(0.f, delaySeconds);
    return copy;
}

Tween Tween::Looped(int times) const {
    Tween copy = *this;
    copy.legs = times;
    copy.alternates = false;
    return copy;
}

Tween Tween::PingPong(int legCount) const {
    Tween copy = *this;
    copy.legs = legCount;
    copy.alternates = true;
    return copy;
}

Tween Tween::InRealTime(bool real) const {
    Tween copy = *this;
    copy.clock = real ? Clock::Real : Clock::Game;
    return copy;
}

Tween Tween::Then(std::function<void()> call) const {
    Tween copy = *this;
    copy.onComplete = std::move(call);
    return copy;
}

TweenHandle Tween::Play() const {
    if (!begin || !target) throw std::invalid_argument("a tween needs a target and a value to move");
    return TweenHandle(TweenRunner::Add(*this));
}

// Starts at the end of the longest member so far. After an append of 1 s and a join of 2 s, both
// starting at 0, the next append starts at 2.
TweenSequence& TweenSequence::Append(const Tween& tween) {
    Tween member = tween;
    member.delay = length + tween.delay;
    latestStart = member.delay;
    length = member.delay + tween.seconds;
    members.push_back(std::move(member));
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    Tween member = tween;
    member.delay = latestStart + tween.delay;
    length = std::max(length, member.delay + tween.seconds);
    members.push_back(std::move(member));
    return *this;
}

// Leaves `latestStart` alone, so a `Join` after a pause still starts with the member before the
// pause.
TweenSequence& TweenSequence::AppendPause(float seconds) {
    length += std::max(0.f, seconds);
    return *this;
}

// A member of no length whose value function does nothing; the call rides on its `onComplete`. A
// `Join` after it starts at the moment of the call.
TweenSequence& TweenSequence::AppendCall(std::function<void()> call) {
    Tween member;
    member.target = *target;
    member.delay = length;
    member.begin = [] { return Tween::Apply([](float) {}); };
    member.onComplete = std::move(call);
    latestStart = length;
    members.push_back(std::move(member));
    return *this;
}

Tween TweenSequence::AsTween() const {
    Tween whole;
    whole.target = *target;
    whole.seconds = length;
    // Progress has to stay proportional to time, as each member applies its own ease.
    whole.ease = Ease::Linear;
    // Captures copies of the members, so the tween doesn't depend on the sequence object any more.
    whole.begin = [members = members, length = length] {
        // Each member starts from the value it finds when its own turn comes, and keeps that start for every loop.
        struct Member {
            Tween tween;
            Tween::Apply apply;
            bool done = false;
        };
        // Shared, so that copies of the returned function carry on with the same state.
        auto state = std::make_shared<std::vector<Member>>();
        for (const Tween& member : members) state->push_back({member, {}});
        auto lastTime = std::make_shared<float>(0.f);
        return Tween::Apply([state, lastTime, length](float progress) {
            const float time = progress * length;
            // Time has gone back, as when a loop starts over, so finished members may play again.
            if (time < *lastTime) {
                for (Member& member : *state) member.done = false;
            }
            *lastTime = time;
            for (Member& member : *state) {
                if (member.done || time < member.tween.delay || !member.tween.target) continue;
                if (!member.apply) member.apply = member.tween.begin();
                const float seconds = member.tween.seconds;
                // For a member with a delay of 2 and a length of 4, time 3 gives 0.25. One of no
                // length is complete as soon as its turn comes.
                const float own = seconds > 0 ? Clamp01((time - member.tween.delay) / seconds) : 1.f;
                member.apply(Eased(member.tween.ease, own));
                if (own >= 1) {
                    // Until time goes back, the member neither sets its value nor calls
                    // `onComplete` again.
                    member.done = true;
                    if (member.tween.onComplete) member.tween.onComplete();
                }
            }
        });
    };
    return whole;
}

namespace tween {

namespace {

Tween Over(Object& object, float seconds, std::function<Tween::Apply()> begin) {
    Tween made;
    made.target = object;
    made.seconds = std::max(0.f, seconds);
    made.begin = std::move(begin);
    return made;
}

// Does not clamp, so an overshooting ease carries through: from 0 to 10, a progress of 1.1 gives
// 11.
Vec3 Mix(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }

}  // namespace

Tween MoveTo(Object& object, Vec3 position, float seconds) {
    const Ref<Object> moved = object;
    return Over(object, seconds, [moved, position] {
        const Vec3 from = moved->Position();
        return Tween::Apply([moved, from, position](float t) { moved->SetPosition(Mix(from, position, t)); });
    });
}

Tween MoveLocalTo(Object& object, Vec3 localPosition, float seconds) {
    const Ref<Object> moved = object;
    return Over(object, seconds, [moved, localPosition] {
        const Vec3 from = moved->LocalPosition();
        return Tween::Apply(
            [moved, from, localPosition](float t) { moved->SetLocalPosition(Mix(from, localPosition, t)); });
    });
}

Tween ScaleTo(Object& object, Vec3 scale, float seconds) {
    const Ref<Object> scaled = object;
    return Over(object, seconds, [scaled, scale] {
        const Vec3 from = scaled->LocalScale();
        return Tween::Apply([scaled, from, scale](float t) { scaled->SetLocalScale(Mix(from, scale, t)); });
    });
}

Tween RotateLocalTo(Object& object, Vec3 eulerAngles, float seconds) {
    const Ref<Object> turned = object;
    const Quat to = Euler(eulerAngles);
    return Over(object, seconds, [turned, to] {
        const Quat from = turned->LocalRotation();
        return Tween::Apply([turned, from, to](float t) { turned->SetLocalRotation(Slerp(from, to, t)); });
    });
}

// Scales the angles rather than blending two rotations, which would lose whole turns: 720 degrees
// at 0.25 is half a turn.
Tween RotateBy(Object& object, Vec3 eulerAngles, float seconds) {
    const Ref<Object> turned = object;
    return Over(object, seconds, [turned, eulerAngles] {
        const Quat from = turned->LocalRotation();
        return Tween::Apply(
            [turned, from, eulerAngles](float t) { turned->SetLocalRotation(from * Euler(eulerAngles * t)); });
    });
}

Tween Value(Object& object, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Over(object, seconds, [get = std::move(get), set = std::move(set), to] {
        const float from = get();
        return Tween::Apply([set, from, to](float t) { set(from + (to - from) * t); });
    });
}

// Marks without erasing, so a tween's callback can call it while `Update` walks the list. No
// `onComplete` is called.
void CancelAll(const Object& object) {
    for (const auto& tween : playingTweens) {
        if (tween->tween.target.Get() == &object) tween->over = true;
    }
}

}  // namespace tween

}  // namespace kestrun

/*
 * Each component starts a ping-pong tween when enabled. The scale and height ones cancel the
 * tweens on their object when disabled; the fade and the arrow keep a handle instead and cancel
 * the earlier tween at the next enabling.
 */
#include "game/core/pulse_animations.h"

#include "engine/time/tween.h"
#include "engine/ui/graphic.h"

namespace kestrun::game {

void ZScaleAnimation::Enabled() { tween::ScaleTo(Self(), Vec3{scaleUp}, animTime).PingPong().InRealTime().Play(); }

void ZScaleAnimation::Disabled() {
    tween::CancelAll(Self());
    // Cancelling leaves the scale wherever the pulse had got to, so the rest scale is set after
    // it.
    Self().SetLocalScale(Vec3{RestScale()});
}

void ZUpDownAnimation::Enabled() {
    Vec3 top = Self().LocalPosition();
    top.y = yValue;
    tween::MoveLocalTo(Self(), top, tTime).PingPong().Play();
}

void ZUpDownAnimation::Disabled() { tween::CancelAll(Self()); }

void MAlphaAnimation::Created() {
    if (rect) restAlpha = rect->Alpha();
}

void MAlphaAnimation::Enabled() {
    playing.Cancel();
    if (!rect) return;
    rect->SetAlpha(restAlpha);
    playing = tween::Fade(*rect, to, time).PingPong().Play();
}

void ArrowAnim::Enabled() {
    Object& arrow = Self().Child(0);
    Vec3 ahead = arrow.LocalPosition();
    ahead.z = reach;
    playing.Cancel();
    playing = tween::MoveLocalTo(arrow, ahead, legTime).PingPong().Play();
}

}  // namespace kestrun::game

/*
 * Remembers in a saved value that the opening reached the start of play, and raises the start
 * event either then or as soon as it is enabled on a later visit. The blank screen's fade is
 * restarted on request and completed after a fixed hold.
 */
#include "game/frontend/intro_cut_scene.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/time/tween_preset.h"

namespace kestrun::game {
namespace {

// Empty when there is no panel, so callers test the result.
Ref<TweenPreset> Fade(const Ref<Object>& panel) { return panel ? panel->Get<TweenPreset>() : Ref<TweenPreset>(); }

}  // namespace

void CutSceneManager::Enabled() {
    if (Prefs::Int(seenKey) == 1) OnGameStart.Raise();
}

void CutSceneManager::StartGameEvent() {
    // Saved before the event, so its listeners already find the opening marked as seen.
    Prefs::SetInt(seenKey, 1);
    OnGameStart.Raise();
}

void CutSceneManager::PlayBlankScreen() {
    Log::Error("Animation Started");
    if (const Ref<TweenPreset> fade = Fade(BlankPanelScreen)) fade->Restart();
    CallAfter(fadeHold, &CutSceneManager::KillGunAnim);
}

void CutSceneManager::KillGunAnim() {
    if (const Ref<TweenPreset> fade = Fade(BlankPanelScreen)) fade->Complete();
}

void CutSceneManager::SkipClip2() {
    if (Clip3) Clip3->Show();
    if (SkipBtn1) SkipBtn1->Hide();
}

}  // namespace kestrun::game

/*
 * Counts touched stunt checkpoints and shows the result. A checkpoint registers with the manager
 * whenever it is switched on; a player's touch makes the manager count and save it, open the popup
 * and start the wait that brings the checkpoint back. The popup reads the counts once, as it is
 * enabled, so they must be up to date before it is shown.
 */
#include "game/missions/stunts.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/prefs.h"
#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/showing.h"
#include "game/core/tags.h"
#include "game/missions/widget_slide.h"

namespace kestrun::game {
namespace {

constexpr const char* collectedKey = "collected";

// Running tweens are cancelled first, as a slide still under way would carry the panel off again.
void Park(const Ref<Object>& panel, const Ref<Object>& at) {
    if (!panel || !at) return;
    tween::CancelAll(*panel);
    panel->SetLocalPose(at->LocalPose());
    const Ref<ui::RectTransform> rect = panel->Get<ui::RectTransform>();
    if (const Ref<ui::RectTransform> place = at->Get<ui::RectTransform>(); rect && place) {
        rect->position = place->position;
    }
}

}  // namespace

void StuntsManager::Created() { instance = Ref(*this); }

// A negative count, as a damaged save may hold, starts again from none.
void StuntsManager::Enabled() { CollectedCount = std::max(Prefs::Int(collectedKey), 0); }

// A checkpoint calls this each time it is enabled, so one already listed is skipped.
void StuntsManager::AddInList(Object& checkpoint) {
    if (std::find(StuntsCheckpoints.begin(), StuntsCheckpoints.end(), Ref(checkpoint)) == StuntsCheckpoints.end()) {
        StuntsCheckpoints.push_back(checkpoint);
    }
}

void StuntsManager::RemoveFromList(Object& checkpoint) {
    TempObj = checkpoint;
    std::erase(StuntsCheckpoints, Ref(checkpoint));
    // Stops at the largest int instead of overflowing.
    if (CollectedCount < std::numeric_limits<int>::max()) ++CollectedCount;
    Prefs::SetInt(collectedKey, CollectedCount);
    // With a total of 10 and 12 collected this gives 0, not -2.
    NotCollectedCount = std::max(0, TotalCount - CollectedCount);
    // Shown anew, so that a touch while it still shows puts up the new counts.
    Show(StuntScreenPopup, false);
    Show(StuntScreenPopup, true);
    // The wait runs on the manager, since the checkpoint hides itself right after this call.
    Run(ResetCheckpoint(checkpoint));
}

// Takes the handle by value, as the coroutine outlives the call that started it. Showing the
// checkpoint enables it, which puts it back in the list.
Routine StuntsManager::ResetCheckpoint(Ref<Object> checkpoint) {
    co_await Seconds{resetDelay};
    Show(checkpoint, true);
}

void StuntCheckpoint::Enabled() {
    if (const Ref<StuntsManager>& stunts = StuntsManager::instance) stunts->AddInList(Self());
}

void StuntCheckpoint::TriggerEntered(const Contact& contact) {
    // The tag may sit on the touching collider or on the object that holds its body; either will
    // do.
    const bool player = (contact.other && contact.other->HasTag(tag::player)) ||
                        (contact.body && contact.body->Self().HasTag(tag::player));
    if (!player) return;
    if (const Ref<StuntsManager>& stunts = StuntsManager::instance) stunts->RemoveFromList(Self());
    Self().Hide();
}

void StuntPopup::Enabled() {
    if (const Ref<StuntsManager>& stunts = StuntsManager::instance) {
        if (CollectedText) CollectedText->text = std::to_string(stunts->CollectedCount) + " Checkpoints Collected";
        if (NotCollectedText) {
            NotCollectedText->text = std::to_string(stunts->NotCollectedCount) + " Checkpoints Remaining";
        }
    }
    Slide(Collected, CollectedPos, slideTime);
    Show(RewardCollectPopup, true);
    // The second panel slides at 0.5 s and the popup goes 2 s later, 2.5 s after it was shown.
    CallAfter(secondDelay, &StuntPopup::CallNotCollected);
}

void StuntPopup::CallNotCollected() {
    Slide(NotCollected, NotCollectedPos, slideTime);
    CallAfter(showTime, &StuntPopup::DisabloeMe);
}

void StuntPopup::DisabloeMe() { Self().Hide(); }

// Calls left over from an earlier showing would cut the next one short: shown at 0 s and again at
// 1 s, the popup must go at 3.5 s, not at 2.5 s.
void StuntPopup::Disabled() {
    CancelCalls(&StuntPopup::CallNotCollected);
    CancelCalls(&StuntPopup::DisabloeMe);
    Park(Collected, collectedTempPos);
    Park(NotCollected, NotCollectedTempPos);
}

}  // namespace kestrun::game

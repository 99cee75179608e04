#include "game/missions/dead_dialog_alternate.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace kestrun::game {
namespace {

constexpr const char* openDialog = "OpenLater";

}  // namespace

void DeadDialogAlternate::Request() {
    if (const Ref<DeadDialogAlternate> opener = Scenes::FindComponent<DeadDialogAlternate>())
        opener->ActiveDeadDialog();
}

void DeadDialogAlternate::ActiveDeadDialog() {
    StopRoutines(openDialog);
    Run(OpenLater(), openDialog);
}

Routine DeadDialogAlternate::OpenLater() {
    // The hub opens the popup at once on most deaths; one that was left meanwhile is not opened again.
    const float until = Time::RealNow() + openDelay;
    bool seenOpen = false;
    while (Time::RealNow() < until) {
        co_await NextFrame{};
        if (deadDialog && deadDialog->IsActive()) seenOpen = true;
    }
    if (deadDialog && (!seenOpen || deadDialog->IsActive())) deadDialog->Show();
}

}  // namespace kestrun::game

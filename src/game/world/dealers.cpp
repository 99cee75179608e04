/*
 * Drives the dealer events from one table of mission failure and restart events, so the
 * subscriptions made at creation and their removal on disabling cover the same list.
 */
#include "game/world/dealers.h"

#include "engine/storage/prefs.h"
#include "game/missions/pausing_popups.h"

namespace kestrun::game {
namespace {

Event<>* const failures[] = {&OutOfTimePopup::OnMissionFailed, &DeadPopup::OnMissionFailed,
                             &PausePopup::OnMissionRestart};

}  // namespace

void ZDealers::Created() {
    Instance = Ref(*this);
    // The first dealer's name alone is the key; an empty list writes nothing.
    if (!dealers.empty() && dealers.front()) Prefs::SetInt(dealers.front()->Name(), 1);
    for (Event<>* failure : failures) failure->Add(*this, &ZDealers::ActivateDealers);
}

void ZDealers::Disabled() {
    for (Event<>* failure : failures) failure->Remove(*this);
}

void ZDealers::ActivateDealers() { onDelearsActivate.Raise(); }

void ZDealers::DeActivateDealers() { onDelearsDeActivate.Raise(); }

}  // namespace kestrun::game

/*
 * Keeps the list of places whose triggers the character stands in, offers the nearest and runs its
 * move as a routine. Trigger contacts fill and empty the list; each tick picks the offer and then
 * asks the input. A running move sets both doingAction and the character's customAction, which
 * keep another move from starting until its time is up. The derived class picks the offer in its
 * own way, raising events when it changes.
 */
#include "kits/flyer/generic_action.h"

#include <algorithm>

#include "engine/physics/contact.h"
#include "kits/flyer/third_person_controller.h"

namespace kestrun::flyer {
namespace {
constexpr float fadeTime = 0.2f;  // s into the move's animation
}  // namespace

void GenericAction::Created() { character = Self().Get<ThirdPersonController>(); }

void GenericAction::Disabled() {
    // customAction is shared with other code, so it is cleared only when this component's own move
    // is running.
    if (doingAction && character) character->customAction = false;
    doingAction = false;
}

void GenericAction::TriggerEntered(const Contact& contact) {
    if (!contact.other) return;
    const Ref<GenericActionTrigger> place = contact.other->Get<GenericActionTrigger>();
    // Each place is listed once, so a single exit takes it off the list.
    if (place && std::find(triggerActions.begin(), triggerActions.end(), place) == triggerActions.end()) {
        triggerActions.push_back(place);
    }
}

void GenericAction::TriggerExited(const Contact& contact) {
    if (!contact.other) return;
    const Ref<GenericActionTrigger> place = contact.other->Get<GenericActionTrigger>();
    std::erase(triggerActions, place);
    // During a move the offer stays, even when the move carries the body out of the volume.
    if (triggerAction == place && !doingAction) triggerAction = nullptr;
}

Ref<GenericActionTrigger> GenericAction::NearestTriggerAction() {
    // References to places that are gone turn empty and must be dropped before the loop reads
    // their positions.
    std::erase_if(triggerActions, [](const Ref<GenericActionTrigger>& place) { return !place; });
    Ref<GenericActionTrigger> nearest;
    float best = 0;
    for (const Ref<GenericActionTrigger>& place : triggerActions) {
        const float distance = SquaredLength(place->Self().Position() - Self().Position());
        // Squared lengths rank the same as lengths: 2 m and 3 m compare as 4 and 9. On a tie the
        // place entered first wins.
        if (!nearest || distance < best) {
            nearest = place;
            best = distance;
        }
    }
    return nearest;
}

void GenericAction::CheckForTriggerAction() {
    if (lockTriggerEvents) return;
    if (!doingAction) triggerAction = NearestTriggerAction();
    TriggerActionInput();
}

void GenericAction::TriggerActionInput() {
    if (!triggerAction || doingAction || !character || character->customAction) return;
    if (triggerAction->autoAction || actionInput.GetButtonDown()) Run(DoAction(triggerAction));
}

Routine GenericAction::DoAction(Ref<GenericActionTrigger> action) {
    doingAction = true;
    character->customAction = true;
    if (character->animator && !action->playAnimation.empty()) {
        character->animator->CrossFade(action->playAnimation, fadeTime);
    }
    action->OnDoAction.Raise();
    co_await Seconds{action->actionTime};
    // The body is free again before OnEndAction is raised, so listeners see the move as over.
    character->customAction = false;
    doingAction = false;
    // The place may have gone during the wait.
    if (action) action->OnEndAction.Raise();
}

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

void zvGenericAction::CheckForTriggerAction() {
    // An empty list with an offer still held must go on, so that the offer is cleared below.
    if ((triggerActions.empty() && !triggerAction) || lockTriggerEvents) return;
    const Ref<flyer::GenericActionTrigger> nearest = NearestTriggerAction();
    // Only a change of offer raises the events, not each tick spent in the volume. The place's own
    // OnValidate comes first, ahead of the listeners of this component.
    if (!IsDoingAction() && nearest != triggerAction) {
        triggerAction = nearest;
        if (nearest) {
            nearest->OnValidate.Raise(Self());
            OnEnterTriggerAction.Raise(*nearest);
        }
    }
    TriggerActionInput();
}

}  // namespace kestrun::com::zarkel::games

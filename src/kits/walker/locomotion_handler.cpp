/*
 * Each tick copies the two axes into the locomotion's input vector, then goes through the
 * abilities that name a button. An inactive one may be started and an active one stopped, never
 * both in one tick, so a button that does both works as a toggle. Whether a start succeeds is left
 * to the locomotion.
 */
#include "kits/walker/locomotion_handler.h"

#include "engine/input/controls.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::walker {
namespace {

bool AnyButton(const Ability& ability, bool (*test)(std::string_view)) {
    for (const std::string& name : ability.inputNames) {
        if (test(name)) return true;
    }
    return false;
}

}  // namespace

void LocomotionHandler::Tick() {
    const Ref<CharacterLocomotion> found = Self().Get<CharacterLocomotion>();
    if (!found) return;
    CharacterLocomotion& locomotion = *found;
    locomotion.inputVector = {Controls::Axis(horizontalAxis), Controls::Axis(verticalAxis)};
    // The pointers are gathered before anything starts or stops, so the loop doesn't walk the
    // locomotion's own list while abilities run.
    std::vector<Ability*> abilities;
    for (const auto& ability : locomotion.Abilities()) abilities.push_back(ability.get());
    for (Ability* ability : abilities) {
        if (ability->inputNames.empty()) continue;
        using Start = Ability::StartType;
        using Stop = Ability::StopType;
        if (!ability->IsActive()) {
            if (ability->startType != Start::ButtonDown) continue;
            // A held button keeps asking, so that a sprint held through a jump starts on landing.
            const bool retries = ability->stopType == Stop::ButtonUp && AnyButton(*ability, Controls::ButtonHeld);
            // Only abilities that end on release retry; the others need a fresh press, so holding
            // the button doesn't repeat them.
            if (AnyButton(*ability, Controls::ButtonDown) || retries) locomotion.TryStartAbility(*ability);
        } else if ((ability->stopType == Stop::ButtonUp && AnyButton(*ability, Controls::ButtonUp)) ||
                   (ability->stopType == Stop::ButtonDown && AnyButton(*ability, Controls::ButtonDown))) {
            locomotion.TryStopAbility(*ability);
        }
    }
}

void LocomotionHandler::Disabled() {
    // Without this the last stick position would stay and keep the character walking.
    if (const Ref<CharacterLocomotion> locomotion = Self().Get<CharacterLocomotion>()) locomotion->inputVector = {};
}

}  // namespace kestrun::walker

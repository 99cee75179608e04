/// Scripted moves that places offer the kit character: a trigger volume carries a `GenericActionTrigger`; while the
/// character stands in one or more, the nearest is offered, and the action binding (or the offer itself, when it is
/// automatic) plays its move, which owns the body for its time. The flight add-on's layer tells listeners of each new
/// offer and lets the place check the character first.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "kits/flyer/input_binding.h"

namespace kestrun::flyer {

class ThirdPersonController;

class GenericActionTrigger : public Component {
public:
    std::string playAnimation;  ///< the animator state the move plays
    float actionTime = 1;       // s that the move owns the body
    bool autoAction = false;    ///< starts as soon as it is offered
    /// Raised with the character when it is offered to it.
    Event<Object&> OnValidate;
    Event<> OnDoAction, OnEndAction;
};

class GenericAction : public Component {
public:
    InputBinding actionInput{"E"};
    /// No offer changes while set.
    bool lockTriggerEvents = false;
    /// The places it stands in, and the one offered.
    std::vector<Ref<GenericActionTrigger>> triggerActions;
    Ref<GenericActionTrigger> triggerAction;
    Event<GenericActionTrigger&> OnEnterTriggerAction;

    bool IsDoingAction() const { return doingAction; }

protected:
    void Created() override;
    void Tick() override { CheckForTriggerAction(); }
    /// A move cut short by the object's hiding gives the body back.
    void Disabled() override;
    void TriggerEntered(const Contact& contact) override;
    void TriggerExited(const Contact& contact) override;
    /// Offers the nearest place, then plays its move if asked.
    virtual void CheckForTriggerAction();
    Ref<GenericActionTrigger> NearestTriggerAction();
    void TriggerActionInput();

private:
    Routine DoAction(Ref<GenericActionTrigger> action);

    Ref<ThirdPersonController> character;
    bool doingAction = false;
};

}  // namespace kestrun::flyer

namespace kestrun::com::zarkel::games {

class zvGenericAction : public flyer::GenericAction {
protected:
    void CheckForTriggerAction() override;
};

}  // namespace kestrun::com::zarkel::games

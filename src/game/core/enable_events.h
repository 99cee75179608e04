/// Raise the lists that content binds when their object is shown or hidden.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kestrun::game {

class OnDisableEvent : public Component {
public:
    Event<> OnDisableObject;

protected:
    void Disabled() override { OnDisableObject.Raise(); }
};

class EnableCams : public Component {
public:
    Event<> OnEnableEvent;
    Event<> OnDisableEvent;

protected:
    void Enabled() override { OnEnableEvent.Raise(); }
    void Disabled() override { OnDisableEvent.Raise(); }
};

}  // namespace kestrun::game

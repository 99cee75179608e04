/// Shows the action button while it stands at something the hero can act on, such as a vehicle's door.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class ActionHighlighter : public Component {
public:
    /// The car's and the flier's control sets: while either shows, the button stays.
    Ref<Object> carController, droneController;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game

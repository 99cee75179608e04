/// Shows the action button while it stands at something the hero can act on, such as a vehicle's door; and the zone
/// about a vehicle that shows such a highlighter while the hero stands near it on foot.
#pragma once

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace kestrun::game {

class ActionHighlighter : public Component {
public:
    /// The car's and the flier's control sets: while either shows, the button stays. The hub's when not set.
    Ref<Object> carController, droneController;
    /// How many are shown: a car driving past the hero hides the button only if no other vehicle is near.
    static inline Static<int> shownCount;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

/// Looks rather than listens: a hero who got in and out again, or was retagged inside, hears no trigger.
class ActionZone : public Component {
public:
    float radius = 4;  // m from the vehicle's middle
    /// Hidden; shown while the hero is near.
    Ref<Object> highlighter;

private:
    void Tick() override;
};

}  // namespace kestrun::game

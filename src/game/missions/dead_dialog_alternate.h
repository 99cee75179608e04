/// The second opener of the death popup: it opens the popup a moment after the hero's death, unless the hub opened it
/// at once and the player has left it since.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class DeadDialogAlternate final : public Component {
public:
    static constexpr float openDelay = 2.5f;  // s of real time after the death

    Ref<Object> deadDialog;

    void ActiveDeadDialog();
    /// `ActiveDeadDialog` of the scene's one opener.
    static void Request();

private:
    Routine OpenLater();
};

}  // namespace kestrun::game

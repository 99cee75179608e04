/// Starts the watchdog that reports a frozen main thread. It lives across scene loads and starts it once.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

class PreemptANRs : public Component {
protected:
    void Started() override;
};

}  // namespace kestrun::game

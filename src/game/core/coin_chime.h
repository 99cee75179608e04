/// The chime of coins coming in: whatever adds to the balance, a mission's reward, a prize, an advert watched, the
/// player hears it land. Spending is silent.
#pragma once

#include "engine/scene/component.h"

namespace kestrun {
class AudioSource;
}

namespace kestrun::game {

class CoinChime : public Component {
public:
    /// Plays its clip, cutting a chime still ringing, so that a quick run of rewards is heard as one.
    Ref<AudioSource> source;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    int balance = 0;  ///< as last heard
};

}  // namespace kestrun::game

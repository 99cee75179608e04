/// The countdown before the wheel of prizes: it counts five seconds of game time down on screen, then puts the
/// wheel's scene on top of the city. Offline it closes at once, and no wheel opens.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::ui {
class Text;
}

namespace kestrun::game {

class ZAdDialog : public Component {
public:
    static constexpr int countFrom = 5;  // s

    Ref<ui::Text> adText;
    int t = countFrom;  // s left

protected:
    void Enabled() override;

private:
    void ShowCount();
    Routine Countdown();
    void OpenWheel();
};

}  // namespace kestrun::game

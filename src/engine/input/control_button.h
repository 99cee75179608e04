/// Makes an on-screen button one of the named control buttons, held while the button is.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kestrun {

class ControlButton : public Component {
public:
    /// The control's name; the object's name if empty.
    std::string name;

protected:
    void Created() override;
    void Disabled() override;

private:
    void Press();
    void Release();

    std::string bound;
    bool held = false;
};

}  // namespace kestrun

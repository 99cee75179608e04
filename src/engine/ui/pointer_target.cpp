/*
 * Reports whether a target takes input, and on disabling has the interface let go of what holds
 * it.
 */
#include "engine/ui/pointer_target.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"

namespace kestrun::ui {

bool PointerTarget::IsInteractable() const { return interactable && CanvasGroup::On(Self()).interactable; }

void PointerTarget::Disabled() {
    if (holds > 0) Interface::Get().LetGo(*this);
}

}  // namespace kestrun::ui

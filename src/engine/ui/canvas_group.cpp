/*
 * Walks from an object up through its parents and combines the enabled groups it meets: alphas
 * multiply, and one false flag anywhere settles that flag.
 */
#include "engine/ui/canvas_group.h"

namespace kestrun::ui {

CanvasGroup::Effect CanvasGroup::On(const Object& object) {
    Effect effect;
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        // Alphas of 0.5 here and 0.5 on a parent give 0.25.
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    }
    return effect;
}

}  // namespace kestrun::ui

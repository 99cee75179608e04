/*
 * Slides a panel to another object's place with a tween, on screen positions if both are widgets
 * and on local positions otherwise.
 */
#include "game/missions/widget_slide.h"

#include <memory>

#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"

namespace kestrun::game {

void Slide(const Ref<Object>& panel, const Ref<Object>& to, float seconds) {
    if (!panel || !to) return;
    const Ref<ui::RectTransform> rect = panel->Get<ui::RectTransform>();
    const Ref<ui::RectTransform> target = to->Get<ui::RectTransform>();
    if (!rect || !target) {
        tween::MoveLocalTo(*panel, to->LocalPosition(), seconds).Play();
        return;
    }
    const Vec2 from = rect->position, end = target->position;
    // Both lambdas share this value and keep it alive after the function returns; the tween reads
    // its start, 0, through the first.
    auto progress = std::make_shared<float>(0.f);
    tween::Value(
        *panel, [progress] { return *progress; },
        [rect, from, end, progress](float value) {
            *progress = value;
            rect->position = from + (end - from) * value;
        },
        1, seconds)
        .Play();
}

}  // namespace kestrun::game

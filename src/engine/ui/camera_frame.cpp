/*
 * Sets a camera's viewport to its widget's screen bounds as fractions of the screen: 480 of 1920
 * pixels become 0.25.
 */
#include "engine/ui/camera_frame.h"

#include "engine/render/screen_batch.h"
#include "engine/ui/rect_transform.h"

namespace kestrun::ui {

void CameraFrame::Fit() const {
    const Ref<RectTransform> rect = Self().Get<RectTransform>();
    if (!camera || !rect) return;
    const Vec2 whole = Screen::Size();
    const ScreenRect bounds = rect->ScreenBounds();
    camera->viewport = {bounds.min / whole, bounds.size / whole};
}

}  // namespace kestrun::ui

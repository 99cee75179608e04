#include "engine/ui/painting.h"

#include <vector>

#include "engine/core/fault.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace kestrun::ui {
namespace {

/// A parent's rectangle and how its space maps onto the screen, which its children lay out in.
struct Space {
    ScreenRect rect;
    Affine toScreen;
};

class Painter {
public:
    explicit Painter(const Canvas& canvas) : canvasSpace{canvas.Space(), canvas.ToScreen()} {
        // The groups above the canvas fade it too; kept from the outermost in, as those on the way down are.
        for (Ref<Object> above = canvas.Self().Parent(); above; above = above->Parent()) {
            if (const Ref<CanvasGroup> group = above->Get<CanvasGroup>(); group && group->IsEnabled()) {
                groups.insert(groups.begin(), group.Get());
            }
        }
        Walk(canvas.Self(), canvasSpace, true);
    }

private:
    void Walk(const Object& object, const Space& parent, bool isCanvasRoot) {
        if (!object.IsActiveInScene() || (!isCanvasRoot && object.Get<Canvas>())) return;
        // As `RectTransform::Layout` finds it: a canvas has its own space, and a child of an object without a
        // rectangle lays out in the canvas's.
        Space own = canvasSpace;
        if (!isCanvasRoot) {
            if (const Ref<RectTransform> rect = object.Get<RectTransform>()) {
                rect->LayoutIn(parent.rect, parent.toScreen, own.rect, own.toScreen);
            }
        }
        const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
        const bool grouped = group && group->IsEnabled();
        if (grouped) groups.push_back(group.Get());
        if (const Ref<Graphic> graphic = object.Get<Graphic>(); graphic && graphic->IsRunning()) Paint(*graphic, own);
        for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), own, false);
        if (grouped) groups.pop_back();
    }

    void Paint(const Graphic& graphic, const Space& own) const {
        // Multiplied from the widget outward, as `CanvasGroup::On` does, to paint the very same colour.
        float alpha = 1;
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) alpha *= (*group)->alpha;
        Color color = graphic.TintedColor();
        color.a *= alpha;
        // Seen, as `Graphic::IsClear` tells it; an area that only catches touches paints nothing anyway.
        if (color.a <= 0) return;
        Guarded("painting a widget", [&] { graphic.Paint({own.rect, own.toScreen, color}); });
    }

    const Space canvasSpace;
    std::vector<const CanvasGroup*> groups;
};

}  // namespace

void PaintCanvas(const Canvas& canvas) { Painter{canvas}; }

}  // namespace kestrun::ui

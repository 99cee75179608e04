/// The interface's system: it sends each frame's touches and keys to the widgets, and paints the canvases.
/// It works in real time, so it answers at a time scale of 0 too. It paints late in the frame, once the game has
/// moved its widgets, and before the renderer draws the screen batch.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_target.h"

namespace kestrun {
struct InputEvent;
}

namespace kestrun::ui {

class Interface final : public System {
public:
    static Interface& Get();

    struct Hit {
        Graphic* graphic = nullptr;       ///< the topmost graphic that takes touches there
        PointerTarget* target = nullptr;  ///< at or above it; none if it only covers what lies beneath
    };
    /// What a touch at that screen point would find now.
    Hit HitAt(Vec2 point) const;
    /// Why a tap in the middle of that widget would not reach it, such as "is covered by Popup"; empty if it would.
    std::string WhyNotTappable(const Object& widget) const;
    /// The widgets that a tap would reach now, in painting order.
    std::vector<Ref<PointerTarget>> TappableTargets() const;
    /// The graphics of the enabled canvases, in painting order: later ones lie on top.
    std::vector<Graphic*> Graphics() const;

    void Run(Phase phase) override;

    /// For canvases; gives the order in which they came.
    uint64_t AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    /// Lets go, not over it, of whatever holds the target.
    void LetGo(PointerTarget& target);

private:
    struct Hold {
        Ref<PointerTarget> target;
        Pointer pointer;
    };

    void Handle(const InputEvent& event);
    void Press(PointerTarget& target, const Pointer& pointer);
    void Release(Hold hold, bool over);
    void PressKey(const std::string& key);
    Hit HitAmong(const std::vector<Graphic*>& graphics, Vec2 point) const;
    std::string WhyNotTappableAmong(const Object& widget, const std::vector<Graphic*>& graphics) const;
    std::vector<PointerTarget*> Targets() const;
    /// The enabled canvases in painting order.
    std::vector<const Canvas*> Ordered() const;

    std::vector<Ref<Canvas>> canvases;
    std::map<int, Hold> fingers;
    std::map<std::string, std::vector<Hold>> keys;
    Ref<PointerTarget> selected;
    uint64_t canvasesAdded = 0;
    int keyPresses = 0;
};

}  // namespace kestrun::ui

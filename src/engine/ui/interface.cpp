/*
 * Decides what lies under a touch, passes input to the widgets and paints the canvases. Graphics
 * lists what is running from the bottom up, and hit tests walk that list backwards, so one order
 * settles what lies on top. A press is kept as a Hold under its finger or key until it is lifted
 * or LetGo ends it, and Press and Release keep the target's count of holds in step. Because
 * widgets' handlers may call back in here, holds are taken out of the shared maps before they are
 * released. Run handles input and updates in one phase and paints in a later one.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fault.h"
#include "engine/input/input.h"
#include "engine/render/screen_batch.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/painting.h"

namespace kestrun::ui {
namespace {

// Lists an object before its children and the children in order, so later entries lie on top. An
// inactive object or a nested canvas cuts off its whole branch.
void Collect(const Object& object, std::vector<Graphic*>& graphics, bool isCanvasRoot) {
    if (!object.IsActiveInScene()) return;
    // A canvas within a canvas is painted in its own turn.
    if (!isCanvasRoot && object.Get<Canvas>()) return;
    // A graphic that is not running is left out alone; its children are still visited.
    if (const Ref<Graphic> graphic = object.Get<Graphic>(); graphic && graphic->IsRunning()) {
        graphics.push_back(graphic.Get());
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), graphics, false);
}

PointerTarget* TargetOf(const Graphic& graphic) {
    for (const Object* object = &graphic.Self(); object; object = object->Parent().Get()) {
        // The nearest target wins even if it is switched off, so the touch does not fall through
        // to one further up. It is looked for before the canvas check, so a target on the canvas
        // itself counts, but none beyond it.
        if (const Ref<PointerTarget> target = object->Get<PointerTarget>()) return target.Get();
        if (object->Get<Canvas>()) break;
    }
    return nullptr;
}

bool IsOnScreen(Vec2 point) {
    const Vec2 screen = Screen::Size();
    return point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y;
}

}  // namespace

Interface& Interface::Get() { return SystemOf<Interface>(); }

uint64_t Interface::AddCanvas(Canvas& canvas) {
    canvases.push_back(canvas);
    // The number rises with each enabling, so a canvas switched off and on again comes after
    // others of its order.
    return ++canvasesAdded;
}

void Interface::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases, [&](const Ref<Canvas>& each) { return !each || each.Get() == &canvas; });
}

std::vector<const Canvas*> Interface::Ordered() const {
    std::vector<const Canvas*> ordered;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas) ordered.push_back(canvas.Get());
    }
    // The sequence numbers differ, so no two canvases tie and the order is the same on every call.
    std::ranges::sort(ordered, [](const Canvas* a, const Canvas* b) {
        return a->order != b->order ? a->order < b->order : a->EnabledSequence() < b->EnabledSequence();
    });
    return ordered;
}

std::vector<Graphic*> Interface::Graphics() const {
    std::vector<Graphic*> graphics;
    for (const Canvas* canvas : Ordered()) Collect(canvas->Self(), graphics, true);
    return graphics;
}

Interface::Hit Interface::HitAt(Vec2 point) const { return HitAmong(Graphics(), point); }

Interface::Hit Interface::HitAmong(const std::vector<Graphic*>& graphics, Vec2 point) const {
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
        // A graphic without a target ends the search too, which is how a plain panel shields the
        // buttons beneath it.
        if ((*graphic)->TakesTouchAt(point)) return {*graphic, TargetOf(**graphic)};
    }
    return {};
}

std::string Interface::WhyNotTappable(const Object& widget) const { return WhyNotTappableAmong(widget, Graphics()); }

// Gives the first reason that applies, or an empty string when the widget can be tapped.
// `graphics` must be a current list from Graphics, since its pointers are followed.
std::string Interface::WhyNotTappableAmong(const Object& widget, const std::vector<Graphic*>& graphics) const {
    const Ref<PointerTarget> target = widget.Get<PointerTarget>();
    if (!target) return "is nothing that can be tapped";
    if (!widget.IsActiveInScene()) return "is hidden";
    if (!target->IsRunning()) return "is switched off";
    const Ref<RectTransform> rect = widget.Get<RectTransform>();
    if (!rect) return "has no rectangle";
    // Only the centre is tried, so a widget covered at the edges passes and one covered in the
    // middle does not.
    const Vec2 center = rect->ScreenCenter();
    if (!IsOnScreen(center)) return "is off screen";
    if (const Ref<Graphic> own = widget.Get<Graphic>(); own && own->IsClear()) return "is transparent";
    if (!target->IsInteractable()) return "is not interactable";
    const Hit hit = HitAmong(graphics, center);
    // The topmost graphic may be a child, such as a label, because the hit carries the target
    // found above it.
    if (hit.target == target.Get()) return {};
    if (!hit.graphic) return "has nothing there that a touch finds";
    return "is covered by " + hit.graphic->Self().Name();
}

std::vector<PointerTarget*> Interface::Targets() const {
    std::vector<PointerTarget*> targets;
    for (Graphic* graphic : Graphics()) {
        PointerTarget* target = TargetOf(*graphic);
        // A target with several graphics is listed once, at the place of its lowest one. A target
        // with no running graphic on it or below it is missing here, and so gets no Update and no
        // key presses.
        if (target && target->IsRunning() && std::ranges::find(targets, target) == targets.end()) {
            targets.push_back(target);
        }
    }
    return targets;
}

std::vector<Ref<PointerTarget>> Interface::TappableTargets() const {
    std::vector<Ref<PointerTarget>> tappable;
    for (PointerTarget* target : Targets()) {
        if (WhyNotTappable(target->Self()).empty()) tappable.emplace_back(*target);
    }
    return tappable;
}

void Interface::Run(Phase phase) {
    if (phase == Phase::Interface) {
        // Events come before the list is made, because their handlers may change the interface,
        // and before the updates, which then see this frame's presses.
        for (const InputEvent& event : Input::Events()) Handle(event);
        // A key presses only what a finger could tap (see PressKey), so only such a target shows its key.
        const std::vector<Graphic*> graphics = Graphics();
        const bool keyboard = Input::KeyboardUsed();
        for (PointerTarget* target : Targets()) {
            target->keyLive = keyboard && !target->key.empty() && WhyNotTappableAmong(target->Self(), graphics).empty();
            Guarded("a widget's update", [&] { target->Update(); });
        }
    } else if (phase == Phase::Particles) {
        for (const Canvas* canvas : Ordered()) PaintCanvas(*canvas);
        // Upload follows the painting so that glyphs added on the way reach the texture in the
        // same frame.
        if (GlyphAtlas* atlas = Engine::Find<GlyphAtlas>()) atlas->Upload();
    }
}

void Interface::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::FingerDown: {
            const Hit hit = HitAt(event.position);
            if (selected && selected.Get() != hit.target) selected->Deselected();
            // Selection follows the touch even to a target that is not interactable, and a touch
            // on no target clears it. Only the press below asks whether it is interactable.
            selected = hit.target;
            // A finger that goes down twice without an up between ends its earlier hold first, as
            // a release away from the target.
            if (fingers.contains(event.finger)) Release(fingers.extract(event.finger).mapped(), false);
            if (hit.target && hit.target->IsInteractable()) {
                const Pointer pointer{event.finger, event.position};
                // The hold is stored before the press, so that a handler calling LetGo finds it.
                fingers[event.finger] = {*hit.target, pointer};
                Press(*hit.target, pointer);
            }
            break;
        }
        case Kind::FingerMoved: {
            const auto held = fingers.find(event.finger);
            if (held == fingers.end()) break;
            held->second.pointer.position = event.position;
            // A finger stays with the target it pressed, even once it has moved off it.
            if (held->second.target) held->second.target->Dragged(held->second.pointer);
            break;
        }
        case Kind::FingerUp: {
            const auto held = fingers.find(event.finger);
            if (held == fingers.end()) break;
            // Copied and erased before the release, so that a LetGo from the handler cannot
            // release the same hold again.
            Hold hold = held->second;
            fingers.erase(held);
            hold.pointer.position = event.position;
            // The finger counts as over when the topmost target at its last position is the one it
            // pressed; leaving and coming back in between does not matter.
            Release(hold, !event.cancelled && hold.target && HitAt(event.position).target == hold.target.Get());
            break;
        }
        case Kind::KeyDown:
            if (selected) selected->KeyPressed(event.text);
            PressKey(event.text);
            break;
        case Kind::KeyUp:
            if (const auto held = keys.find(event.text); held != keys.end()) {
                const std::vector<Hold> holds = std::move(held->second);
                keys.erase(held);
                // A key has no position to test, so lifting it counts as over unless it was
                // cancelled.
                for (const Hold& hold : holds) Release(hold, !event.cancelled);
            }
            break;
        case Kind::Text:
            if (selected) selected->Typed(event.text);
            break;
        default: break;
    }
}

void Interface::PressKey(const std::string& key) {
    // A key that is still down presses nothing more, so repeats have no effect.
    if (keys.contains(key)) return;
    std::vector<Hold> holds;
    const std::vector<Graphic*> graphics = Graphics();
    for (PointerTarget* target : Targets()) {
        if (target->key.empty() || !KeyMatches(target->key, key) ||
            !WhyNotTappableAmong(target->Self(), graphics).empty()) {
            continue;
        }
        // The rectangle exists, as a target without one has just been refused.
        const Vec2 center = target->Self().Get<RectTransform>()->ScreenCenter();
        // Each hold gets its own pointer id, counting downwards, since one key may press several
        // targets.
        holds.push_back({*target, {-++keyPresses, center}});
    }
    // A key that pressed nothing is not recorded, so a repeat may still press a target that has
    // become tappable since.
    if (holds.empty()) return;
    keys[key] = holds;
    // Runs over the local list, since a handler may call LetGo, which edits the one in `keys`.
    for (const Hold& hold : holds) {
        if (hold.target) Press(*hold.target, hold.pointer);
    }
}

void Interface::Press(PointerTarget& target, const Pointer& pointer) {
    // Counted before the handler runs, so the target already reads as held inside Pressed; Release
    // likewise counts down first.
    ++target.holds;
    target.Pressed(pointer);
}

void Interface::Release(Hold hold, bool over) {
    // The target may have been destroyed while it was held.
    if (!hold.target) return;
    --hold.target->holds;
    // A target that was switched off or locked during the hold is still told of the release, but
    // not as one over it.
    const bool stillThere = over && hold.target->IsRunning() && hold.target->IsInteractable();
    hold.target->Released(hold.pointer, stillThere);
}

void Interface::LetGo(PointerTarget& target) {
    // The holds are gathered first and released last, because a handler may change `fingers` or
    // `keys`, which must not happen while they are being walked.
    std::vector<Hold> letGo;
    std::erase_if(fingers, [&](const auto& entry) {
        if (entry.second.target.Get() != &target) return false;
        letGo.push_back(entry.second);
        return true;
    });
    for (auto& [key, holds] : keys) {
        // The key's entry stays even when its list is empty, so PressKey ignores repeats until the
        // key goes up.
        std::erase_if(holds, [&](const Hold& hold) {
            if (hold.target.Get() != &target) return false;
            letGo.push_back(hold);
            return true;
        });
    }
    for (const Hold& hold : letGo) Release(hold, false);
}

}  // namespace kestrun::ui

/// A canvas on a screen of its reference size, so that reference pixels are screen pixels, and widgets to put on it.
#pragma once

#include <deque>

#include "engine/render/screen_batch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace kestrun {

class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() : canvas(NewObject("Canvas")) {
        Screen::SetSize({1920, 1080});
        canvas.Add<ui::Canvas>();
    }

public:
    /// A widget whose middle lies at that point of the screen.
    template <class Widget = ui::Button>
    Widget& Add(std::string_view name, Vec2 middle, Vec2 size = {200, 100}, Object* parent = nullptr) {
        Object& object = (parent ? *parent : canvas).AddChild(name);
        ui::RectTransform& rect = object.Add<ui::RectTransform>();
        rect.Anchor({0, 0});
        rect.position = middle;
        rect.size = size;
        if constexpr (std::is_same_v<Widget, ui::Image>) {
            return object.Add<ui::Image>();
        } else {
            object.Add<ui::Image>();
            return object.Add<Widget>();
        }
    }

    /// Counts what a button tells.
    struct Counts {
        int presses = 0, releases = 0, clicks = 0;
    };
    Counts& Watch(ui::Button& button) {
        Counts& counts = counted.emplace_back();
        button.onPress.Add(button, [&counts] { ++counts.presses; });
        button.onRelease.Add(button, [&counts] { ++counts.releases; });
        button.onClick.Add(button, [&counts] { ++counts.clicks; });
        return counts;
    }

    Object& canvas;
    std::deque<Counts> counted;
};

}  // namespace kestrun

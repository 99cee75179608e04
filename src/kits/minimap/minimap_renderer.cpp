#include "kits/minimap/minimap_renderer.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kits/minimap/minimap_item.h"

namespace kestrun::minimap {

void MinimapRenderer::Created() {
    map = Self().Get<ui::Image>();
    if (!map) map = Self().Add<ui::Image>();
}

Vec2 MinimapRenderer::MapPoint(Vec3 world) const {
    const Vec2 across = Self().Get<ui::RectTransform>()->size;
    const Vec3 centre = target ? target->Position() : Vec3{};
    return Vec2{world.x - centre.x, world.z - centre.z} * (across.x / worldSize);
}

Ref<Object> MinimapRenderer::IconOf(const MinimapItem& item) const {
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].Get() == &item && icons[i]->IsActive()) return icons[i];
    }
    return {};
}

Object& MinimapRenderer::IconAt(size_t index) {
    while (icons.size() <= index) {
        Object& icon = Self().AddChild("Icon");
        icon.Add<ui::RectTransform>();
        icon.Add<ui::Image>().raycastTarget = large;
        if (large) {
            icon.Add<ui::Button>().onClick.Add(*this, [this, index = icons.size()] {
                if (index < drawn.size() && drawn[index]) onItemClicked.Raise(*drawn[index]);
            });
        }
        icons.push_back(icon);
    }
    return *icons[index];
}

void MinimapRenderer::LateTick() {
    if (!target || !map) return;
    const Vec3 centre = target->Position();
    const float half = worldSize / 2;
    const auto u = [&](float x) { return (x - mapCorner.x) / mapSpan.x; };
    // The picture's rows run from the north down.
    const auto v = [&](float z) { return 1 - (z - mapCorner.y) / mapSpan.y; };
    map->texture = mapTexture;
    map->uvMin = {u(centre.x - half), v(centre.z + half)};
    map->uvMax = {u(centre.x + half), v(centre.z - half)};

    std::vector<Ref<MinimapItem>> items = MinimapItem::Shown();
    std::ranges::stable_sort(items, {}, [](const Ref<MinimapItem>& item) { return item ? item->order : 0; });
    const Vec2 edge = Self().Get<ui::RectTransform>()->size / 2.f;
    drawn.clear();
    size_t used = 0;
    for (const Ref<MinimapItem>& item : items) {
        if (!item) continue;
        const Vec2 size = large ? item->largeMapSize : item->size;
        Vec2 at = MapPoint(item->Self().Position());
        const Vec2 room = edge - size / 2.f;
        const bool inside = std::abs(at.x) <= room.x && std::abs(at.y) <= room.y;
        if (!inside && !item->keepsToEdge) continue;
        if (!inside) {
            // Along the line from the middle, to where it meets the edge.
            const float scale =
                std::min(room.x / std::max(std::abs(at.x), 1e-3f), room.y / std::max(std::abs(at.y), 1e-3f));
            at *= scale;
        }
        Object& icon = IconAt(used++);
        drawn.push_back(item);
        // Taps on a large map find an icon by the name of what it stands for.
        if (large) icon.SetName(item->Self().Name());
        icon.Show();
        auto& rect = *icon.Get<ui::RectTransform>();
        rect.size = size;
        rect.position = at;
        auto& image = *icon.Get<ui::Image>();
        image.texture = item->icon;
        image.color = item->color;
        // A positive yaw turns right, which on a map drawn north up is clockwise.
        icon.SetLocalRotation(Euler(0, 0, item->turnsWithObject ? -item->Self().Yaw() : 0));
    }
    for (size_t i = used; i < icons.size(); ++i) icons[i]->Hide();
}

}  // namespace kestrun::minimap

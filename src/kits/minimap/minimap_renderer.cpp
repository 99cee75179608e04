#include "kits/minimap/minimap_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kits/minimap/minimap_item.h"

namespace kestrun::minimap {
namespace {

constexpr float glowAlpha = 0.45f;    ///< of a highlight's colour
constexpr int spreadRings = 12;       ///< rings of places tried about a large map's icon, each a quarter of it out
constexpr int spreadDirections = 16;  ///< places tried on each ring

struct Placed {
    Vec2 at, size;
    bool solid = false;  ///< nothing may lie over any of it
};

/// The nearest place to `at`, on rings about it from straight above, where neither its middle nor that of any of
/// `placed` lies within the other's box, so that a tap reaches each; near places cannot be told apart otherwise.
/// A solid one is kept wholly clear. `at` itself when there is no such place near.
Vec2 SpreadFrom(Vec2 at, Vec2 size, const std::vector<Placed>& placed) {
    const auto clear = [&](Vec2 point) {
        return std::ranges::none_of(placed, [&](const Placed& other) {
            const Vec2 need = other.solid ? (size + other.size) / 2.f : glm::max(size, other.size) / 2.f;
            return std::abs(point.x - other.at.x) < need.x && std::abs(point.y - other.at.y) < need.y;
        });
    };
    if (clear(at)) return at;
    const float step = std::min(size.x, size.y) / 4;
    for (int ring = 1; ring <= spreadRings; ++ring) {
        for (int turn = 0; turn < spreadDirections; ++turn) {
            const float angle = std::numbers::pi_v<float> * (0.5f + 2.f * float(turn) / spreadDirections);
            const Vec2 point = at + float(ring) * step * Vec2{std::cos(angle), std::sin(angle)};
            if (clear(point)) return point;
        }
    }
    return at;
}

}  // namespace

void MinimapRenderer::Created() {
    map = Self().Get<ui::Image>();
    if (!map) map = Self().Add<ui::Image>();
    // Drawn in the frame it is switched on in, before its first late tick: the picture, not a blank square.
    FramePicture();
}

void MinimapRenderer::FramePicture() {
    if (!target || !map) return;
    const Vec3 centre = target->Position();
    const float half = worldSize / 2;
    const auto u = [&](float x) { return (x - mapCorner.x) / mapSpan.x; };
    // The picture's rows run from the north down.
    const auto v = [&](float z) { return 1 - (z - mapCorner.y) / mapSpan.y; };
    map->texture = mapTexture;
    map->uvMin = {u(centre.x - half), v(centre.z + half)};
    map->uvMax = {u(centre.x + half), v(centre.z - half)};
}

Vec2 MinimapRenderer::MapPoint(Vec3 world) const {
    const Vec2 across = Self().Get<ui::RectTransform>()->size;
    const Vec3 centre = target ? target->Position() : Vec3{};
    return Vec2{world.x - centre.x, world.z - centre.z} * (across.x / worldSize);
}

Ref<Object> MinimapRenderer::IconOf(const MinimapItem& item) const {
    for (const Marker& marker : markers) {
        if (marker.item.Get() == &item && marker.icon->IsActive()) return marker.icon;
    }
    return {};
}

bool MinimapRenderer::IsHighlighted(const MinimapItem& item) const {
    return std::ranges::any_of(*highlighted, [&](const Ref<MinimapItem>& each) { return each.Get() == &item; });
}

void MinimapRenderer::AddHighlight(MinimapItem& item) {
    if (!IsHighlighted(item)) highlighted->push_back(Ref(item));
}

void MinimapRenderer::RemoveHighlight(const MinimapItem& item) {
    std::erase_if(*highlighted, [&](const Ref<MinimapItem>& each) { return !each || each.Get() == &item; });
}

MinimapRenderer::Marker& MinimapRenderer::MarkerOf(MinimapItem& item) {
    for (Marker& marker : markers) {
        if (marker.item.Get() == &item) return marker;
    }
    Object& glow = Self().AddChild("Glow");
    glow.Add<ui::RectTransform>();
    glow.Add<ui::Image>().raycastTarget = false;
    Object& icon = Self().AddChild("Icon");
    icon.Add<ui::RectTransform>();
    icon.Add<ui::Image>().raycastTarget = large;
    Ref<MinimapItem> shown(item);
    if (large) {
        icon.Add<ui::Button>().onClick.Add(*this, [this, shown] {
            if (shown) onItemClicked.Raise(*shown);
        });
        // Taps on a large map find an icon by the name of what it stands for.
        icon.SetName(item.Self().Name());
    }
    markers.push_back({shown, icon, glow});
    onMarkerMade.Raise(item, icon);
    return markers.back();
}

void MinimapRenderer::Draw(Marker& marker, Vec2 at) {
    const MinimapItem& item = *marker.item;
    auto& rect = *marker.icon->Get<ui::RectTransform>();
    rect.size = item.size;
    rect.pivot = item.IsPoliceRadarIcon ? Vec2{0.5f, 0.4f} : Vec2{0.5f};
    rect.position = at;
    auto& image = *marker.icon->Get<ui::Image>();
    image.texture = item.icon;
    image.color = item.color;
    const Ref<Object>& turner = item.heading ? item.heading : Ref<Object>(item.Self());
    // A positive yaw turns right, which on a map drawn north up is clockwise.
    marker.icon->SetLocalRotation(Euler(0, 0, item.turnsWithObject ? -turner->Yaw() : 0));
    marker.icon->Show();

    const bool glows = IsHighlighted(item) && highlightTexture;
    marker.glow->SetActive(glows);
    if (!glows) return;
    auto& halo = *marker.glow->Get<ui::RectTransform>();
    halo.size = Vec2{item.highlightSize};
    halo.position = at;
    auto& light = *marker.glow->Get<ui::Image>();
    light.texture = highlightTexture;
    light.color = {item.color.r, item.color.g, item.color.b, glowAlpha};
}

void MinimapRenderer::LateTick() {
    if (!target || !map) return;
    FramePicture();

    // The markers of items that are gone go with them; those of items switched off wait hidden.
    std::erase_if(markers, [](Marker& marker) {
        if (marker.item) return false;
        marker.icon->Destroy();
        marker.glow->Destroy();
        return true;
    });
    // Markers are hidden only when their items are not drawn, so that a touch on a shown one is not cut short.
    std::vector<const MinimapItem*> drawn;
    std::vector<Ref<MinimapItem>> items = MinimapItem::Shown();
    std::ranges::stable_sort(items, {}, [](const Ref<MinimapItem>& item) { return item ? item->order : 0; });
    const Vec2 edge = Self().Get<ui::RectTransform>()->size / 2.f;
    // On a large map an arrow, which shows which way its own object faces, stays on it; the other icons keep clear
    // of the arrows and their glows, and make way for each other.
    const auto arrow = [](const MinimapItem& item) { return item.turnsWithObject && !item.heading; };
    std::vector<Placed> placed;
    if (large) {
        for (const Ref<MinimapItem>& item : items) {
            if (!item || !arrow(*item)) continue;
            // Turned any way, an arrow reaches as far as its corners.
            float reach = std::max(item->size.x, item->size.y) * std::numbers::sqrt2_v<float>;
            if (IsHighlighted(*item) && highlightTexture) reach = std::max(reach, item->highlightSize);
            placed.push_back({MapPoint(item->Self().Position()), Vec2{reach}, true});
        }
    }
    int sibling = 0;
    for (const Ref<MinimapItem>& item : items) {
        if (!item) continue;
        Vec2 at = MapPoint(item->Self().Position());
        const Vec2 room = edge - item->size / 2.f;
        const bool inside = std::abs(at.x) <= room.x && std::abs(at.y) <= room.y;
        if (!inside && !item->keepsToEdge) continue;
        if (!inside) {
            // Along the line from the middle, to where it meets the edge.
            const float scale =
                std::min(room.x / std::max(std::abs(at.x), 1e-3f), room.y / std::max(std::abs(at.y), 1e-3f));
            at *= scale;
        }
        if (large && !arrow(*item)) {
            at = SpreadFrom(at, item->size, placed);
            placed.push_back({at, item->size});
        }
        Marker& marker = MarkerOf(*item);
        Draw(marker, at);
        drawn.push_back(item.Get());
        // Drawn in the items' order, each glow under its own icon.
        if (marker.glow->SiblingIndex() != sibling) marker.glow->SetSiblingIndex(sibling);
        if (marker.icon->SiblingIndex() != sibling + 1) marker.icon->SetSiblingIndex(sibling + 1);
        sibling += 2;
    }
    for (Marker& marker : markers) {
        if (std::ranges::find(drawn, marker.item.Get()) != drawn.end()) continue;
        marker.icon->Hide();
        marker.glow->Hide();
    }
}

}  // namespace kestrun::minimap

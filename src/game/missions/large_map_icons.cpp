/*
 * Lends the highlighted items of the HUD's minimap to the full-screen map: opening puts each
 * item's minimap sizes aside and sets the large ones, and closing gives the kept sizes back. Items
 * enter the highlight list through a second component, which registers its item when enabled and
 * takes it out when disabled. The mission buttons work apart from both: on each tick outside a
 * mission, the world points of the pickups are projected to the screen and their buttons are moved
 * there.
 */
#include "game/missions/large_map_icons.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/base_game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "game/missions/mission_manager.h"
#include "kits/minimap/minimap_item.h"
#include "kits/minimap/minimap_renderer.h"

namespace kestrun::game {

void GetMinimapIcons::Enabled() {
    tempMiniMap = Self().Get<minimap::MinimapRenderer>();
    if (!minimapCameraRender) {
        // An assigned minimap wins; the hub's is looked up only while the field is empty, and is
        // then kept for later openings.
        if (const Ref<GameplayController>& hub = GameplayController::Instance)
            minimapCameraRender = hub->MinimapCameraRender;
    }
    if (!tempMiniMap || !minimapCameraRender) return;
    // Both renderers now use one list, so a highlight that joins the minimap later is also found
    // by `LateTick`.
    tempMiniMap->highlighted = minimapCameraRender->highlighted;
    for (const Ref<minimap::MinimapItem>& item : *tempMiniMap->highlighted) {
        if (item) Enlarge(*item);
    }
}

void GetMinimapIcons::LateTick() {
    if (!tempMiniMap) return;
    for (const Ref<minimap::MinimapItem>& item : *tempMiniMap->highlighted) {
        // An item already enlarged is skipped: a second `Enlarge` would record the large size as
        // its own, and closing would then leave it large.
        if (item && std::ranges::find(resized, item) == resized.end()) Enlarge(*item);
    }
}

void GetMinimapIcons::Enlarge(minimap::MinimapItem& item) {
    // The three lists grow in step, so index i means the same item in each, and a size is saved
    // before it is overwritten.
    resized.emplace_back(item);
    Size1.push_back(item.size);
    item.size = item.largeMapSize;
    HighlightSize.push_back(item.highlightSize);
    item.highlightSize = item.largeMapHighlightSize;
}

void GetMinimapIcons::Disabled() {
    // By the items kept rather than by their places in the list, which may have changed meanwhile.
    for (size_t i = 0; i < resized.size(); ++i) {
        // An empty reference is passed over, not erased, so the indices of the other items still
        // match their sizes.
        if (!resized[i]) continue;
        resized[i]->size = Size1[i];
        resized[i]->highlightSize = HighlightSize[i];
    }
    resized.clear();
    Size1.clear();
    HighlightSize.clear();
}

void HighlightIcon::Created() { miniMapItem = Self().Get<minimap::MinimapItem>(); }

void HighlightIcon::Enabled() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!miniMapItem || !hub) return;
    if (hub->MinimapCameraRender) hub->MinimapCameraRender->AddHighlight(*miniMapItem);
    if (IsDefaulRott) {
        miniMapItem->heading = hub->MinimapDefaulRott;
        miniMapItem->turnsWithObject = true;
    }
}

void HighlightIcon::Disabled() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (miniMapItem && hub && hub->MinimapCameraRender) hub->MinimapCameraRender->RemoveHighlight(*miniMapItem);
}

void MissionPickIcon::Enabled() {
    if (BaseGameManager::Instance().isInMission) return;
    Show(buttonParent, true);
    PlaceAll();
}

void MissionPickIcon::Disabled() { Show(buttonParent, false); }

void MissionPickIcon::Tick() {
    // During a mission the buttons keep the state and place of their last update.
    if (BaseGameManager::Instance().isInMission) return;
    PlaceAll();
}

void MissionPickIcon::PlaceAll() const {
    const Ref<MissionManager>& manager = MissionManager::instance;
    if (!manager) return;
    PlaceButtons(icons, iconsButton, manager->isMainStreamMissions);
    PlaceButtons(AmbuIcons, AmbuIconsButton, manager->isAmbulanceMissions);
}

void MissionPickIcon::PlaceButtons(const std::vector<Ref<Object>>& points, const std::vector<Ref<Object>>& buttons,
                                   bool running) const {
    // Points and buttons pair up by index, and the shorter list sets the limit: with three points
    // and two buttons, the third point gets none.
    for (size_t i = 0; i < std::min(points.size(), buttons.size()); ++i) {
        if (!buttons[i]) continue;
        // A button over a pickup that is not there, or of a series that is not running, would lead nowhere.
        const bool shown = running && cam && points[i] && points[i]->IsActiveInScene();
        Show(buttons[i], shown);
        const Ref<ui::RectTransform> rect = buttons[i]->Get<ui::RectTransform>();
        if (!shown || !rect) continue;
        const Vec3 projected = cam->WorldToScreen(points[i]->Position());
        const Ref<Object> parent = buttons[i]->Parent();
        const Ref<ui::RectTransform> space = parent ? parent->Get<ui::RectTransform>() : Ref<ui::RectTransform>();
        const Vec2 point{projected.x, projected.y};
        // With a parent rectangle the button is placed in that rectangle's local space, from its
        // pivot; without one the screen point is used as it is.
        rect->Anchor(space ? space->pivot : Vec2{});
        rect->position = space ? space->ScreenToLocal(point) : point;
    }
}

}  // namespace kestrun::game

/// The ad layer's panels: the no-ad notice, and the city's coin offer, ad offer, pre-ad panel and banner spot.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::content::hud {

inline constexpr const char* inGameAdPanels = "InGameAdPanels";

/// The notice that no ad can be shown, hidden, on a canvas of its own under `parent`.
Object& AddNoAdNotice(Object& parent);
/// Registers the city's ad panels as a template, and has them placed in each city that loads while `owner` lasts.
void PlaceAdPanelsInCity(Object& owner);
void RegisterAdPanels();

}  // namespace kestrun::content::hud

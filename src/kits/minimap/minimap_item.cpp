/*
 * Enabling adds an item to the shared list; disabling removes it along with dead references.
 */
#include "kits/minimap/minimap_item.h"

namespace kestrun::minimap {

void MinimapItem::Enabled() { shown.push_back(Ref(*this)); }

void MinimapItem::Disabled() {
    std::erase_if(shown, [this](const Ref<MinimapItem>& item) { return !item || item.Get() == this; });
}

}  // namespace kestrun::minimap

/*
 * Finds or adds a character's hub and removes an owner's handlers by name, where an unknown name
 * does nothing.
 */
#include "kits/walker/event_hub.h"

namespace kestrun::walker {

EventHub& EventHub::Of(Object& character) {
    if (Ref<EventHub> hub = character.Get<EventHub>()) return *hub;
    return character.Add<EventHub>();
}

void EventHub::Remove(std::string_view name, const Referent& owner) {
    if (auto found = slots.find(name); found != slots.end()) found->second->Remove(owner);
}

}  // namespace kestrun::walker

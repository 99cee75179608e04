/// Events by name on a character, for what cannot hold the sender: the game hears "OnDeath" on the hero, a drive
/// ability hears the animator's "OnAnimatorEnteredVehicle". Handlers are the engine's events, so an owner that goes
/// takes its handlers with it.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kestrun::walker {

/// The names the kit raises, with what each carries.
namespace event {
inline constexpr std::string_view death = "OnDeath";  ///< Vec3 position, Vec3 force, Ref<Object> attacker
inline constexpr std::string_view damage =
    "OnHealthDamage";  ///< float amount, Vec3 position, Vec3 force, Ref<Object> attacker
inline constexpr std::string_view heal = "OnHealthHeal";                   ///< float amount
inline constexpr std::string_view respawn = "OnRespawn";                   ///< nothing
inline constexpr std::string_view abilityActive = "OnAbilityActive";       ///< Ref<Ability>, bool active
inline constexpr std::string_view itemUse = "OnItemUse";                   ///< Ref<Item>
inline constexpr std::string_view equipItem = "OnInventoryEquipItem";      ///< Ref<Item>, int slot
inline constexpr std::string_view unequipItem = "OnInventoryUnequipItem";  ///< Ref<Item>, int slot
inline constexpr std::string_view land = "OnCharacterLand";                ///< float fall speed, m/s
}  // namespace event

/// Kept on the character's object; `Of` adds it when it is first needed. An animator's clip events are raised here
/// by their names, without arguments, by the character's locomotion.
class EventHub : public Component {
public:
    static EventHub& Of(Object& character);

    /// The event of that name, made on first use. Asking for it with other argument types throws.
    template <class... Args>
    Event<Args...>& Named(std::string_view name) {
        auto found = slots.find(name);
        if (found == slots.end()) {
            found = slots.emplace(std::string(name), std::make_unique<Slot<Args...>>()).first;
        }
        auto* slot = dynamic_cast<Slot<Args...>*>(found->second.get());
        if (!slot) throw std::logic_error("the event " + std::string(name) + " carries other arguments");
        return slot->event;
    }

    /// Raises it if anything ever asked for it.
    template <class... Args>
    void Raise(std::string_view name, Args... args) {
        if (slots.contains(name)) Named<Args...>(name).Raise(args...);
    }

    /// Removes the owner's handlers of that name, whatever they take.
    void Remove(std::string_view name, const Referent& owner);

private:
    struct AnySlot {
        virtual ~AnySlot() = default;
        virtual void Remove(const Referent& owner) = 0;
    };
    template <class... Args>
    struct Slot : AnySlot {
        Event<Args...> event;
        void Remove(const Referent& owner) override { event.Remove(owner); }
    };

    std::map<std::string, std::unique_ptr<AnySlot>, std::less<>> slots;
};

}  // namespace kestrun::walker

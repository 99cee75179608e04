/// The group of dealer objects that a mission uses. It marks in the saved values that the dealers were loaded, and
/// announces their activation, whenever a mission fails or restarts, and their deactivation, when a mission's intro
/// ends; what the dealers do then is up to whoever listens.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace kestrun::game {

class ZDealers final : public Component {
public:
    using _DealersActivsion = Event<>;
    using _DealersDeActivsion = Event<>;

    static inline Static<Ref<ZDealers>> Instance;
    static inline Static<_DealersActivsion> onDelearsActivate;
    static inline Static<_DealersDeActivsion> onDelearsDeActivate;

    std::vector<Ref<Object>> dealers;

    void ActivateDealers();
    static void DeActivateDealers();

protected:
    /// Hears the failures and restarts once, for its whole life.
    void Created() override;
    void Disabled() override;
};

}  // namespace kestrun::game

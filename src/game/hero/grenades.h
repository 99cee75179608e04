/// The grenade button: the hero takes out a grenade, throws it, and a second later has the gun back in hand.
/// Grenades are counted in the saved values; with none left the button offers three for a rewarded ad.
#pragma once

#include <vector>

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace kestrun::ui {
class Text;
}

namespace kestrun::game {

class GrenadeEquipAndFire : public Component {
public:
    static constexpr int grenadeItemSet = 12;
    static constexpr int rewardedGrenades = 3;
    static constexpr float labelDelay = 0.5f;  // s of game time, once the first stock is given
    static constexpr float closeDelay = 0.2f;  // s of game time after a reward, so the player sees it land
    static constexpr const char* offerText = "watch video to get \"03\"\rgrenades";

    /// The equip ability's category, and the item set to take out.
    static inline Static<int> m_CategoryIndex;
    static inline Static<int> m_ItemSetIndex;
    /// The item set to go back to after a throw.
    static inline Static<int> previous;
    static inline Static<Ref<GrenadeEquipAndFire>> Instance;

    Ref<Object> WatchvideoPanel;
    Ref<ui::Text> LoadoutText;
    Ref<ui::Text> description;
    /// Hidden while a throw runs.
    std::vector<Ref<Object>> FireButton;
    bool isRunAnyAbility = false;
    float grenadewait = 1;  // s of game time from the throw to the gun back in hand

    void Fire();
    void watchad();
    /// The grant of the rewarded ad.
    void wachvideoReward();
    void IncreamentGrenade();
    void firebuttonEnabler(bool status);
    void DisableScreenPopup();
    void updateUI();

protected:
    void Created() override;

private:
    Routine Throw();
};

}  // namespace kestrun::game

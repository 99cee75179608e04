/// The charges of the three super powers, kept in the saved values and shown on the power buttons. It gives the
/// first run its stock, spends and adds charges, and refills an empty power through a rewarded ad while the game
/// waits, paused.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun::ui {
class Text;
}

namespace kestrun::game {

class SuperPowersRewardedHandler : public Component {
public:
    static constexpr int powerCount = 3;
    static constexpr int firstCharges = 4;     ///< of each power, and grenades, on the first run
    static constexpr int rewardedCharges = 3;  ///< of the refilled power

    /// 1..3: the power the hub asked for last.
    int SuperPowersIndex = 1;
    /// Label i-1 shows the charges of power i.
    std::vector<Ref<ui::Text>> PowerCounter;

    /// Charges left of power 1..3.
    static int Charges(int power);
    void DecreamentSuperPower(int power);
    void IncreamentSuperPower(int power);
    void WatchVideo();
    /// The grant of the rewarded ad: the power asked for last gets its charges back.
    void SuperPowersReward();
    void CloseRewardScreen();

protected:
    void Started() override;

private:
    void SetCharges(int power, int charges);
    void ClosePanel();
};

}  // namespace kestrun::game

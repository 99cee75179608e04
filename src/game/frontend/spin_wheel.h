/// The wheel of prizes, on top of the paused city: one tap spins it in real time, it slows to a stop, and the
/// segment under the pointer names the prize, which the reward panel grants: the unique gun with ammunition,
/// grenades, a charge of each power, or coins. An ad grants the same prize again.
#pragma once

#include <optional>

#include "engine/core/static.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace kestrun {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace kestrun

namespace kestrun::game {

class SpinWheel : public Component {
public:
    static constexpr const char* sceneName = "Q5WheelGame";
    static constexpr float lowestPitch = 0.3f, highestPitch = 5;
    /// Degrees per s of the creep on from a gap between segments: from the first, short of the second.
    static constexpr int creepLeast = 20, creepBeyond = 50;

    float maxSpeed = 500;      // degrees per s, the fastest start
    float minSpeed = 200;      // degrees per s, the slowest start
    float slowdownSpeed = 50;  // degrees per s per s
    float currentSpeed = 0;    // degrees per s
    bool spinning = false;
    Ref<Object> wheel;  ///< turns about its own z axis
    Ref<AudioSource> audioSource;
    float pitchMultiplier = 1.5f;  ///< of the spin sound at full speed
    /// The prize of the segment that stopped under the pointer; none when its name was no number.
    std::optional<int> reward;
    bool isMoved = false;  ///< tapped since the last reset
    Ref<Object> spinWheelTapText, rewardPanel;
    bool watchedRewardedAd = false;  ///< the second grant was given
    bool isRewarded = false;         ///< a prize was read for this spin

    /// A tap on the wheel.
    void MoveWheel();
    void CloseButton();
    void ResetSpinWheel();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void Tick() override;
    void Stopped();
    /// Where the pointer's ray starts: this object's middle, in the space that the segments are hit in.
    Vec2 RayOrigin() const;

    /// The wheel's own numbers, anew each time it opens: its prize does not move with the city's draws.
    static constexpr uint64_t drawStream = 3;  ///< any number, as long as it is the wheel's alone
    static inline Static<int> opened;
    RandomSequence draws;
};

class SpinWheelRewardPanel : public Component {
public:
    enum Prize { gun = 700, grenades = 150, powers = 0 };  ///< any other number is coins
    static constexpr int gunNumber = 4;                    ///< the wheel's unique gun
    static constexpr int ammunitionPerLevel = 20;          ///< rounds of each kind
    static constexpr int grenadesPerLevel = 3;
    static constexpr int powerCount = 3;

    static inline Static<Ref<SpinWheelRewardPanel>> Instance;

    Ref<ui::Text> rewardText;
    Ref<SpinWheel> spinWheel;
    Ref<Object> WatchBtn, watchText;

    /// The watch button: a rewarded ad that ends in the city's reward dispatch.
    void WatchAd();
    /// The second grant.
    void OnRewardAdDone();
    /// Grants the prize once; `level` 2 is the second grant, whose text tells the total.
    void DistributeRewardOnSpinWheel(int level);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game

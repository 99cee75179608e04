/// The stunt checkpoints about the city, apart from any mission: touching one, on foot or in any vehicle, hides it,
/// counts it in the saved total and shows a popup with the collected and remaining counts and the reward message.
/// The checkpoint touched last comes back a while later and counts again when touched again.
#pragma once

#include <vector>

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace kestrun::ui {
class Text;
}

namespace kestrun::game {

class StuntsManager final : public Component {
public:
    static constexpr float resetDelay = 10;  // s of game time until the touched checkpoint shows again

    static inline Static<Ref<StuntsManager>> instance;

    /// The checkpoints shown now.
    std::vector<Ref<Object>> StuntsCheckpoints;
    int TotalCount = 0;
    int CollectedCount = 0;
    /// Never below 0: a returning checkpoint counts again, past the city's total.
    int NotCollectedCount = 0;
    Ref<Object> StuntScreenPopup;
    /// The checkpoint touched last.
    Ref<Object> TempObj;

    void AddInList(Object& checkpoint);
    void RemoveFromList(Object& checkpoint);
    /// Each touched checkpoint comes back on its own time: one touched soon after another is not lost for the
    /// rest of the play.
    Routine ResetCheckpoint(Ref<Object> checkpoint);

protected:
    void Created() override;
    void Enabled() override;
};

class StuntCheckpoint final : public Component {
public:
    void TriggerEntered(const Contact& contact) override;

protected:
    void Enabled() override;
};

/// Slides in the collected count, then the remaining one, and parks both again as it goes.
class StuntPopup final : public Component {
public:
    static constexpr float slideTime = 0.5f;    // s of each panel's slide
    static constexpr float secondDelay = 0.5f;  // s from the first panel's slide to the second's
    static constexpr float showTime = 2;        // s from the second slide to the popup's going

    Ref<Object> Collected, CollectedPos, NotCollected, NotCollectedPos, collectedTempPos, NotCollectedTempPos;
    Ref<ui::Text> CollectedText, NotCollectedText;
    Ref<Object> RewardCollectPopup;

    void CallNotCollected();
    void DisabloeMe();

protected:
    void Enabled() override;
    /// Parks the panels however the popup goes.
    void Disabled() override;
};

}  // namespace kestrun::game

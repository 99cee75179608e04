/// The small parts that tie agents to the wanted level: the kill notifier on everything whose death counts, the
/// counter on every police unit, the mark on police car drivers, and the event hub of the player's damage.
#pragma once

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "game/police/wanted_level.h"

namespace kestrun::game {

/// Counts its agent's death toward the police call counter and calls the police when a band is crossed.
class MKillNotifier : public Component {
public:
    AgentTypes agentType = AgentTypes::Civilian;
    Ref<PoliceWantedLevelController> policeControl;
    float destroyTime = 2;  // s of game time from `DestroyOnDeath` to the object's end
    /// Which trace a counted death writes: a car's, a police man's, or a civilian's.
    bool isVehicle = false;
    bool isPolice = false;

    void OnAgentDeath();
    /// A traffic car's death shakes the view.
    void ShakeCamOnDeath();
    void DestroyOnDeath() { Self().Destroy(destroyTime); }

protected:
    void Started() override;

private:
    void CallPolice();
};

/// On every police unit: it counts while enabled, and the last counted one to go ends the episode.
class CheckPoliceActivation : public Component {
public:
    bool isCountForPoliceForStars = false;

    /// Takes the counter off the unit, which counts as the unit going.
    void DestroyCurrentScript() { Remove(); }

protected:
    void Enabled() override;
    void Disabled() override;
};

/// On a police car's driver: listed with the controller's drivers while enabled.
class PoliceDriverPool : public Component {
protected:
    void Enabled() override;
    void Disabled() override;
};

/// Where the player's damage is announced, for whoever wants to hear it.
class PlayerDamageNotifier : public Component {
public:
    using mEvent = Event<>;

    static inline Static<Ref<PlayerDamageNotifier>> instance;
    mEvent OnPlayerDamage;

    void DamageRecieved() { OnPlayerDamage.Raise(); }

protected:
    void Created() override { instance = Ref(*this); }
};

}  // namespace kestrun::game

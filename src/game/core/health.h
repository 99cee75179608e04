/// The game's health: the kit's, with a plain death list for scenes to bind, a mark for what the hero rides in, and
/// a choice to destroy the dead instead of hiding them. The walking hero's `CharacterHealth` also traces its death.
#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "game/missions/dead_dialog_alternate.h"
#include "kits/walker/health.h"

namespace kestrun::game {

template <class KitHealth>
class WithDeathHooks : public KitHealth {
public:
    /// Raised last when it dies.
    Event<> onDieEvent;
    /// The hero that rides in what this keeps alive, while it does.
    Ref<Object> playerCharacter;
    bool DestroyOnDead = false;

    void AssignePlayer(Object& character) { playerCharacter = character; }

    void Die(Vec3 position, Vec3 force, Ref<Object> attacker) override {
        // A blow on the dead, such as a runner still pressed against a wreck, would count the kill again.
        if (!this->IsAlive()) return;
        KitHealth::Die(position, force, attacker);
        if (playerCharacter) {
            Log::Info("222");
            DeadDialogAlternate::Request();
        }
        onDieEvent.Raise();
    }

    /// After the kit's delay on death.
    void Deactivate() override {
        if (DestroyOnDead) {
            this->Self().Destroy();
        } else {
            KitHealth::Deactivate();
        }
    }
};

class Health final : public WithDeathHooks<walker::Health> {};

/// Only the walking hero carries it.
class CharacterHealth final : public WithDeathHooks<walker::CharacterHealth> {
public:
    void Die(Vec3 position, Vec3 force, Ref<Object> attacker) override {
        if (!IsAlive()) return;
        Log::Info("333");
        DeadDialogAlternate::Request();
        WithDeathHooks::Die(position, force, attacker);
    }
};

}  // namespace kestrun::game

/// Scripted pieces of story missions that content binds: a switch that brings enemies in after a while.
#pragma once

#include "engine/scene/component.h"

namespace kestrun::game {

/// Brings in `Enemy1` or `Enemy2`, each after its own delay.
class EnableEnemies final : public Component {
public:
    Ref<Object> Enemy1, Enemy2;

    /// After `d` s of game time.
    void ActiveEnemy1(float d);
    void ActiveEnemy2(float d);

protected:
    /// A mission that goes takes its pending enemies with it.
    void Disabled() override { CancelAllCalls(); }

private:
    void ShowEnemy1();
    void ShowEnemy2();
};

}  // namespace kestrun::game

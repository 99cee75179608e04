/*
 * Turns each request into a delayed call, so an enemy appears only if the component stays enabled
 * until its delay ends.
 */
#include "game/missions/mission_scripts.h"

#include "game/core/showing.h"

namespace kestrun::game {

void EnableEnemies::ActiveEnemy1(float d) { CallAfter(d, &EnableEnemies::ShowEnemy1); }
void EnableEnemies::ActiveEnemy2(float d) { CallAfter(d, &EnableEnemies::ShowEnemy2); }
void EnableEnemies::ShowEnemy1() { Show(Enemy1, true); }
void EnableEnemies::ShowEnemy2() { Show(Enemy2, true); }

}  // namespace kestrun::game

/*
 * Casts one ray from the eye to the player's chest and returns what it met with the angle off the
 * eye's axis, leaving the caller to judge both.
 */
#include "game/world/sight_check.h"

#include "game/core/gameplay_controller.h"

namespace kestrun::game {

std::optional<SightLine> SightCheck::LookForPlayer(const Object& eye, LayerMask mask) {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (!hub || !hub->player) return std::nullopt;
    const Vec3 way = hub->player->Position() + axis::up * chestHeight - eye.Position();
    return SightLine{Raycast(eye.Position(), way, range, mask), Angle(way, eye.Forward())};
}

}  // namespace kestrun::game

/// What every story mission is built of: the start pad with its trigger, the short cut scene that opens it, and the
/// routes that its people walk.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
class MissionController;
class WaypointGroup;
}  // namespace kestrun::game

namespace kestrun::content::missions {

/// The pad named `name`: the hero walking in starts the mission and switches `started` on. Without a cut scene
/// among them, the hero is given back at once.
Object& AddStart(Object& mission, std::string_view name, Pose pose, game::MissionController& controller,
                 std::vector<Ref<Object>> started, Color color, bool endsAtOnce);

/// A camera that eases from `from` to `to` over `length` s, looking at `at`, then gives the hero back; the
/// statement's Skip ends it at once. Hidden until the start switches it on.
Object& AddCutScene(game::GameplayController& hub, Object& mission, game::MissionController& controller, Vec3 from,
                    Vec3 to, Vec3 at, float length);

/// A route through `points`, in the world, walked in their order.
game::WaypointGroup& AddRoute(Object& parent, std::string_view name, const std::vector<Vec3>& points);

}  // namespace kestrun::content::missions

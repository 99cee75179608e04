/// What every story mission is built of: the start pad with its trigger, the short cut scene that opens it, and the
/// routes that its people walk.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "game/missions/mission_manager.h"

namespace kestrun::game {
class CSMission;
class GameplayController;
class MissionController;
class WaypointGroup;
}  // namespace kestrun::game

namespace kestrun::content::missions {

/// A mission root of `kind` named `name`, with its controller and the place where the hero starts it.
game::MissionController& AddStoryRoot(Object& root, std::string_view name, game::DecideMissionType::MissionType kind,
                                      Pose location);
/// The statement, the clock and the pay under the mission's root; hidden until the start switches it on.
game::CSMission& AddStatement(Object& mission, std::vector<std::string> statement, int reward, int minutes,
                              int seconds);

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

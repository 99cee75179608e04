/*
 * Builds the pieces that story missions share under a mission's root and wires their events to its
 * controller. Stepping on the pad starts the mission and switches on the objects handed to it.
 * When a cut scene is among them, its timeline reports EndCutscene as it finishes; otherwise the
 * pad can report that itself.
 */
#include "content/missions/story_parts.h"

#include "content/hud/cut_scene_cover.h"
#include "content/missions/mission_marks.h"
#include "engine/physics/colliders.h"
#include "engine/ui/button.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/mission_controller.h"
#include "game/world/waypoint_group.h"
#include "kits/timeline/timeline.h"

namespace kestrun::content::missions {
namespace {

constexpr Vec3 startTrigger{3.6f, 3, 3.6f};  // m of the start pad's trigger
constexpr float cutFieldOfView = 50;         // degrees

}  // namespace

Object& AddStart(Object& mission, std::string_view name, Pose pose, game::MissionController& controller,
                 std::vector<Ref<Object>> started, Color color, bool endsAtOnce) {
    Object& start = mission.AddChild(name, pose.position, pose.rotation);
    auto& box = start.Add<BoxCollider>();
    box.SetSize(startTrigger);
    // Raised by half its height, 1.5 m, so that the 3 m box stands on the pad and does not sink
    // into the ground.
    box.SetCenter(axis::up * (startTrigger.y / 2));
    box.SetTrigger(true);
    AddStartMark(start, color);
    auto& trigger = start.Add<game::PlayerTrigger>();
    trigger.ObjectToBeActivate = std::move(started);
    // The start event first: hiding the other missions would clear the mark of a running mission.
    trigger.PlayEvents.Add(controller, &game::MissionController::OrvaneEvent_StartMission);
    trigger.PlayEvents.Add(trigger, &game::PlayerTrigger::TriggerAction1);
    // Stands in for the end of a cut scene, so pass false when `started` holds one, or the
    // controller hears EndCutscene twice.
    if (endsAtOnce) trigger.PlayEvents.Add(controller, &game::MissionController::EndCutscene);
    return start;
}

Object& AddCutScene(game::GameplayController& hub, Object& mission, game::MissionController& controller, Vec3 from,
                    Vec3 to, Vec3 at, float length) {
    Object& cut = mission.AddChild(mission.Name() + "Cut");
    Object& view = hud::AddCutCamera(cut, "CutCamera", cutFieldOfView);
    auto& play = cut.Add<timeline::Timeline>();
    play.Move(view).Looking(0, from, at).Looking(length, to, at);
    play.onFinished.Add(controller, &game::MissionController::EndCutscene);
    play.onFinished.Add(cut, [&cut] { cut.Hide(); });
    // The hub has one Skip button, so each cut scene built adds its own listener to it.
    if (hub.skipButton) hub.skipButton->onClick.Add(play, &timeline::Timeline::Skip);
    cut.Hide();
    return cut;
}

game::WaypointGroup& AddRoute(Object& parent, std::string_view name, const std::vector<Vec3>& points) {
    Object& route = parent.AddChild(name);
    // Numbered from 1 in the order given: two points make Waypoint1 and Waypoint2.
    for (size_t i = 0; i < points.size(); ++i) route.AddChild("Waypoint" + std::to_string(i + 1), points[i], {});
    return route.Add<game::WaypointGroup>();
}

}  // namespace kestrun::content::missions

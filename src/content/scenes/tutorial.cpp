#include "content/scenes/tutorial.h"

#include <string>
#include <vector>

#include "content/hud/hud_layout.h"
#include "content/scenes/gameplay_hub.h"
#include "content/scenes/tutorial_lessons.h"
#include "content/scenes/tutorial_yard.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/core/base_game_manager.h"
#include "game/core/enable_events.h"
#include "game/core/gameplay_controller.h"
#include "game/frontend/tutorial.h"
#include "game/hero/fly_behaviour.h"
#include "kits/flyer/behaviour_manager.h"
#include "kits/walker/camera_controller.h"

namespace kestrun::content::scenes {
namespace {

using game::GameplayController;

constexpr float firstLesson = 2;  // s of game time before the first card, once the yard is in view

/// A copy of the template called `name`, whatever the template calls its copies, so that it is found by that name.
Object& AddCopy(Object& root, const std::string& name, const Template& source, const Pose& pose = {}) {
    Object& copy = root.AddChild(name, pose.position, pose.rotation);
    if (source) source(copy);
    copy.SetName(name);
    return copy;
}

/// A body made from the template of that name, or of the first hero's when the chosen hero has none.
Object& AddBody(Object& root, const std::string& name, const std::string& fallback, const Pose& pose) {
    Template source = Templates::Find(name);
    if (!source) source = Templates::Find(fallback);
    return AddCopy(root, name, source, pose);
}

/// The walking hero on the pad, and the simpler flyer with its orbit camera, hidden until the hero takes off.
void AddHero(GameplayController& hub, Object& root) {
    const Pose start = root.Find("PlayerSpawn")->WorldPose();
    const std::string hero = game::BaseGameManager::Instance().playerName;
    Object& walker = AddBody(root, hero, GameplayController::fallbackHero, start);
    hub.player = walker;
    hub.cameraController->character = walker;

    Object& view = AddCopy(root, "FlyCamera", Templates::Find("SimpleFlyerCamera"));
    view.Get<Camera>()->fieldOfView = 62;
    view.Hide();
    hub.cam = view;
    hub.FlyCamera = view.Get<Camera>();

    Object& flyer = AddBody(root, "SimpleFlyer", "SimpleFlyer", start);
    auto& manager = *flyer.Get<flyer::BehaviourManager>();
    // Its sprint is the flight's own button, which stands where Jump stands on foot.
    manager.sprintButton = "FlySprint";
    manager.camScript = view.Get<flyer::OrbitCamera>();
    flyer.Hide();
    hub.FlyPlayer = flyer;
}

void BuildTutorial(Object& root) {
    BuildTutorialYard(root);
    Object& hubObject = root.AddChild("GameplayController");
    auto& hub = hubObject.Add<GameplayController>();
    hub.playerSpawnPointList = {*root.Find("PlayerSpawn")};
    AddPlayerCamera(hub, root);
    AddHero(hub, root);

    Object& hud = root.AddChild("Hud");
    hud.Add<ui::Canvas>().keepsClearOfEdges = true;
    hub.canvasGroup = hud;
    auto& tutorial = hud.Add<game::MTutorial>();
    tutorial.delay = firstLesson;
    AddLessons(hub, hud, tutorial);
    // The yard's lessons begin as soon as it is shown.
    hud.Add<game::EnableCams>().OnEnableEvent.Add(tutorial, &game::MTutorial::StartTutorial);
}

}  // namespace

void RegisterTutorial() { Scenes::Add(tutorialScene, BuildTutorial); }

}  // namespace kestrun::content::scenes

#include "content/scenes/menu_stage_previews.h"

#include <fmt/format.h>

#include "content/cast/cast.h"
#include "content/cast/clips.h"
#include "content/cast/controllers.h"
#include "content/fx/beam.h"
#include "content/hud/style/widgets.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "game/core/enable_events.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/sprint_store.h"
#include "game/hero/menu_beam.h"
#include "game/missions/small_dialogs.h"

namespace kestrun::content::scenes {
namespace {

constexpr Vec3 spot{0, 0.3f, 0};           // m: the heroes' feet on the plinth
constexpr float heroYaw = 180;             // degrees: facing the menu's camera
constexpr Vec3 beamFrom{0, 1.38f, 0.62f};  // m: between the hero's hands, held out before him
constexpr Vec2 beamAim{0.3f, 0.2f};        // of the screen from its bottom left: the paving the beam lands on
constexpr Vec3 groundSize{60, 1, 60};      // m: what the beam can strike, under the paving's top
constexpr float pavingTop = 0.06f;         // m
constexpr float beamShort = 0.15f;         // m short of the paving, so its sparks fly off the ground
constexpr Vec3 effectAt{0, 1.2f, 0.7f};    // m before the hero, where a power leaves his hands
constexpr float ringRadius = 3.2f;         // m from the plinth's middle to the runner's path
constexpr float lapTime = 2.2f;            // s of game time for a lap, about 9 m/s
constexpr Vec3 runViewAt{0, 2.6f, -7.6f};  // m: the effect camera, outside the ring before the heroes
constexpr Vec3 runLookAt{0, 0.8f, 0};
constexpr float runViewAngle = 50;  // degrees of field of view
/// Super speed's looks, in the order of the store's effects.
constexpr const char* runLooks[] = {"SprintLightning", "SprintFlame", "SprintRainbow"};

Object& AddEffect(Object& parent, std::string_view name, const char* look, Vec3 at) {
    Object& effect = parent.AddChild(name, at);
    if (const Template build = Templates::Find(look)) build(effect);
    return effect;
}

/// A hidden body of hero `hero` on `parent`, playing one clip.
Object& AddBody(Object& parent, std::string_view name, int hero, const ClipRef& clip, Vec3 at, Quat turn) {
    Object& body = parent.AddChild(name, at, turn);
    cast::BuildPerson(body, cast::HeroLook(hero), cast::SingleClipController(clip));
    body.Hide();
    return body;
}

/// The cross-hair on the spot the beam aims at shows with the beam's preview and goes with any other.
void SwitchAimMark(Object& preview, const Ref<Object>& mark, bool shown) {
    auto& aimMark = preview.Add<game::HideCursorScript>();
    aimMark.hideCursor = !shown;
    aimMark.crossHair = mark;
}

/// The energy beam from the hero's hands, aimed at the spot of the powers page that lies over the paving.
Object& AddBeam(Object& model, Ref<ui::RectTransform> aim) {
    Object& holder = model.AddChild("LaserPreview", beamFrom);
    auto& beam = holder.Add<game::MagicBeamScriptMainMenu>();
    beam.beamLineRendererPrefab = {Templates::Find("EnergyBeamLine")};
    beam.beamStartPrefab = {Templates::Find("EnergyBeamStart")};
    beam.beamEndPrefab = {Templates::Find("EnergyBeamEnd")};
    beam.xyz = std::move(aim);
    beam.beamEndOffset = beamShort;
    fx::FollowLaidBeam(beam);
    holder.Hide();
    return holder;
}

/// The beam, and a body of the hero's for each of the other powers, each holding the power's effect.
void AddHeroPowers(Object& root, Object& model, int hero, game::SuperPowersStore& store, Ref<ui::RectTransform> aim,
                   const Ref<Object>& mark) {
    Object& beam = AddBeam(model, std::move(aim));
    SwitchAimMark(beam, mark, true);
    store.power0.push_back(beam);
    const cast::Clips& clips = cast::AllClips();
    const std::tuple<const ClipRef*, const char*, std::vector<Ref<Object>>*> powers[] = {
        {&clips.blast, "AreaBlast", &store.power1},
        {&clips.fireball, "FireBall", &store.power2},
        {&clips.fireBreath, "FireBreath", &store.power3},
    };
    for (size_t i = 0; i < std::size(powers); ++i) {
        const auto& [clip, look, list] = powers[i];
        Object& body =
            AddBody(root, fmt::format("Power{}Hero{}", i + 1, hero), hero, *clip, spot, YawRotation(heroYaw));
        AddEffect(body, "Effect", look, effectAt);
        SwitchAimMark(body, mark, false);
        list->push_back(body);
    }
}

/// A runner of each hero on a turntable, with the three effect sets on him; only the menu's hero runs.
void AddRunners(Object& root, game::SuperPowersStore& store, const Ref<Object>& mark) {
    Object& sprint = root.AddChild("SprintPlayer", spot);
    SwitchAimMark(sprint, mark, false);
    Object& turntable = sprint.AddChild("Turntable");
    tween::RotateBy(turntable, {0, 360, 0}, lapTime).With(Ease::Linear).Looped().Play();
    std::vector<Ref<Object>> runners;
    for (int hero = 0; hero < cast::heroCount; ++hero) {
        // Running clockwise seen from above, along the ring's tangent.
        Object& runner = AddBody(turntable, fmt::format("Runner{}", hero), hero, cast::AllClips().sprint,
                                 {0, 0, -ringRadius}, YawRotation(90));
        std::vector<Ref<Object>>* sets[] = {&store.sprintParticles_0, &store.sprintParticles_1,
                                            &store.sprintParticles_2};
        for (size_t look = 0; look < std::size(runLooks); ++look) {
            Object& effect = AddEffect(runner, runLooks[look], runLooks[look], {});
            effect.Hide();
            sets[look]->push_back(effect);
        }
        runners.push_back(runner);
    }
    store.sprintParticles = store.sprintParticles_0;
    auto& follow = sprint.Add<game::EnableCams>();
    follow.OnEnableEvent.Add(follow, [runners] {
        for (size_t hero = 0; hero < runners.size(); ++hero) {
            if (runners[hero]) runners[hero]->SetActive(static_cast<int>(hero) == game::MenuManager::PlayerNumber);
        }
    });
    sprint.Hide();
    store.SprintPlayer = sprint;

    Object& view = root.AddChild("SprintCamera", runViewAt);
    view.LookAt(runLookAt);
    view.Add<Camera>().fieldOfView = runViewAngle;
    view.Hide();
    store.Cam = view;
}

}  // namespace

void AddPowerPreviews(Object& root, const MenuStage& stage, game::SuperPowersStore& store) {
    Object& previews = root.AddChild("PowerPreviews");
    Object& ground = previews.AddChild("BeamGround", {0, pavingTop - groundSize.y / 2, 0});
    ground.Add<BoxCollider>().SetSize(groundSize);
    Object& aim = store.Self().AddChild("BeamAim");
    aim.Add<ui::RectTransform>();
    hud::Place(aim, beamAim);
    Object& mark = hud::AddCrossHair(aim, "BeamCrossHair").Self();
    mark.Hide();
    store.Player = stage.heroes;
    for (int hero = 0; hero < static_cast<int>(stage.heroes.size()); ++hero) {
        AddHeroPowers(previews, *stage.heroes[hero], hero, store, aim.Get<ui::RectTransform>(), mark);
    }
    AddRunners(previews, store, mark);
    store.CamView = stage.view;
    store.cam1Pos = stage.front;
    store.cam2Pos = stage.close;
    store.menuCameraLerping = stage.drift;
}

}  // namespace kestrun::content::scenes

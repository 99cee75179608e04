#include "content/scenes/menu_stage.h"

#include <fmt/format.h>

#include "content/art/kit/parts.h"
#include "content/cast/cast.h"
#include "content/cast/controllers.h"
#include "content/city/time_of_day.h"
#include "engine/audio/audio_listener.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/template.h"
#include "game/core/small_motions.h"
#include "game/frontend/menu_cameras.h"

namespace kestrun::content::scenes {
namespace {

using kit::Sculpt;
using kit::Surface;

constexpr float floorRadius = 160;                     // m
constexpr float plinthRadius = 1.5f;                   // m
constexpr float plinthHeight = 0.3f;                   // m
constexpr int towerCount = 28;                         // around the stage
constexpr float towerRing = 75;                        // m from the hero to the nearest towers
constexpr float lampAngles[] = {0, 45, -45, 90, -90};  // degrees from behind the hero: none before him
constexpr float lampRing = 2.1f;                       // m
constexpr float lampHeight = 0.7f;                     // m: bollards, below the camera's view of the hero
constexpr Vec3 viewFront{0, 1.4f, -3.7f};              // m from the hero's feet: the menu's camera
constexpr Vec3 viewClose{1.1f, 1.5f, -2.2f};
constexpr Vec3 lookPoint{0, 1.1f, 0};
constexpr float driftRadius = 0.25f;  // m: the hero stays framed wherever the view has drifted
constexpr float driftSpeed = 0.35f;   // per s: a leg of the drift takes a few seconds
constexpr float heroYaw = 180;        // degrees: facing the camera
constexpr uint64_t skylineSeed = 7;
constexpr const char* strollerLook = "Pedestrian_Man_3";
constexpr Vec3 strollerFrom{24, 0, 28};  // m: right of the hero and behind him, walking out to the right at first

std::shared_ptr<Mesh> FloorMesh() {
    Sculpt sculpt;
    sculpt.Paint(palette::asphaltDark).Cylinder({0, -0.1f, 0}, floorRadius, 0.1f, 48);
    // Rings of paving about the plinth, which catch the sun; each a little above the last, so none flickers.
    sculpt.Paint(palette::asphalt).Cylinder({0, -0.05f, 0}, 9, 0.07f, 40);
    sculpt.Paint(palette::pavement).Cylinder({0, -0.04f, 0}, 3.2f, 0.1f, 40);
    sculpt.Paint(palette::charcoal).Cylinder({0, 0, 0}, plinthRadius + 0.15f, plinthHeight * 0.6f, 32);
    sculpt.Paint(palette::heroGold, Surface::Glow)
        .Cylinder({0, plinthHeight * 0.6f, 0}, plinthRadius + 0.05f, 0.04f, 32);
    sculpt.Paint(palette::steelDark).Cylinder({0, plinthHeight * 0.6f, 0}, plinthRadius, plinthHeight * 0.4f, 32);
    return sculpt.Finish();
}

/// A ring of towers of many heights, with bands of windows that light at night.
std::shared_ptr<Mesh> SkylineMesh() {
    RandomSequence dice(skylineSeed);
    const Color walls[] = {palette::concrete, palette::steel, palette::brick, palette::navy.Shaded(1.4f),
                           palette::teal.Shaded(0.8f)};
    Sculpt sculpt;
    for (int i = 0; i < towerCount; ++i) {
        const float angle = 360.f * i / towerCount + dice.Float(-4, 4);
        const float distance = towerRing + dice.Float(0, 40);
        const Vec2 foot{dice.Float(14, 26), dice.Float(14, 26)};
        const float height = dice.Float(24, 110);
        sculpt.With(kit::Place(AngleAxis(angle, axis::up) * Vec3{0, 0, distance}, {0, angle, 0}), [&] {
            sculpt.Paint(dice.Pick(walls)).Box({0, height / 2, 0}, {foot.x, height, foot.y}, 0.3f);
            for (float floor = 3; floor < height - 2; floor += 3.5f) {
                sculpt.Paint(palette::glass, Surface::Glass)
                    .Panel({0, floor, -foot.y / 2 - 0.02f}, {foot.x - 1.5f, 1.4f}, -axis::forward);
            }
            sculpt.Paint(palette::iron).Block({0, height, 0}, foot * 0.6f, foot * 0.4f, 2.5f);
        });
    }
    return sculpt.Finish();
}

std::shared_ptr<Mesh> LampMesh() {
    Sculpt sculpt;
    sculpt.Paint(palette::iron).Cylinder({}, 0.09f, lampHeight, 8);
    sculpt.Paint(palette::steelDark).Cylinder({0, lampHeight, 0}, 0.13f, 0.05f, 8);
    return sculpt.Finish();
}

std::shared_ptr<Mesh> LampGlowMesh() {
    Sculpt sculpt;
    sculpt.Paint(palette::lamp, Surface::Glow).Ball({0, lampHeight + 0.12f, 0}, Vec3{0.2f});
    return sculpt.Finish();
}

/// Lamps about the plinth, lit at dusk and night through the city's lamp switch.
void AddLamps(Object& root) {
    Object& lit = root.AddChild(city::nightLights);
    for (size_t i = 0; i < std::size(lampAngles); ++i) {
        const Vec3 at = AngleAxis(lampAngles[i], axis::up) * Vec3{0, 0, lampRing};
        kit::AddPart(root, fmt::format("Lamp{}", i + 1), kit::Shared(LampMesh), at);
        kit::AddPart(lit, fmt::format("Glow{}", i + 1), kit::Shared(LampGlowMesh), at);
    }
}

/// A passer-by behind the hero, who strolls across the square and back, then turns to look this way.
void AddStroller(Object& root) {
    const Template look = Templates::Find(strollerLook);
    if (!look) return;
    Object& stroller = root.AddChild("Stroller", strollerFrom, YawRotation(180));
    // Facing its walk, which runs along its own -x.
    look(stroller.AddChild("Body", {}, YawRotation(-90)));
    stroller.Add<game::Presentation>();
}

/// Hero `number` on the plinth; only hero 0 stands there at first.
Ref<Object> AddHero(Object& root, int number) {
    Object& hero = root.AddChild(fmt::format("Kestrun_0{}", number + 1), {0, plinthHeight, 0}, YawRotation(heroYaw));
    cast::BuildPerson(hero, cast::HeroLook(number), cast::HeroOnFootController());
    if (number != 0) hero.Hide();
    return hero;
}

void AddView(Object& root, MenuStage& stage) {
    // Both heroes stand on the same spot, so the point that the camera turns about is the spot's.
    const Vec3 turnPoint = Vec3{0, plinthHeight, 0} + lookPoint;
    Object& target = root.AddChild("LookPoint", turnPoint);
    // The camera hangs from a rig that drifts about that point; dragging turns the camera on the rig.
    Object& rig = root.AddChild("CameraRig", turnPoint);
    auto& drift = rig.Add<game::MenuCameraLerping>();
    drift.pivot = target;
    drift.radius = driftRadius;
    drift.speed = driftSpeed;
    // The menu's own pose drifts with the rig, so that the view comes back from a preview to where the drift has
    // gone; the near one, for the powers, stands still, and the drift rests while it is used.
    Object& front = rig.AddChild("Front", viewFront - turnPoint);
    front.LookAt(lookPoint);
    Object& close = root.AddChild("Close", viewClose);
    close.LookAt(lookPoint + Vec3{0, 0.3f, 0});
    Object& view = rig.AddChild("MenuCamera", viewFront - turnPoint);
    view.Add<Camera>().fieldOfView = game::camorbit::wideView;
    view.Add<AudioListener>();
    auto& orbit = view.Add<game::camorbit>();
    orbit.target = target;
    orbit.rotatio = true;
    orbit.campos = {front, close};
    stage.view = view;
    stage.front = front;
    stage.close = close;
    stage.drift = drift;
}

}  // namespace

MenuStage BuildMenuStage(Object& root) {
    Object& stage = root.AddChild("Stage");
    kit::AddPart(stage, "Floor", kit::Shared(FloorMesh));
    kit::AddPart(stage, "Skyline", kit::Shared(SkylineMesh));
    AddLamps(stage);
    AddStroller(stage);
    Object& sun = root.AddChild("Sun");
    sun.Add<Light>();
    sun.Add<city::DaylightKeeper>();
    MenuStage made;
    for (int number = 0; number < cast::heroCount; ++number) made.heroes.push_back(AddHero(root, number));
    AddView(root, made);
    return made;
}

}  // namespace kestrun::content::scenes

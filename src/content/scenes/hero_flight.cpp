#include "content/scenes/hero_flight.h"

#include "content/art/models.h"
#include "content/city/sea.h"
#include "content/hud/flight_hud.h"
#include "content/templates/people.h"
#include "content/templates/shown_sound.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "game/core/gameplay_controller.h"
#include "game/core/tags.h"
#include "game/hero/fly_switch.h"
#include "game/hero/water.h"
#include "kits/drone/teleport_effect.h"
#include "kits/flyer/third_person_camera.h"

namespace kestrun::content::scenes {
namespace {

using city::StreetPlan;

constexpr int waterLayer = 4;
constexpr int lidLayer = 30;       ///< meets the bodies, but no camera minds it
constexpr float lidHeight = 88;    // m: above the towers, and under 100 m over the sea floor, so flight never sticks
constexpr float lidThickness = 2;  // m
constexpr Vec3 splashInView{0, -1.5f, 4};  // m from the walking camera, about where the hero is

/// The flying camera: close behind while hovering, further back and wider in a sprint.
void AddFlyCamera(game::GameplayController& hub, Object& root) {
    Object& view = root.AddChild("FlyCamera");
    auto& camera = view.Add<Camera>();
    auto& follow = view.Add<com::zarkel::games::zvThirdPersonCamera>();
    follow.states = {
        {.name = "FreeFlying",
         .distance = 5,
         .height = 1.6f,
         .right = 0.4f,
         .fieldOfView = 62,
         .minPitch = -75,
         .maxPitch = 75,
         .followHeading = 90,
         .smoothTime = 0.5f},
        {.name = "FreeFlyingSprint",
         .distance = 7.5f,
         .height = 1.4f,
         .right = 0,
         .fieldOfView = 82,
         .minPitch = -75,
         .maxPitch = 75,
         .followHeading = 150,
         .smoothTime = 0.6f},
        {.name = "FreeFlyingStrafing", .distance = 4, .height = 1.7f, .right = 0.6f, .fieldOfView = 58},
        {.name = "Default", .distance = 5, .height = 1.6f, .fieldOfView = 62},
    };
    follow.startPitch = 0;  // level: a sprint goes where the view points
    follow.obstructionLayers = everyLayer & ~LayerBit(lidLayer) & ~LayerBit(waterLayer) & ~templates::peopleLayers;
    follow.screenLayers = LayerBit(art::crownLayer);
    view.Add<drone::TeleportEffect>();
    view.Hide();
    hub.cam = view;
    hub.FlyCamera = camera;
}

void AddWater(game::GameplayController& hub, Object& root) {
    // One box over each stretch of water, from below the sea floor up to the surface.
    const float depth = StreetPlan::waterLevel - StreetPlan::seaDepth + 2;
    Object& sea = root.AddChild("WaterVolume", {0, StreetPlan::waterLevel - depth / 2, 0});
    sea.SetTag(game::tag::water);
    sea.SetLayer(waterLayer);
    Ref<BoxCollider> first;
    for (const city::Area& area : city::WaterAreas()) {
        auto& volume = sea.Add<BoxCollider>();
        volume.SetSize({area.Size().x, depth, area.Size().y});
        volume.SetCenter({area.Center().x, 0, area.Center().y});
        volume.SetTrigger(true);
        if (!first) first = volume;
    }
    auto& water = sea.Add<game::waterTrigger>();
    hub.WaterCollider = sea;
    // The splash as the hero goes in, or starts to run across, is thrown up before the walking view.
    Object& splash = hub.playerCamera->AddChild("WaterSplash", splashInView);
    if (const Template build = Templates::Find("WaterSplash")) build(splash);
    templates::AddShownSound(splash, {.clip = "Splash", .spatialBlend = 0, .family = true});
    splash.Hide();
    hub.WaterSplashes = splash;

    Object& view = *hub.playerCamera;
    auto& under = view.Add<game::UnderwaterEffect>();
    under.waterCollider = first;
    under.underWaterDoom = hud::AddUnderwaterView(*hub.canvasGroup);
    auto& hush = view.AddChild("Underwater").Add<AudioSource>();
    hush.clip = AudioClip::Load("Underwater");
    hush.loop = true;
    under.sound = hush;
    under.OnStartSwimAbility.Add(water, &game::waterTrigger::OnStartSwimAbility);
    under.OnStopSwimAbility.Add(water, &game::waterTrigger::OnStopSwimAbility);
    under.SetEnabled(false);
    hud::AddRespawnDialog(hub, under);
}

void AddLid(Object& root) {
    const float span = 2 * StreetPlan::worldHalfSize;
    Object& lid = root.AddChild("FlightLid", {0, lidHeight + lidThickness / 2, 0});
    lid.SetLayer(lidLayer);
    lid.Add<BoxCollider>().SetSize({span, lidThickness, span});
}

}  // namespace

void AddHeroFlight(game::GameplayController& hub, Object& root) {
    AddFlyCamera(hub, root);
    Object& flightSwitch = root.AddChild("FlightSwitch");
    hub.ZisFlyingController = flightSwitch.Add<game::ZisFlying>();
    flightSwitch.Hide();
    AddWater(hub, root);
    AddLid(root);
    hud::AddFlightControls(hub);
    hud::AddStaminaBar(hub);
}

}  // namespace kestrun::content::scenes

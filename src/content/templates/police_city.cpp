// The police in the city: the wanted level and its star records, the spawn points, the pools and the drivers.
#include <string>

#include "content/hud/police_hud.h"
#include "content/templates/police.h"
#include "content/templates/vehicle_bodies.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "game/core/gameplay_controller.h"
#include "game/police/police_units.h"
#include "game/police/wanted_level.h"

namespace kestrun::content::templates {
namespace {

constexpr float pointRadius = 1;  // m of a spawn point's sphere
constexpr int officers = 3;

std::vector<Template> Family(const std::string& name) {
    std::vector<Template> family;
    for (int n = 1; n <= officers; ++n) family.push_back(Templates::Find(name + std::to_string(n)));
    return family;
}

struct Star {
    float from, to;         ///< the band of wanted progress
    int menLeast, menMost;  ///< drawn from [least, most)
    int carsLeast, carsMost;
    bool wholeForce;  ///< plain officers among the hunters, and interceptors among the cars
    bool chopper;
};

/// One star brings a car that busts and a few hunters, two bring more of every kind, three bring the helicopter too.
constexpr Star stars[] = {
    {0.2f, 0.39f, 2, 4, 1, 2, false, false},
    {0.4f, 0.59f, 2, 4, 1, 3, true, false},
    {0.6f, 1, 3, 5, 2, 3, true, true},
};

void AddRecords(game::PoliceWantedLevelController& wanted) {
    const std::vector<Template> hunters = Family("PoliceMan_");
    std::vector<Template> mixed = hunters;
    for (const Template& officer : Family("PoliceOfficer_")) mixed.push_back(officer);
    const std::vector<Template> busting{Templates::Find("DrivablePoliceCar")};
    const std::vector<Template> cars{Templates::Find("DrivablePoliceCar"),
                                     Templates::Find("DrivablePoliceInterceptor")};
    for (const Star& star : stars) {
        game::WantedProgressionConfiguration& record = wanted.progressConfigurations.emplace_back();
        record.minProgressLimit = star.from;
        record.maxProgressLimit = star.to;
        record.invokedFrequency = 2;
        // Another wave now and then while the level holds.
        record.invokedChance = 0.35f;
        record.minPerUnitsToInvoke = 0;
        record.npcTypes = star.wholeForce ? mixed : hunters;
        record.minQuantity = star.menLeast;
        record.maxQuantity = star.menMost;
        record.policeCars = star.wholeForce ? cars : busting;
        record.minCarsQuantity = star.carsLeast;
        record.maxCarsQuantity = star.carsMost;
        if (star.chopper) {
            record.choppers = {Templates::Find("PoliceChopper")};
            record.minChopperQuantity = record.maxChopperQuantity = 1;
        }
    }
}

/// A trigger sphere at each of the city's police spawn markers, at a car's height.
void AddSpawnPoints(game::GameplayController& hub, Object& root) {
    const Ref<Object> spawns = root.Find("PoliceSpawns");
    if (!spawns) return;
    hub.policeSpawnPoint = spawns;
    // The wanted level finds the points by an overlap test, which reads no layer's pairings, and nothing reads their
    // contacts: meeting no layer spares a trigger test each step for every car and walker that passes through one.
    for (int layer = 0; layer < Object::layerCount; ++layer) {
        Physics::SetLayersCollide(policeLayer::spawnPoints, layer, false);
    }
    for (Object* marker : spawns->Children()) {
        Object& point = marker->AddChild("Point", axis::up * vehicleLift::car);
        point.SetLayer(policeLayer::spawnPoints);
        auto& sphere = point.Add<SphereCollider>();
        sphere.SetRadius(pointRadius);
        sphere.SetTrigger(true);
    }
}

}  // namespace

void AddCityPolice(game::GameplayController& hub, Object& root) {
    Object& pools = root.AddChild("PolicePools");
    hub.policeCarPool = pools.AddChild("PoliceCarPool");
    hub.policeDriverPool = pools.AddChild("PoliceDriverPool");
    hub.policeDrivers = Family("PoliceDriver_");
    AddSpawnPoints(hub, root);

    Object& police = root.AddChild("WantedLevel");
    auto& wanted = police.Add<game::PoliceWantedLevelController>();
    police.Add<game::PlayerDamageNotifier>();
    wanted.layersToDetectPoints = LayerBit(policeLayer::spawnPoints);
    wanted.DeathCounterForStars = {3, 9, 19, 1000};
    wanted.maxAllowedPoliceAgents = 6;
    wanted.maxAllowedPoliceCars = 3;
    wanted.maxAllowedPoliceHelis = 1;
    for (int i = 1; i <= 3; ++i) {
        wanted.radioChatterSoundsOnPathRelease.push_back(AudioClip::Load("PoliceChatter" + std::to_string(i)));
    }
    AddRecords(wanted);
    hud::AddPoliceHud(hub, wanted);
}

}  // namespace kestrun::content::templates

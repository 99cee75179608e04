/// A small stretch of city for the police's tests: a hub with a player standing at the origin, the wanted level
/// with its five star icons, and spawn points along the x axis every 20 m out to 140 m.
#pragma once

#include "engine/physics/colliders.h"
#include "game/core/health.h"
#include "game/police/police_units.h"
#include "hub_fixture.h"

namespace kestrun::game {

class PoliceTest : public HubTest {
protected:
    static constexpr int pointLayer = 20;

    /// A counted police man, or an uncounted one, of the given kind of kill.
    static void AddUnit(const std::string& name, bool counted, AgentTypes kind = AgentTypes::PoliceMan) {
        Templates::Add(name, [counted, kind](Object& root) {
            root.Add<Health>().deactivateOnDeath = true;
            root.Add<MKillNotifier>().agentType = kind;
            root.Add<CheckPoliceActivation>().isCountForPoliceForStars = counted;
        });
    }

    /// `fill` authors the wanted level; the default bands are [3, 9, 19, 1000].
    PoliceWantedLevelController& Load(const std::function<void(PoliceWantedLevelController&)>& fill = {},
                                      std::vector<float> points = {20, 40, 60, 80, 100, 120, 140}) {
        const std::string scene = "PoliceStreet" + std::to_string(++loads);
        AddScene(scene, [fill, points](Object& root, GameplayController& hub) {
            hub.player = root.AddChild("Player");
            Object& spawns = root.AddChild("PoliceSpawns");
            for (float x : points) {
                Object& point = spawns.AddChild("PoliceSpawn", {x, 0, 0});
                point.SetLayer(pointLayer);
                auto& sphere = point.Add<SphereCollider>();
                sphere.SetRadius(1);
                sphere.SetTrigger(true);
            }
            auto& wanted = root.AddChild("Wanted").Add<PoliceWantedLevelController>();
            Object& stars = root.AddChild("Stars");
            for (int i = 0; i < 5; ++i) wanted.PoliceStars.push_back(stars.AddChild("Star" + std::to_string(i + 1)));
            wanted.layersToDetectPoints = LayerBit(pointLayer);
            wanted.DeathCounterForStars = {3, 9, 19, 1000};
            if (fill) fill(wanted);
        });
        LoadHub(scene);
        return *PoliceWantedLevelController::instance;
    }

    /// A record of the band [min, max] that sends `men` of the template "Officer" each time.
    static WantedProgressionConfiguration Record(float min, float max, int men = 0) {
        WantedProgressionConfiguration record;
        record.minProgressLimit = min;
        record.maxProgressLimit = max;
        record.invokedFrequency = 1;
        if (men > 0) {
            record.npcTypes = {Templates::Find("Officer")};
            record.minQuantity = men;
            record.maxQuantity = men + 1;
        }
        return record;
    }

    /// A record of the band [0.1, 1] that sends from `least` to below `most` cars of the template "Cruiser".
    static WantedProgressionConfiguration CarsRecord(int least, int most) {
        WantedProgressionConfiguration record = Record(0.1f, 1);
        record.policeCars = {Templates::Find("Cruiser")};
        record.minCarsQuantity = least;
        record.maxCarsQuantity = most;
        return record;
    }

    int loads = 0;

    static void Kill(const Ref<Object>& agent) { agent->Get<Health>()->Damage(1e6f); }

    int StarsShown(const PoliceWantedLevelController& wanted) const {
        return static_cast<int>(
            std::ranges::count_if(wanted.PoliceStars, [](const Ref<Object>& star) { return star->IsActive(); }));
    }
};

}  // namespace kestrun::game

#include "content/missions/mission_people.h"

#include "content/art/kit/modelling.h"
#include "content/cast/clips.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/core/health.h"
#include "game/missions/health_bar.h"
#include "game/missions/indicator_spawners.h"
#include "game/world/waypoint_enemy.h"

namespace kestrun::content::missions {
namespace {

using namespace art;

constexpr float barHeight = 2.1f;      // m above the feet
constexpr Vec2 barSize{0.9f, 0.1f};    // m
constexpr float barFollowerSpeed = 3;  ///< share of the way per s
constexpr const char* hostageLook = "Pedestrian_Woman_1";
constexpr float hostageRun = 0.9f;  ///< of the cast's run: the hero can keep up on foot

/// A flat quad from x 0 to 1 and y -0.5 to 0.5, facing back along z so that it faces what it looks at.
std::shared_ptr<Mesh> BarQuad() {
    Sculpt s;
    s.Paint(white).Panel({0.5f, 0, 0}, {1, 1}, axis::back);
    return s.Finish();
}

Ref<MeshRenderer> BarPart(Object& parent, std::string_view name, Vec3 at) {
    MeshRenderer& part = kit::Dress(parent.AddChild(name, at), kit::Shared(&BarQuad));
    const auto look = Material::Make(white, ShaderKind::Unlit);
    look->transparent = true;
    look->castsShadows = false;
    part.materials = {look};
    return part;
}

void AddHealthBar(Object& person) {
    const Ref<game::Health> health = person.Get<game::Health>();
    if (!health) return;
    Object& bar = person.AddChild("HealthBar", axis::up * barHeight);
    auto& view = bar.Add<game::HealthBarBilboard>();
    view.healthLink = health;
    view.healthBarSize = barSize;
    view.fillBarFollowerSpeed = barFollowerSpeed;
    view.currentAlpha = 0;
    // The fill and its follower reach right from the bar's left end; the follower lies behind the fill.
    view.bgSprite = BarPart(bar, "Back", {-0.5f, 0, 0.002f});
    view.fillBarFollow = bar.AddChild("Follow", {-0.5f, 0, 0.001f});
    view.fillReduceFollower = BarPart(*view.fillBarFollow, "Quad", {});
    view.fillBarRoot = bar.AddChild("Fill", {-0.5f, 0, 0});
    view.fillAmountSprite = BarPart(*view.fillBarRoot, "Quad", {});
    health->onDamage.Add(view, &game::HealthBarBilboard::OnDamagRecieve);
}

void BuildHostage(Object& root) {
    Templates::Find(hostageLook)(root);
    root.SetTag(hostageTag);
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    // Kinematic, so that the place of safety that stands still hears him arrive.
    root.Add<Rigidbody>().SetKinematic(true);
    auto& agent = root.Add<NavAgent>();
    agent.radius = 0.4f;
    auto& runner = root.Add<game::ZTargetEnemeyAI>();
    runner.standWatch = true;
    runner.walkSpeed = runner.speedAmt = agent.speed = cast::walkSpeed;
    runner.runSpeed = cast::runSpeed * hostageRun;
    root.AddChild("Arrow").Add<game::RescueScreenIndicater>();
}

}  // namespace

void RegisterMissionPeople() { Templates::Add(hostage, BuildHostage); }

Template Marked(const Template& person, std::string name) {
    return [person, name](Object& root) {
        person(root);
        root.SetName(name);
        AddHealthBar(root);
        root.AddChild("Arrow", axis::up * barHeight).Add<game::EnemyScreenIndicater>();
    };
}

}  // namespace kestrun::content::missions

/// The city's people on foot: pedestrians who walk the pavements about the camera, run when hurt, and a few who
/// fight back.
#pragma once

#include <string>

#include "content/templates/police.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace kestrun::game {
class GameplayController;
class Health;
}  // namespace kestrun::game

namespace kestrun::content::templates {

inline constexpr int peopleLayer = 15;  ///< of everyone on foot but the hero
inline constexpr int fallenLayer = 18;  ///< the dead, whom every vehicle passes through
/// Everyone on foot, up or fallen, police men too: a view that follows the hero looks past them as past a passer-by,
/// rather than jump in to his head whenever one walks behind him.
inline constexpr LayerMask peopleLayers = LayerBit(peopleLayer) | LayerBit(fallenLayer) | LayerBit(policeLayer::men);
/// How high above the feet an armed person's eye stands, and the hero's chest it aims at, in m.
inline constexpr float shooterEyeHeight = 1.5f, heroChestHeight = 1.2f;

/// "<cast name>Walker" for every pedestrian of the cast, and "<cast name>Fighter" for the armed ones.
void RegisterPeople();
/// The gun model `model` held in the person's right hand, at its own size; its "Muzzle" is where shots leave.
Object& GunInHand(Object& person, const std::string& model);
/// The person cries, a man's or a woman's cry by its tag, when a hit hurts it and when its body goes away after it
/// died.
void AddCries(Object& person, game::Health& health);
/// A person that dies for good lies still once it has fallen, burning if the fire breath was up then.
void BurnWhenFired(Object& person);
/// The pavements' lanes and the spawner that keeps pedestrians on them near the camera, beside the traffic.
void AddCityPeople(game::GameplayController& hub, Object& root);

}  // namespace kestrun::content::templates

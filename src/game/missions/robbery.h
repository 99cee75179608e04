/// The robbery's script: two thugs run from the bank to their car, which drives off along its path while a camera
/// follows it; where it stops, a dialogue tells the player to go after it, and once the player comes close the
/// thugs get out and fight.
#pragma once

#include "engine/scene/component.h"

namespace kestrun {
class Animator;
}

namespace kestrun::game {

class EnableEnmies;

class Robbery final : public Component {
public:
    static constexpr float loadDelay = 2;  // s of game time that the loading screen covers the thugs' boarding

    Ref<Animator> Gunda_1, Gunda_2;
    Ref<Object> LoadingScreen, MsgScreen, SplineCarCamera, cutScene;
    /// The car, with the path follower that carries it.
    Ref<Object> SplineCar;
    Ref<Object> DilogScreen, DilogObj;
    /// Where each thug gets out: beside the car where it stops.
    Ref<Object> Gunda_1_pos, Gunda_2_pos;
    Ref<Object> Door;
    /// Off until the dialogue.
    Ref<EnableEnmies> enim;

    void StartSplineCar();
    /// After `w` s of game time.
    void EnableDilogScreen(float w);
    void StartEnemies();
    void GundasRun();

protected:
    void Started() override { GundasRun(); }
    /// A mission that goes takes its pending steps and its screens with it, and its car waits at the start again.
    void Disabled() override;

private:
    void Board();
    void ShowDilog();
};

/// Calls the thugs out of their car the first time the walking hero comes within `Dist`.
class EnableEnmies final : public Component {
public:
    float Dist = 20;  // m
    Ref<Robbery> robb;
    bool isActive = false;
    Ref<Object> loadingPanel;

protected:
    void Started() override { isActive = false; }

private:
    void Tick() override;
};

}  // namespace kestrun::game

/*
 * Plays the robbery as steps that outside calls and delayed calls set off. The thugs ride hidden
 * as children of the car, then are moved to their places beside it and shown. The dialogue step
 * switches on the proximity check, which polls the distance to the player and calls the thugs out
 * once. Disabling the script cancels the pending steps and resets the car and the check.
 */
#include "game/missions/robbery.h"

#include "engine/animation/animator.h"
#include "game/core/gameplay_controller.h"
#include "game/core/showing.h"
#include "kits/path/follower.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

constexpr int runState = 2;  ///< of the animator's "AnimState"

/// The character whose animator it is: the body's animator may sit below the object that carries its health.
Ref<Object> ThugOf(const Ref<Animator>& thug) {
    if (!thug) return nullptr;
    const Ref<walker::Health> health = thug->Self().GetInParents<walker::Health>();
    // Without a health component above it, the animator's own object stands for the character.
    return health ? Ref<Object>(health->Self()) : Ref<Object>(thug->Self());
}

Ref<path::PathFollower> FollowerOf(const Ref<Object>& car) {
    return car ? car->Get<path::PathFollower>() : Ref<path::PathFollower>();
}

}  // namespace

void Robbery::GundasRun() {
    for (const Ref<Animator>& thug : {Gunda_1, Gunda_2}) {
        if (thug) thug->SetInteger("AnimState", runState);
    }
}

void Robbery::StartSplineCar() {
    Show(LoadingScreen, true);
    CallAfter(loadDelay, &Robbery::Board);
}

void Robbery::Board() {
    for (const auto& [thug, seat] :
         {std::pair{ThugOf(Gunda_1), Gunda_1_pos}, std::pair{ThugOf(Gunda_2), Gunda_2_pos}}) {
        if (!thug) continue;
        thug->Hide();
        if (seat) thug->SetPose(seat->WorldPose());
        if (SplineCar) thug->SetParent(SplineCar);
    }
    Show(cutScene, false);
    Show(SplineCarCamera, true);
    Show(LoadingScreen, false);
    // The car starts only now, with both thugs already attached to it.
    if (const Ref<path::PathFollower> follower = FollowerOf(SplineCar)) follower->SetEnabled(true);
    if (Door) Door->SetLocalRotation({});
}

void Robbery::EnableDilogScreen(float w) { CallAfter(w, &Robbery::ShowDilog); }

void Robbery::ShowDilog() {
    // Until this step the check does not tick, so coming close earlier calls nobody out.
    if (enim) enim->SetEnabled(true);
    Show(MsgScreen, false);
    Show(DilogScreen, true);
    Show(DilogObj, true);
    Show(SplineCarCamera, false);
}

void Robbery::StartEnemies() {
    for (const auto& [thug, seat] :
         {std::pair{ThugOf(Gunda_1), Gunda_1_pos}, std::pair{ThugOf(Gunda_2), Gunda_2_pos}}) {
        if (!thug) continue;
        // Out at its place beside the car, wherever the ride took it.
        if (seat) thug->SetParent(seat, Object::Keep::LocalPose);
        // A zero local pose puts the thug exactly on the place he was just parented to.
        thug->SetLocalPose({});
        thug->Show();
    }
    if (const Ref<path::PathFollower> follower = FollowerOf(SplineCar)) follower->Pause();
}

void Robbery::Disabled() {
    CancelAllCalls();
    if (Self().IsSceneUnloading()) return;
    Show(LoadingScreen, false);
    Show(DilogScreen, false);
    if (const Ref<path::PathFollower> follower = FollowerOf(SplineCar)) {
        follower->SetEnabled(false);
        follower->Restart();
    }
    if (enim) {
        enim->SetEnabled(false);
        // Left set, this flag would stop the check from calling the thugs out in a later run.
        enim->isActive = false;
    }
}

void EnableEnmies::Tick() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (isActive || !hub || !hub->player) return;
    // With `Dist` at 20, a player at 19.9 m sets it off and one at exactly 20 m does not.
    if (Distance(Self().Position(), hub->player->Position()) >= Dist) return;
    isActive = true;
    Show(loadingPanel, true);
    if (robb) robb->StartEnemies();
}

}  // namespace kestrun::game

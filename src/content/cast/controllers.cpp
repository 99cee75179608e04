/*
 * Builds the state graphs that turn the game's named parameters into animation for the hero,
 * people, passengers, drivers and single clips. Small helpers make parameters, conditions,
 * transitions, states and layers, and the public functions assemble them into controllers. Each is
 * built once, on first use, and then handed out as the same const object, so nothing about one
 * character may be kept in it. States are found by name, and most take the name of their clip, so
 * a target written as a literal must match that clip's name. The game also addresses layers by
 * index, which makes their order part of the contract.
 */
#include "content/cast/controllers.h"

#include <unordered_map>

#include "content/cast/clips.h"
#include "kits/walker/character_locomotion.h"

namespace kestrun::content::cast {
namespace {

constexpr float quick = 0.1f;   // s of cross-fade into a sudden move
constexpr float blend = 0.25f;  // s of an ordinary cross-fade

using P = ParameterType;

// Every parameter keeps its starting value as a float, whatever its type; a flag that starts true
// is stored as 1.
AnimatorParameter Float(std::string name, float initial = 0) { return {std::move(name), P::Float, initial}; }
AnimatorParameter Int(std::string name) { return {std::move(name), P::Integer, 0}; }
AnimatorParameter Flag(std::string name, bool initial = false) { return {std::move(name), P::Bool, float(initial)}; }
AnimatorParameter Trigger(std::string name) { return {std::move(name), P::Trigger, 0}; }

// Serves bools and triggers alike: "Aiming" and "Shoot" are both tested this way.
Condition Is(std::string name) { return {std::move(name), Comparison::True}; }
Condition Not(std::string name) { return {std::move(name), Comparison::False}; }
Condition Equals(std::string name, float value) { return {std::move(name), Comparison::Equal, value}; }
Condition Above(std::string name, float value) { return {std::move(name), Comparison::Greater, value}; }
Condition Below(std::string name, float value) { return {std::move(name), Comparison::Less, value}; }
/// Holds whenever `equal` does not.
Condition Differs(Condition equal) {
    // The condition came in by value, so the caller's own stays an equality test; the hero's
    // `jumping` is used both ways. Only a condition made by `Equals` is truly reversed by this.
    equal.comparison = Comparison::NotEqual;
    return equal;
}

// The conditions of one transition must hold together. For an either-or, give the state two
// transitions to the same target, as the hero's "Aim" layer does.
AnimatorTransition To(std::string state, std::vector<Condition> conditions, float fade = blend) {
    return {.to = std::move(state), .conditions = std::move(conditions), .duration = fade};
}
/// Once the state has played to `at` of its length.
AnimatorTransition After(std::string state, float at, float fade = blend, std::vector<Condition> conditions = {}) {
    // `at` is a share of the clip, not seconds: 0.95 on a clip of 2 s starts the fade at 1.9 s.
    // Extra conditions narrow the exit further.
    return {.to = std::move(state), .conditions = std::move(conditions), .exitTime = at, .duration = fade};
}

// Takes the state's name from the clip, so `clip` must not be null, and renaming a clip breaks
// each transition that names it by a literal.
AnimatorState Play(const ClipRef& clip, std::vector<AnimatorTransition> transitions = {}) {
    return {.name = clip->name, .clip = clip, .transitions = std::move(transitions)};
}
// Has no clip, so the layers below show through. The name is fixed, and the overlays return to it
// by that name.
AnimatorState Empty(std::vector<AnimatorTransition> transitions = {}) {
    return {.name = "Empty", .transitions = std::move(transitions)};
}
AnimatorState Steered(std::string name, std::string parameter, ClipRef left, ClipRef middle, ClipRef right,
                      std::vector<AnimatorTransition> transitions = {}) {
    // The parameter is expected in -1..1: -1 is fully left, 0 the middle pose, 1 fully right, and
    // 0.5 lies between the middle and the right.
    return {.name = std::move(name),
            .blendParameter = std::move(parameter),
            .blend = {{-1, std::move(left)}, {0, std::move(middle)}, {1, std::move(right)}},
            .transitions = std::move(transitions)};
}

/// Standing, walking, running and sprinting, blended by "Speed" at each cycle's own speed.
AnimatorState Locomotion(std::vector<AnimatorTransition> transitions, bool paced) {
    const Clips& c = AllClips();
    // The blend points are speeds in m/s, so "Speed" has to be given in the same unit. Without
    // `paced` the speed parameter stays empty, which people need because their controller declares
    // no "StridePace".
    return {.name = "Locomotion",
            .blendParameter = "Speed",
            .blend = {{0, c.idle}, {walkSpeed, c.walk}, {runSpeed, c.run}, {sprintSpeed, c.sprint}},
            .speedParameter = paced ? "StridePace" : "",
            .transitions = std::move(transitions)};
}

/// A layer that plays nothing until `conditions` play `clip`, and returns once they no longer hold or it has ended.
AnimatorLayer Overlay(std::string name, const ClipRef& clip, Condition start, float weight, bool upper,
                      std::optional<Condition> stop = {}) {
    AnimatorState shown = Play(clip);
    // With a `stop`, the overlay can be cut short at any moment; without one, it can only leave by
    // reaching its end.
    if (stop) shown.transitions.push_back(To("Empty", {*stop}));
    // A looping clip has no end to wait for, so it gets no timed exit and depends on `stop` to
    // return.
    if (!clip->looping) shown.transitions.push_back(After("Empty", 0.95f));
    // An empty mask leaves the layer unrestricted, over the whole body. The overlay starts with
    // the quick fade, but both ways back use the ordinary one.
    return {.name = std::move(name),
            .weight = weight,
            .mask = upper ? upperBody : std::vector<std::string>{},
            .states = {Empty({To(clip->name, {std::move(start)}, quick)}), std::move(shown)}};
}

/// A whole-body layer of one pose, off until the game fades it in.
AnimatorLayer Pose(std::string name, AnimatorState state) {
    // The only state is there from the start, so the game needs to move nothing but the layer's
    // weight to show it.
    return {.name = std::move(name), .weight = 0, .states = {std::move(state)}};
}

// "Damage" both picks the pose and holds it: 1 plays the first, 2 the side one, and 0 lets go. As
// the poses are entered from any state, a change from 1 to 2 goes straight across without passing
// through "Empty". Another value, such as 3, matches no transition and leaves the current pose
// standing.
AnimatorLayer Hurt() {
    const Clips& c = AllClips();
    return {.name = "Hurt",
            .mask = upperBody,
            .states = {Empty(), Play(c.hurt, {To("Empty", {Equals("Damage", 0)})}),
                       Play(c.hurtSide, {To("Empty", {Equals("Damage", 0)})})},
            .fromAnyState = {To(c.hurt->name, {Equals("Damage", 1)}, quick),
                             To(c.hurtSide->name, {Equals("Damage", 2)}, quick)}};
}

}  // namespace

std::shared_ptr<const AnimatorController> HeroOnFootController() {
    static const auto controller = [] {
        const Clips& c = AllClips();
        auto made = std::make_shared<AnimatorController>();
        // The two paces start at 1, so that strides and swimming run at the clips' own rate until
        // the game sets them. The grounded flag starts true, as the hero begins in "Locomotion"
        // and not in the air.
        made->parameters = {Float("Speed"),
                            Float("StridePace", 1),
                            Float("SwimSpeed", 1),
                            Float("InputHorizontal"),
                            Float("InputVertical"),
                            Float("InputMagnitude"),
                            Float("GroundDistance"),
                            Flag(std::string(walker::parameter::grounded), true),
                            Flag("IsSprinting"),
                            Flag("IsCrouching"),
                            Flag("IsSliding"),
                            Flag("Aiming"),
                            Flag("laser"),
                            Flag("Die"),
                            Trigger("Shoot"),
                            Trigger("Throw"),
                            Trigger("Attack"),
                            Trigger("CarEnter"),
                            Trigger("CarExit"),
                            Int("Damage"),
                            Int("roll"),
                            Int("IdleRandom"),
                            Int(std::string(walker::parameter::abilityIndex)),
                            Int(std::string(walker::parameter::itemId))};
        // The walker's locomotion says which of its abilities leads.
        const Condition swims = Equals(std::string(walker::parameter::abilityIndex), walker::abilityIndex::swim);
        // These transitions are made once and copied into several states below, so a change to a
        // fade or condition here reaches each of them.
        const auto swim = To("Swim", {swims});
        const auto die = To(c.deathBack->name, {Is("Die")}, quick);
        const std::string ability(walker::parameter::abilityIndex);
        const std::string gunHeld(walker::parameter::itemId);
        const Condition jumping = Equals(ability, walker::abilityIndex::jump);
        const auto jump = To("Jump", {jumping}, quick);
        const auto fall = To("Fall", {Equals(ability, walker::abilityIndex::fall)}, 0.3f);
        // The take-off's first steps are still on the ground.
        const auto land = To("Land", {Is(std::string(walker::parameter::grounded)), Differs(jumping)}, quick);
        // Swimming ends as soon as another ability leads, whichever it is, and goes back through
        // "Locomotion"; from there a jump or a fall can follow.
        AnimatorState swimming = Play(c.swim, {To("Locomotion", {Differs(swims)}, 0.4f)});
        swimming.speedParameter = "SwimSpeed";
        // A jump runs from "Locomotion" to "Jump", then to "Land" once grounded, or to "Fall" if
        // 0.9 of the clip passes first. "Land" gives way to "Locomotion" at half its length, or at
        // once to a new jump. Death is entered from any state and left only when "Die" is cleared.
        AnimatorLayer base{
            .name = "Base",
            .states = {Locomotion({jump, fall, swim}, true), Play(c.jump, {land, After("Fall", 0.9f), swim}),
                       Play(c.fall, {land, swim}), Play(c.land, {After("Locomotion", 0.5f, 0.2f), jump}), swimming,
                       Play(c.deathBack, {To("Locomotion", {Not("Die")})})},
            .fromAnyState = {die}};
        // Either reason raises the arms, but both must be gone to lower them: with an item id of
        // 2, dropping "Aiming" keeps the hero in "Aim". A shot can start only from "Aim" or from
        // "Shoot" itself, where the trigger restarts the clip so that rapid fire need not wait for
        // its end.
        AnimatorLayer aim{.name = "Aim",
                          .mask = upperBody,
                          // A gun drawn is held at its mount by the hands, aimed or not.
                          .states = {Empty({To("Aim", {Is("Aiming")}, 0.15f), To("Aim", {Above(gunHeld, 0)}, 0.25f)}),
                                     Play(c.aim, {To("Empty", {Not("Aiming"), Equals(gunHeld, 0)}, 0.2f),
                                                  To("Shoot", {Is("Shoot")}, 0.03f)}),
                                     Play(c.shoot, {After("Aim", 0.9f, 0.05f), To("Shoot", {Is("Shoot")}, 0.02f)})}};
        // Throw and punch both start from "Empty" and have no link between them, so one plays
        // nearly to its end before the other can begin.
        AnimatorLayer actions{
            .name = "Actions",
            .mask = upperBody,
            .states = {Empty({To("Throw", {Is("Throw")}, quick), To("Punch", {Is("Attack")}, quick)}),
                       Play(c.throwing, {After("Empty", 0.92f)}), Play(c.punch, {After("Empty", 0.9f)})}};
        // Starts in "CarExit" and swaps between the two states on their triggers. Neither has a
        // timed exit, so the layer stays where it is until the next trigger, and the game's weight
        // decides whether it is seen.
        AnimatorLayer vehicle{.name = "Vehicle",
                              .weight = 0,
                              .states = {Play(c.carEnter, {To("CarExit", {Is("CarExit")}, quick)}),
                                         Play(c.carExit, {To("CarEnter", {Is("CarEnter")}, quick)})},
                              .initialState = "CarExit"};
        // These moves get no transitions in or out: the game plays them by name, and the
        // "CarEnter" and "CarExit" triggers do not lead out of them.
        for (const ClipRef& move : c.vehicleMoves) vehicle.states.push_back(Play(move));
        // "IdleRandom" selects the pose from any state: 0, 1 or 2. Other values keep the pose
        // already shown.
        AnimatorLayer hover{.name = "Hover",
                            .weight = 0,
                            .states = {Play(c.hoverHandsOnWaist), Play(c.hoverCrossArms), Play(c.hoverWithWeapon)},
                            .fromAnyState = {To(c.hoverHandsOnWaist->name, {Equals("IdleRandom", 0)}),
                                             To(c.hoverCrossArms->name, {Equals("IdleRandom", 1)}),
                                             To(c.hoverWithWeapon->name, {Equals("IdleRandom", 2)})}};
        // Covers the whole body and has no stop condition, so setting "roll" back to 0 midway does
        // not cut the roll short.
        AnimatorLayer roll = Overlay("Roll", c.roll, Above("roll", 0), 0, false);
        roll.weight = 0;
        // The position in this list is the index by which the game fades a layer, from 0 "Base" to
        // 14 "Roll". A layer inserted in the middle shifts all those after it; add new ones at the
        // end.
        made->layers = {std::move(base),
                        std::move(aim),
                        std::move(actions),
                        Hurt(),
                        Pose("Seated", Steered("Seated", "InputHorizontal", c.steerLeft, c.seated, c.steerRight)),
                        Pose("Riding", Steered("Riding", "InputHorizontal", c.rideLeft, c.riding, c.rideRight)),
                        std::move(vehicle),
                        std::move(hover),
                        Pose("Fly", Play(c.fly)),
                        Pose("Fireball", Play(c.fireball)),
                        Pose("Blast", Play(c.blast)),
                        Pose("FireBreath", Play(c.fireBreath)),
                        Pose("HardLanding", Play(c.hardLanding)),
                        Overlay("Laser", c.beam, Is("laser"), 0, true, Not("laser")),
                        std::move(roll)};
        // The conversion to a pointer to const is what the static keeps, so callers sharing the
        // controller cannot change it.
        return std::shared_ptr<const AnimatorController>(made);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PersonController() {
    static const auto controller = [] {
        const Clips& c = AllClips();
        auto made = std::make_shared<AnimatorController>();
        made->parameters = {Int("AnimState"),
                            Float("WalkAnimSpeed", 1),
                            Float("RunAnimSpeed", 1),
                            Float("ShootAnimSpeed", 1),
                            Float("Speed"),
                            Float("AngularSpeed"),
                            Float("Direction"),
                            Float("right"),
                            Flag("Walk"),
                            Flag("run"),
                            Flag("Shoot"),
                            Flag("Die"),
                            Trigger("Attack"),
                            Trigger("ExitFromCar"),
                            Trigger("Exit"),
                            Trigger("Driver"),
                            Trigger("GetOnBike"),
                            Int("Damage")};
        // Each way of asking for a gait leads to the same state; the state ends when none asks for it any more.
        const auto gait = [](const ClipRef& clip, std::string name, float state, std::string flag, std::string pace) {
            // Both ways of asking must have ceased: with "AnimState" back at 0 but the bool "Walk"
            // still set, the person keeps walking. The flag is copied here because it is moved
            // away further down.
            AnimatorState made = Play(clip, {To("Locomotion", {Equals("AnimState", 0), Not(flag)})});
            // The state is named for the gait, not the clip; "Shoot" plays the aiming clip, and
            // the transitions would not find it under the clip's own name.
            made.name = name;
            made.speedParameter = std::move(pace);
            // Two transitions rather than two conditions, so either is enough: for the walk,
            // "AnimState" equal to 1 or the bool "Walk".
            std::vector asks{To(name, {Equals("AnimState", state)}), To(name, {Is(std::move(flag))})};
            return std::pair{std::move(made), std::move(asks)};
        };
        auto [walk, toWalk] = gait(c.walk, "Walk", 1, "Walk", "WalkAnimSpeed");
        auto [run, toRun] = gait(c.run, "Run", 2, "run", "RunAnimSpeed");
        auto [shoot, toShoot] = gait(c.aim, "Shoot", 3, "Shoot", "ShootAnimSpeed");
        std::vector<AnimatorTransition> fromAny;
        // Entered from any state, so a change of "AnimState" from 1 to 2 goes straight from
        // walking to running without a stop in "Locomotion".
        for (auto* list : {&toWalk, &toRun, &toShoot}) fromAny.insert(fromAny.end(), list->begin(), list->end());
        // With no fade the person is seated at once, instead of sliding from a standing pose into
        // the seat. Getting on a bike works the same way.
        fromAny.push_back(To("Seated", {Is("Driver")}, 0));
        fromAny.push_back(To("Riding", {Is("GetOnBike")}, 0));
        // "Exit" depends on where the person is: from "Seated" it plays "CarExit" and then, at
        // 0.95, "Locomotion"; from "Riding" it blends straight into "Locomotion". In the other
        // states it leads nowhere.
        AnimatorLayer base{.name = "Base",
                           .states = {Locomotion({}, false), std::move(walk), std::move(run), std::move(shoot),
                                      Play(c.seated, {To("CarExit", {Is("Exit")}, quick)}),
                                      Play(c.carExit, {After("Locomotion", 0.95f)}),
                                      Steered("Riding", "right", c.rideLeft, c.riding, c.rideRight,
                                              {To("Locomotion", {Is("Exit")}, 0.3f)})},
                           .fromAnyState = std::move(fromAny)};
        // Death has a layer of its own, above the gaits, and starts at weight 0, so setting "Die"
        // moves its state but the game must also raise the weight. Clearing "Die" cuts back to
        // "Empty" without a fade.
        AnimatorLayer death{.name = "Death",
                            .weight = 0,
                            .states = {Empty({To(c.deathBack->name, {Is("Die")}, quick)}),
                                       Play(c.deathBack, {To("Empty", {Not("Die")}, 0)})}};
        // Plays the same clip as the base layer's "CarExit" but answers to "ExitFromCar", not
        // "Exit", so the two can be started separately.
        AnimatorLayer exit{.name = "CarExit",
                           .weight = 0,
                           .states = {Empty({To("CarExit", {Is("ExitFromCar")}, 0)}), Play(c.carExit)}};
        // A thug's stance: arms folded over the chest, above whatever the legs do.
        AnimatorLayer thug = Pose("Thug", Play(c.hoverCrossArms));
        // `Pose` makes a whole-body layer; without this mask the folded arms would come with a
        // stance that also stops the legs.
        thug.mask = upperBody;
        // The order is again the index the game uses, and it is not the hero's: "Hurt" is 4 here
        // but 3 for the hero on foot, and "Seated" is 3 rather than 4.
        made->layers = {std::move(base),
                        std::move(death),
                        std::move(exit),
                        Pose("Seated", Play(c.seated)),
                        Hurt(),
                        std::move(thug),
                        Overlay("Actions", c.punch, Is("Attack"), 1, true)};
        return std::shared_ptr<const AnimatorController>(made);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> SeatedPersonController() {
    static const auto controller = [] {
        // Copies the person's controller before changing it, as the original is shared by everyone
        // who starts on foot. Layers, parameters and indices stay the same.
        auto made = std::make_shared<AnimatorController>(*PersonController());
        // Relies on the base layer being first and having a state called "Seated".
        made->layers.front().initialState = "Seated";
        return std::shared_ptr<const AnimatorController>(made);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PassengerController() {
    static const auto controller = [] {
        const Clips& c = AllClips();
        auto made = std::make_shared<AnimatorController>();
        made->parameters = {Trigger("Walk"), Trigger("CarEnter"), Trigger("CarExit")};
        // Boarding runs "CarEnter" and then "Seated", leaving runs "CarExit" and then "Idle", each
        // passing on at 0.95 of its clip. "Walk" has no timed exit, so the passenger walks on
        // until a car trigger arrives.
        made->layers = {{.name = "Base",
                         .states = {Play(c.idle), Play(c.walk), Play(c.carEnter, {After("Seated", 0.95f)}),
                                    Play(c.seated), Play(c.carExit, {After("Idle", 0.95f)})},
                         .fromAnyState = {To("Walk", {Is("Walk")}), To("CarEnter", {Is("CarEnter")}, quick),
                                          To("CarExit", {Is("CarExit")}, quick)}}};
        return std::shared_ptr<const AnimatorController>(made);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> HeroFlyingController() {
    static const auto controller = [] {
        const Clips& c = AllClips();
        auto made = std::make_shared<AnimatorController>();
        made->parameters = {Int("FlyingState"), Int("IdleRandom"), Float("InputMagnitude"), Flag("IsSprinting"),
                            Flag("Fly")};
        // Together with the `Below` tests at the same 0.1, this leaves no overlap: at exactly 0.1
        // neither holds, and the hero stays in the state he is in.
        const auto moving = Above("InputMagnitude", 0.1f);
        const auto landing = To(c.hardLanding->name, {Equals("FlyingState", 2)}, quick);
        std::vector<AnimatorTransition> settle;
        const ClipRef idles[] = {c.hoverHandsOnWaist, c.hoverCrossArms, c.hoverWithWeapon};
        // The index is the value of "IdleRandom" that chooses the pose, so the order of `idles`
        // must stay 0 hands on waist, 1 arms crossed, 2 with a weapon.
        for (int i = 0; i < 3; ++i)
            settle.push_back(To(idles[i]->name, {Below("InputMagnitude", 0.1f), Equals("IdleRandom", float(i))}, 0.4f));
        std::vector<AnimatorState> states;
        // A flight starts in "Free Flying" and settles into a hover while there is no way to go.
        const std::string freeFlying = "Free Flying";
        // A hover leads only back to free flight, not to another hover, so a new "IdleRandom"
        // takes effect the next time the hero settles.
        for (const ClipRef& idle : idles) states.push_back(Play(idle, {To(freeFlying, {moving}, 0.3f)}));
        AnimatorState fly = Play(c.fly, settle);
        // Replaces the clip's name, since the hovers and the fast flight lead to this state as
        // "Free Flying".
        fly.name = freeFlying;
        fly.transitions.push_back(To("FlyFast", {Is("IsSprinting")}, 0.3f));
        // Fast flight watches only "IsSprinting". A hero who stops while sprinting stays in it
        // until the bool drops, then passes through "Free Flying" before he hovers.
        AnimatorState fast = Play(c.flyFast, {To(freeFlying, {Not("IsSprinting")}, 0.4f)});
        states.push_back(std::move(fly));
        states.push_back(std::move(fast));
        // "FlyingState" 2 brings the hero here from any state, and the pose holds until it falls
        // to 1 or 0. He then rises into the hands-on-waist hover, whatever "IdleRandom" says.
        states.push_back(Play(c.hardLanding, {To(c.hoverHandsOnWaist->name, {Below("FlyingState", 2)}, 0.4f)}));
        made->layers = {{.name = "Base", .states = std::move(states), .fromAnyState = {landing}}};
        return std::shared_ptr<const AnimatorController>(made);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> DriverController(Seat seat) {
    const auto make = [](Seat at) {
        const Clips& c = AllClips();
        auto made = std::make_shared<AnimatorController>();
        made->parameters = {Float("InputHorizontal"), Float("right"), Trigger("CarEnter"), Trigger("CarExit"),
                            Trigger("GetOnBike")};
        // All seats share one graph and differ only in the state they start in. The car is steered
        // by "InputHorizontal" and the bike by "right", so setting one does not move the other.
        // "CarExit" has no way on by itself; it lasts until "CarEnter" or "GetOnBike".
        AnimatorLayer base{
            .name = "Base",
            .states = {Steered("Seated", "InputHorizontal", c.steerLeft, c.seated, c.steerRight,
                               {To("CarExit", {Is("CarExit")}, quick)}),
                       Play(c.carEnter, {After("Seated", 0.95f)}), Play(c.carExit),
                       Steered("Riding", "right", c.rideLeft, c.riding, c.rideRight), Play(c.jetRide)},
            .initialState = at == Seat::Car    ? "Seated"
                            : at == Seat::Bike ? "Riding"
                                               : c.jetRide->name,
            .fromAnyState = {To("CarEnter", {Is("CarEnter")}, quick), To("Riding", {Is("GetOnBike")}, 0)}};
        made->layers = {std::move(base)};
        return std::shared_ptr<const AnimatorController>(made);
    };
    // Listed in the order of `Seat`, whose value is the index: Car 0, Bike 1, Jetpack 2. A new
    // seat needs its entry here at the same position. The first call for any seat builds all
    // three.
    static const std::shared_ptr<const AnimatorController> controllers[] = {make(Seat::Car), make(Seat::Bike),
                                                                            make(Seat::Jetpack)};
    return controllers[int(seat)];
}

std::shared_ptr<const AnimatorController> SingleClipController(const ClipRef& clip) {
    // Keyed by the clip object, not its name, so two clips of the same name get a controller each.
    // Entries are not removed, and a controller once made stays for the rest of the run.
    static std::unordered_map<const AnimationClip*, std::shared_ptr<const AnimatorController>> made;
    // The lookup adds an empty pointer for a clip not seen before, which the test below then
    // fills; later calls find it filled and return the same controller.
    auto& controller = made[clip.get()];
    if (!controller) {
        controller = std::make_shared<const AnimatorController>(
            AnimatorController{.layers = {{.name = "Base", .states = {Play(clip)}}}});
    }
    return controller;
}

}  // namespace kestrun::content::cast

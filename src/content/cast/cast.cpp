/*
 * Registers the heroes and the city's people as templates by name. `Bodies` lists a hero's
 * variants, `KindOf` maps a role to its name, tag and controller, and `Named` numbers the people
 * within their kind. `RegisterCast` joins these into closures that call `BuildPerson` when run.
 * `HeroBodies` and `CastNames` read the same tables, so their names match those registered.
 */
#include "content/cast/cast.h"

#include <fmt/format.h>

#include "content/cast/clips.h"
#include "content/cast/controllers.h"
#include "content/cast/looks.h"
#include "engine/scene/template.h"

namespace kestrun::content::cast {
namespace {

struct Body {
    std::string suffix;
    std::shared_ptr<const AnimatorController> (*controller)();
};

// These wrappers fix the argument, because `Body` holds a plain function pointer that takes none.
std::shared_ptr<const AnimatorController> Blast() { return SingleClipController(AllClips().blast); }
std::shared_ptr<const AnimatorController> Fireball() { return SingleClipController(AllClips().fireball); }
std::shared_ptr<const AnimatorController> FireBreath() { return SingleClipController(AllClips().fireBreath); }
std::shared_ptr<const AnimatorController> Car() { return DriverController(Seat::Car); }
std::shared_ptr<const AnimatorController> Bike() { return DriverController(Seat::Bike); }
std::shared_ptr<const AnimatorController> Jet() { return DriverController(Seat::Jetpack); }

// The empty suffix is the body on foot, whose template name is the look's name alone.
const std::vector<Body>& Bodies() {
    static const std::vector<Body> bodies{
        {"", HeroOnFootController}, {"CarDriver", Car},         {"Flying", HeroFlyingController},
        {"Superpower_1", Blast},    {"Superpower_2", Fireball}, {"Superpower_3", FireBreath},
        {"JetDriver", Jet},         {"Driver1", Bike},          {"Driver2", Bike},
    };
    return bodies;
}

struct Kind {
    std::string_view name;
    std::string_view tag;
    std::shared_ptr<const AnimatorController> (*controller)();
};

// The hero leaves the switch by `break` and takes the return at the end, as would a value outside
// the enum.
Kind KindOf(Role role) {
    switch (role) {
        case Role::Man: return {"Pedestrian_Man", "Pedestrain", PersonController};
        case Role::Woman: return {"Pedestrian_Woman", "FemalePedestrain", PersonController};
        case Role::Police: return {"Police", "Police", PersonController};
        case Role::Gang: return {"Gang", "Enemy", PersonController};
        case Role::Villain: return {"Villain", "Enemy", PersonController};
        case Role::Driver: return {"TrafficDriver", "TDriverMale", PersonController};
        case Role::Rider: return {"BikeRider", "TDriverMale", PersonController};
        case Role::Passenger: return {"Passenger", "Pedestrain", PassengerController};
        case Role::Hero: break;
    }
    return {"Kestrun", "Player", HeroOnFootController};
}

/// Each person with its name, counted from 1 within its kind, and the villain alone.
std::vector<std::pair<std::string, const Person*>> Named() {
    // Numbers follow the order of `People`: a man, a woman and a man become Pedestrian_Man_1,
    // Pedestrian_Woman_1 and Pedestrian_Man_2. Inserting someone renumbers those of that kind who
    // come after. The pointers need the storage behind `People` to live as long as the templates
    // do.
    std::vector<std::pair<std::string, const Person*>> named;
    std::unordered_map<std::string_view, int> counts;
    for (const Person& person : People()) {
        const std::string_view kind = KindOf(person.role).name;
        const int number = ++counts[kind];
        // The villain's name carries no number, so a second villain would repeat it.
        named.emplace_back(person.role == Role::Villain ? std::string(kind) : fmt::format("{}_{}", kind, number),
                           &person);
    }
    return named;
}

}  // namespace

const Look& HeroLook(int hero) { return Heroes().at(hero); }

const std::vector<std::string>& HeroBodies() {
    static const std::vector<std::string> suffixes = [] {
        std::vector<std::string> made;
        for (const Body& body : Bodies()) made.push_back(body.suffix);
        return made;
    }();
    return suffixes;
}

const std::vector<std::string>& CastNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (const auto& [name, person] : Named()) made.push_back(name);
        return made;
    }();
    return names;
}

void RegisterCast() {
    for (int hero = 0; hero < heroCount; ++hero) {
        for (const Body& body : Bodies()) {
            // Captures the index and the function pointer by value, as the loop's variables are
            // gone when the closure runs.
            Templates::Add(HeroLook(hero).name + body.suffix, [hero, controller = body.controller](Object& root) {
                root.SetTag("Player");
                BuildPerson(root, HeroLook(hero), controller());
            });
        }
    }
    for (const auto& [name, person] : Named()) {
        Templates::Add(name, [name, person](Object& root) {
            const Kind kind = KindOf(person->role);
            root.SetTag(kind.tag);
            // Works on a copy so that the name can become the template's own. Skins are cached by
            // look name, so this gives each of these people a separate skin, whereas a hero's nine
            // bodies keep one name and share theirs.
            Look look = person->look;
            look.name = name;
            BuildPerson(root, look, kind.controller());
        });
    }
}

}  // namespace kestrun::content::cast

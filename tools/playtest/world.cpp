/*
 * Finds objects and widgets by the names a script uses, and turns the game's state into numbers
 * and text. Lookups gather all the matches first and then choose one, by distance from the hero
 * for objects and by whether a tap would reach it for widgets. `Probe` turns a name into a figure,
 * while the mode, being a word, comes straight from `HeroMode` when `Printed` or `Show` writes it.
 * The one piece of state kept here is the count that `MarkObjects` stores and `grown` is measured
 * against.
 */
#include "playtest/world.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/interface.h"
#include "game/police/wanted_level.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/health.h"
#include "kits/walker/ragdoll.h"
#include "playtest/hero.h"
#include "playtest/memory.h"
#include "playtest/script.h"

namespace playtest {

using namespace kestrun;

namespace {

constexpr std::string_view tagPrefix = "tag:";
constexpr std::string_view countPrefix = "count:";
constexpr std::string_view farthestPrefix = "farthest:";
constexpr std::string_view soundPrefix = "sound:";
/// The objects of the loaded scenes at the latest `measure`, which outlives a restart as the figures do.
int markedObjects = 0;

// The bare prefix is refused, since it names no tag or sound: "count:" is no probe, "count:Car" is
// one.
bool IsTagProbe(const std::string& name, std::string_view prefix) {
    return name.starts_with(prefix) && name.size() > prefix.size();
}

/// m from the hero to the farthest active object with the tag; 0 when there is none.
double Farthest(std::string_view tag) {
    const Ref<Object> hero = HeroBody();
    double farthest = 0;
    for (const Ref<Object>& object : Scenes::FindAllWithTag(tag)) {
        // Without a hero there is nothing to measure from, and the result stays 0 just as it does
        // when no object has the tag.
        if (hero) farthest = std::max(farthest, double(Distance(object->Position(), hero->Position())));
    }
    return farthest;
}

// Drops trailing zeros and keeps six significant digits: 1.0 reads "1", 0.25 reads "0.25" and
// 1234567 reads "1.23457e+06".
std::string Number(double value) { return fmt::format("{:g}", value); }

/// The wanted stars shown on the HUD.
double Stars() {
    const Ref<game::PoliceWantedLevelController> wanted = Scenes::FindComponent<game::PoliceWantedLevelController>();
    if (!wanted) return 0;
    return double(std::ranges::count_if(wanted->PoliceStars,
                                        [](const Ref<Object>& star) { return star && star->IsActiveInScene(); }));
}

/// Of several, the one nearest the hero.
Ref<Object> Nearest(const std::vector<Ref<Object>>& found) {
    const Ref<Object> hero = HeroBody();
    // Nothing found gives a null reference, which callers must check for; with no hero to measure
    // from, the first match stands in for the nearest.
    if (found.empty() || !hero) return found.empty() ? Ref<Object>() : found.front();
    const auto nearer = [&](const Ref<Object>& a, const Ref<Object>& b) {
        return Distance(a->Position(), hero->Position()) < Distance(b->Position(), hero->Position());
    };
    return *std::min_element(found.begin(), found.end(), nearer);
}

/// Anything but a person whose health is gone or who lies ragdolled.
bool IsLiving(const Object& object) {
    // An object without health passes this test, so props and other lifeless things count as
    // living.
    if (const Ref<walker::Health> health = object.Get<walker::Health>(); health && !health->IsAlive()) return false;
    const Ref<walker::CharacterLocomotion> body = object.Get<walker::CharacterLocomotion>();
    // The ragdoll is reached through the locomotion that owns it as an ability, so an object
    // without locomotion can't be ruled out here.
    const Ref<walker::Ragdoll> ragdoll = body ? body->GetAbility<walker::Ragdoll>() : Ref<walker::Ragdoll>();
    return !ragdoll || !ragdoll->IsActive();
}

}  // namespace

std::vector<Ref<Object>> FindAll(const std::string& name) {
    // "tag:Car" looks up the tag Car; anything else must equal the object's whole name, case
    // included.
    return name.starts_with(tagPrefix) ? Scenes::FindAllWithTag(name.substr(tagPrefix.size()))
                                       : Scenes::FindAll([&](const Object& object) { return object.Name() == name; });
}

Ref<Object> FindObject(const std::string& name) { return Nearest(FindAll(name)); }

Ref<Object> FindLiving(const std::string& name) {
    std::vector<Ref<Object>> found = FindAll(name);
    std::vector<Ref<Object>> living;
    std::ranges::copy_if(found, std::back_inserter(living),
                         [](const Ref<Object>& object) { return IsLiving(*object); });
    // When no match is living the choice falls back to all of them, so the result is null only if
    // the name matches nothing.
    return Nearest(living.empty() ? found : living);
}

Ref<ui::PointerTarget> FindWidget(const std::string& name) {
    // Objects that share the name but take no pointer, such as a label, are left out here, so the
    // `Get` calls below find their target.
    const auto found =
        Scenes::FindAll([&](const Object& object) { return object.Name() == name && object.Get<ui::PointerTarget>(); });
    if (found.empty()) return {};
    for (const Ref<Object>& object : found) {
        // An empty reason means that a tap would reach the widget, so a covered namesake earlier
        // in the list doesn't win over a reachable one.
        if (ui::Interface::Get().WhyNotTappable(*object).empty()) return object->Get<ui::PointerTarget>();
    }
    return found.front()->Get<ui::PointerTarget>();
}

ui::PointerTarget& NeedTappable(const std::string& name) {
    const Ref<ui::PointerTarget> widget = FindWidget(name);
    if (!widget) throw Failure("there is no shown widget " + name);
    // `FindWidget` may have fallen back to a widget that can't be tapped, so the reason is asked
    // for again and goes into the failure.
    const std::string why = ui::Interface::Get().WhyNotTappable(widget->Self());
    if (!why.empty()) throw Failure(name + " " + why);
    return *widget;
}

std::vector<const ui::Text*> VisibleTexts() {
    std::vector<const ui::Text*> texts;
    for (const ui::Graphic* graphic : ui::Interface::Get().Graphics()) {
        const auto* text = dynamic_cast<const ui::Text*>(graphic);
        // The pointers are borrowed from the interface's own graphics, so use them at once and
        // don't keep them across frames.
        if (text && !text->IsClear() && !text->text.empty()) texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> TappableNames() {
    std::vector<std::string> names;
    for (const Ref<ui::PointerTarget>& target : ui::Interface::Get().TappableTargets()) {
        names.push_back(target->Self().Name());
    }
    return names;
}

// Until this is first called the mark is 0, and `grown` equals the full object count.
void MarkObjects() { markedObjects = Scenes::ObjectCount(); }

// Keep this list in step with `Probe`: a name handled there but not listed here isn't recognised
// as a probe. The mode is listed too, because `Printed` answers it.
bool IsProbe(const std::string& name) {
    return name == "timescale" || name == "volume" || name == "mode" || name == "stars" || name == "objects" ||
           name == "grown" || name == "heap" || name == "resident" || IsHeroProbe(name) ||
           IsTagProbe(name, countPrefix) || IsTagProbe(name, farthestPrefix) || IsTagProbe(name, soundPrefix);
}

std::optional<double> Probe(const std::string& name) {
    if (name == "timescale") return Time::Scale();
    // What the player hears of the game: nothing while the listener is paused.
    if (name == "volume") return AudioListener::IsPaused() ? 0 : AudioListener::Volume();
    if (name == "stars") return Stars();
    if (name == "objects") return Scenes::ObjectCount();
    // Goes below zero when objects have gone since the mark: 120 marked and 115 now gives -5.
    if (name == "grown") return Scenes::ObjectCount() - markedObjects;
    if (name == "heap") return HeapMegabytes();
    if (name == "resident") return ResidentMegabytes();
    if (name.starts_with(countPrefix)) return double(Scenes::FindAllWithTag(name.substr(countPrefix.size())).size());
    if (name.starts_with(farthestPrefix)) return Farthest(name.substr(farthestPrefix.size()));
    // The voices that play the sound of that name: what the player hears, or would hear with the sound up.
    if (name.starts_with(soundPrefix)) {
        const Audio* audio = Engine::Find<Audio>();
        return audio ? audio->Voices(name.substr(soundPrefix.size())) : 0;
    }
    // Whatever matched nothing above is left to the hero's probes, which also decide whether a
    // name is unknown.
    return HeroProbe(name);
}

std::string SavedValue(const std::string& key) {
    if (!Prefs::Has(key)) return "0";
    // The type of a saved value is found by trial: each read passes a fallback that a real value
    // is unlikely to equal, and getting it back means trying the next type. The order is int,
    // float, then string.
    constexpr int unlikely = std::numeric_limits<int>::min();
    if (const int whole = Prefs::Int(key, unlikely); whole != unlikely) return std::to_string(whole);
    // NaN equals nothing, itself included, so the fallback has to be recognised with `isnan` and
    // not by comparing.
    if (const float number = Prefs::Float(key, std::numeric_limits<float>::quiet_NaN()); !std::isnan(number)) {
        return Number(number);
    }
    return Prefs::String(key);
}

std::string Printed(const std::vector<std::string>& probes) {
    std::vector<std::string> printed;
    for (const std::string& probe : probes) {
        // The mode is a word, where every other probe is a number.
        if (probe == "mode") {
            const std::string mode = HeroMode();
            printed.push_back(probe + " " + (mode.empty() ? "none" : mode));
            continue;
        }
        const std::optional<double> value = Probe(probe);
        // A probe without a value still takes its place in the list, so the output keeps the order
        // asked for, as in "stars 2, speed none".
        printed.push_back(probe + " " + (value ? Number(*value) : "none"));
    }
    return fmt::format("{}", fmt::join(printed, ", "));
}

std::string Show() {
    std::string shown = "scenes: " + fmt::format("{}", fmt::join(Scenes::LoadedNames(), ", "));
    // These two probes have branches of their own in `Probe` that give a value in every case, so
    // they are dereferenced unchecked.
    shown += fmt::format("\nprobes: timescale {}, volume {}, stars {}, objects {}", Number(*Probe("timescale")),
                         Number(*Probe("volume")), Number(Stars()), Scenes::ObjectCount());
    // An empty mode leaves out the hero's figures altogether. The loop dereferences each one
    // unchecked, so it relies on a mode being present only when all six probes have values.
    if (const std::string mode = HeroMode(); !mode.empty()) {
        shown += ", mode " + mode;
        for (const char* probe : {"x", "y", "z", "speed", "height", "health"}) {
            shown += fmt::format(", {} {:.2f}", probe, *HeroProbe(probe));
        }
    }
    shown += "\ntappable: " + fmt::format("{}", fmt::join(TappableNames(), ", "));
    shown += "\ntexts:";
    for (const ui::Text* text : VisibleTexts()) shown += fmt::format(" \"{}\"", text->PlainText());
    return shown;
}

}  // namespace playtest

/// Finding what a script names, and reading what it asks about.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"

namespace playtest {

/// Every active object of a name, or with `tag:TAG`.
std::vector<kestrun::Ref<kestrun::Object>> FindAll(const std::string& name);
/// An object's name, or `tag:TAG`; of several, the active one nearest the hero.
kestrun::Ref<kestrun::Object> FindObject(const std::string& name);
/// As `FindObject`, but passing over the dead and the ragdolled where the name has living ones: what a player aims at
/// or makes for.
kestrun::Ref<kestrun::Object> FindLiving(const std::string& name);
/// The shown widget of that name that a tap would reach, or else the first shown one.
kestrun::Ref<kestrun::ui::PointerTarget> FindWidget(const std::string& name);
/// The widget, or a failure that says why a tap would not reach it.
kestrun::ui::PointerTarget& NeedTappable(const std::string& name);

std::vector<const kestrun::ui::Text*> VisibleTexts();
std::vector<std::string> TappableNames();

/// Notes the count of objects that the `grown` probe counts from.
void MarkObjects();
/// A probe's value; none for an unknown probe.
std::optional<double> Probe(const std::string& name);
bool IsProbe(const std::string& name);
/// The saved value as it reads: a number, or a string; a missing key is 0.
std::string SavedValue(const std::string& key);

/// What `print` prints: each probe's name and value.
std::string Printed(const std::vector<std::string>& probes);
/// What `show` prints.
std::string Show();

}  // namespace playtest

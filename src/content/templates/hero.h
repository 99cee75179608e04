/// The heroes on foot: each cast body "Kestrun_" + n with the character kit's locomotion, abilities, health and
/// inventory, under the same name, which the hub loads; the hero's other bodies wait hidden until the hero takes them.
#pragma once

namespace kestrun::content::templates {

/// After the cast's bodies are registered.
void RegisterHeroes();

}  // namespace kestrun::content::templates
